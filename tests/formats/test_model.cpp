/*
 * Checks the model texture reader and ModelReadSize on models built by ModelBytes. ModelBytes
 * writes a header, one record per ModelMaterial (flags, environment name, diffuse name, alpha name
 * and two frame counts) and then a frame section. The tests fix where each record ends for each
 * flag combination. They also fix the texture name list: each name once whatever its case, in
 * order of first use, with animated maps expanded into numbered frames. For refused input they fix
 * each FormatError's fault, table, record, offset and numbers. Finally they bound how far the
 * reader looks: a cut before the first frame type is refused, bytes after it are never read, and
 * ModelReadSize bounds the read from the header and the file size alone.
 */
#include "formats/model.h"
#include "support/model_bytes.h"

#include <gtest/gtest.h>

#include <optional>

using namespace velmaro::formats;
using velmaro::test_support::kModelFrameSection;
using velmaro::test_support::ModelBytes;
using velmaro::test_support::ModelMaterial;
using Names = std::vector<std::string>;

namespace {

constexpr std::uint32_t kDiffuse = model::kDiffuseMap;
constexpr std::uint32_t kEnvironment = model::kEnvironmentMap;
constexpr std::uint32_t kAlpha = model::kAlphaMap;
constexpr std::uint32_t kAnimated = model::kAnimatedDiffuse;

ModelMaterial Plain(std::string diffuse)
{
    // A material with only the diffuse flag and a diffuse name, the plainest record that still
    // adds a name.
    return {kDiffuse, std::nullopt, std::move(diffuse), std::nullopt, std::nullopt};
}

Names NamesOf(const Bytes& data)
{
    // Reads under the table name "car.4ds", the name each FormatError must carry.
    return ReadModelTextures(data, "car.4ds").names;
}

} // namespace

// The records worked out by hand: their sizes show where the game starts the next record.
TEST(ModelTextures, RecordsOfEveryShapeEndWhereTheGameEndsThem)
{
    const struct {
        const char* what;
        ModelMaterial material;
        // The bytes of the single record, so the materials end at kHeaderSize + size.
        std::size_t size;
        Names names;
    } cases[] = {
        {"environment, diffuse and alpha map",
         {0x400C0000, "ENV2.BMP", "CAR.BMP", "CAR+.BMP", {}},
         74,
         {"ENV2.BMP", "CAR.BMP", "CAR+.BMP"}},
        {"colour key: no alpha name", {0x600C0000, "ENV2.BMP", "CAR.BMP", {}, {}}, 65, {"ENV2.BMP", "CAR.BMP"}},
        {"animated diffuse map",
         {0x04040000, {}, "SEA00.BMP", {}, std::array<std::uint8_t, 2>{3, 0}},
         72,
         {"SEA00.BMP", "SEA01.BMP", "SEA02.BMP"}},
        {"no texture at all", {0, {}, "", {}, {}}, 45, {}},
    };
    for (const auto& c : cases) {
        const ModelTextures model = ReadModelTextures(ModelBytes({c.material}));
        EXPECT_EQ(model.names, c.names) << c.what;
        EXPECT_EQ(model.materialCount, 1U) << c.what;
        // materialsEnd is the offset just past the last material record, where the frame section
        // starts.
        EXPECT_EQ(model.materialsEnd, model::kHeaderSize + c.size) << c.what;
    }
}

// Each material is followed by one named NEXT.BMP: a record read one field too long or too short
// loses that name or turns its bytes into a different one.
TEST(ModelTextures, OnlyTheGamesFourConditionsChangeTheLayout)
{
    const struct {
        const char* what;
        ModelMaterial material;
        Names names;
    } cases[] = {
        {"a diffuse name is stored without its flag", {0, {}, "BODY.BMP", {}, {}}, {"BODY.BMP"}},
        {"an environment map adds ratio and name", {kEnvironment, "ENV.BMP", "", {}, {}}, {"ENV.BMP"}},
        {"an alpha map without a diffuse name stores no alpha name", {kDiffuse | kAlpha, {}, "", {}, {}}, {}},
        {"an alpha map needs no 0x00008000", {kDiffuse | kAlpha, {}, "B.BMP", "B+.BMP", {}}, {"B.BMP", "B+.BMP"}},
        {"0x00008000 alone adds no alpha name", {kDiffuse | 0x00008000, {}, "B.BMP", {}, {}}, {"B.BMP"}},
        {"additive blending suppresses the alpha name",
         {kDiffuse | kAlpha | 0x80000000, {}, "B.BMP", {}, {}},
         {"B.BMP"}},
        {"a colour key suppresses the alpha name", {kDiffuse | kAlpha | 0x20000000, {}, "B.BMP", {}, {}}, {"B.BMP"}},
        {"alpha from the diffuse image suppresses the alpha name",
         {kDiffuse | kAlpha | 0x01000000, {}, "B.BMP", {}, {}},
         {"B.BMP"}},
        {"an animated alpha flag alone adds no block",
         {kDiffuse | model::kAnimatedAlpha, {}, "W00.BMP", {}, {}},
         {"W00.BMP"}},
        {"an animated diffuse flag adds the block without a diffuse name",
         {kAnimated, {}, "", {}, std::array<std::uint8_t, 2>{4, 0}},
         {}},
        {"the other bits change nothing", {kDiffuse | 0x18A3FFFF, {}, "B.BMP", {}, {}}, {"B.BMP"}},
    };
    for (const auto& c : cases) {
        // Every case is followed by a NEXT.BMP record, so a case whose record length is miscounted
        // loses or garbles that name.
        Names expected = c.names;
        expected.push_back("NEXT.BMP");
        const Bytes data = ModelBytes({c.material, Plain("NEXT.BMP")});
        EXPECT_EQ(NamesOf(data), expected) << c.what;
        // The records must end exactly where ModelBytes put the frame section.
        EXPECT_EQ(ReadModelTextures(data).materialsEnd, data.size() - kModelFrameSection.size()) << c.what;
    }
}

TEST(ModelTextures, EachTextureIsListedOnceWhateverItsCaseInTheOrderOfFirstUse)
{
    const Bytes data = ModelBytes({
        {kEnvironment | kDiffuse | kAlpha, "ENV2.BMP", "NursFace.BMP", "NursFace+.BMP", {}},
        Plain(""),
        Plain("@GLASS.TGA"),
        {kEnvironment | kDiffuse, "env2.bmp", "NURSFACE.BMP", {}, {}},
        Plain("1PRECHO5 2.BMP"),
        Plain("@glass.tga"),
    });
    // "env2.bmp" and "NURSFACE.BMP" repeat earlier names in another case, so they are dropped and
    // the first spelling stays; an empty diffuse name adds nothing.
    EXPECT_EQ(NamesOf(data), (Names{"ENV2.BMP", "NursFace.BMP", "NursFace+.BMP", "@GLASS.TGA", "1PRECHO5 2.BMP"}));
    // materialCount counts all six records, including those that add no name.
    EXPECT_EQ(ReadModelTextures(data).materialCount, 6U);
    EXPECT_TRUE(NamesOf(ModelBytes({})).empty());
}

TEST(ModelTextures, AnimatedMapsAreListedAsTheFramesTheGameLoads)
{
    Names spy;
    for (int k = 0; k < 20; ++k)
        spy.push_back("XRSPY" + std::string(k < 10 ? "0" : "") + std::to_string(k) + ".BMP");
    Names hundred;
    for (int k = 0; k < 100; ++k)
        hundred.push_back("F" + std::string(k < 10 ? "0" : "") + std::to_string(k) + ".BMP");
    using Frames = std::array<std::uint8_t, 2>;
    const struct {
        const char* what;
        ModelMaterial material;
        Names names;
    } cases[] = {
        {"twenty frames", {kDiffuse | kAnimated, {}, "XRSPY00.BMP", {}, Frames{20, 0}}, spy},
        {"the stored digits are written over",
         {kDiffuse | kAnimated, {}, "FIRE7.TGA", {}, Frames{2, 0}},
         {"FIR00.TGA", "FIR01.TGA"}},
        {"so is the dot before the extension",
         {kDiffuse | kAnimated, {}, "FIRE7_TGA", {}, Frames{2, 0}},
         {"FIR00.TGA", "FIR01.TGA"}},
        {"a hundred frames", {kDiffuse | kAnimated, {}, "F42.BMP", {}, Frames{100, 0}}, hundred},
        {"one frame loads the stored name", {kDiffuse | kAnimated, {}, "SEA07.BMP", {}, Frames{1, 0}}, {"SEA07.BMP"}},
        {"no frame count loads the stored name",
         {kDiffuse | kAnimated, {}, "SEA07.BMP", {}, Frames{0, 0}},
         {"SEA07.BMP"}},
        {"a name of five bytes is not animated", {kDiffuse | kAnimated, {}, "A.BMP", {}, Frames{200, 200}}, {"A.BMP"}},
        {"a name of six bytes is", {kDiffuse | kAnimated, {}, "AB.BMP", {}, Frames{2, 0}}, {"00.BMP", "01.BMP"}},
        {"the alpha map keeps its name without the animated alpha flag",
         {kDiffuse | kAlpha | kAnimated, {}, "W00.BMP", "W00+.BMP", Frames{2, 0}},
         {"W00.BMP", "W01.BMP", "W00+.BMP"}},
        {"with it, the alpha map takes the diffuse count",
         {kDiffuse | kAlpha | kAnimated | model::kAnimatedAlpha, {}, "W00.BMP", "WA00.BMP", Frames{2, 5}},
         {"W00.BMP", "W01.BMP", "WA00.BMP", "WA01.BMP"}},
        {"the environment map takes the second count",
         {kEnvironment | kDiffuse | kAnimated, "ENV00.BMP", "W00.BMP", {}, Frames{1, 3}},
         {"ENV00.BMP", "ENV01.BMP", "ENV02.BMP", "W00.BMP"}},
    };
    // Frame digits overwrite the bytes six and five from the end of the name and a '.' goes four
    // from the end, so "FIRE7.TGA" and "FIRE7_TGA" both become FIR00.TGA. The first count serves
    // the diffuse map, and the second serves the environment map.
    for (const auto& c : cases)
        EXPECT_EQ(NamesOf(ModelBytes({c.material})), c.names) << c.what;
}

TEST(ModelTextures, WhatTheGameCannotLoadIsRefusedWithItsPlace)
{
    using Frames = std::array<std::uint8_t, 2>;
    const Bytes good = ModelBytes({Plain("A.BMP"), Plain("SEA.BMP")});
    // Copies the good model with one byte replaced.
    const auto with = [&](std::size_t offset, std::uint8_t byte) {
        Bytes data = good;
        data[offset] = byte;
        return data;
    };
    // Two plain materials whose second name is `name`, so name faults are reported relative to
    // kSecondName.
    const auto named = [](const std::string& name) { return ModelBytes({Plain("A.BMP"), Plain(name)}); };
    // The second material's name starts at 16 + 50 + 44: its length byte, then its bytes.
    constexpr std::size_t kSecondName = 110;
    // The version is the 16-bit value at offset 4 and the material count the 16-bit value at
    // offset 14, so a high byte of 0xFF turns the count 2 into 65282, quoted with the 122-byte
    // file size. A refused name byte reports its own offset, and a folder name reports its length
    // byte. Frame faults point at 66, where the 2-byte frame count starts, or at 68, the type
    // byte.
    const struct {
        const char* what;
        Bytes data;
        FormatFault fault;
        // The 1-based material number, or -1 for faults in the header or the frame section.
        std::int64_t record;
        std::size_t offset;
        std::vector<std::int64_t> numbers;
    } cases[] = {
        {"another mark", with(2, 'T'), FormatFault::ModelMark, -1, 0, {}},
        {"no NUL after the mark", with(3, ' '), FormatFault::ModelMark, -1, 0, {}},
        {"version 28", ModelBytes({}, kModelFrameSection, 28), FormatFault::ModelVersion, -1, 4, {28}},
        {"version 29 + 256", with(5, 1), FormatFault::ModelVersion, -1, 4, {285}},
        {"more materials than the file can hold", with(14, 3), FormatFault::MaterialCount, -1, 14, {3, 122}},
        {"a count that wraps nothing", with(15, 0xFF), FormatFault::MaterialCount, -1, 14, {65282, 122}},
        {"a name past the end", with(kSecondName, 40), FormatFault::EndsEarly, 2, kSecondName + 1, {122, 40}},
        {"a backslash", named("A\\B.BMP"), FormatFault::TextureNameByte, 2, kSecondName + 2, {'\\'}},
        {"a slash", named("../B.BMP"), FormatFault::TextureNameByte, 2, kSecondName + 3, {'/'}},
        {"a drive", named("C:B.BMP"), FormatFault::TextureNameByte, 2, kSecondName + 2, {':'}},
        {"a wildcard", named("*.BMP"), FormatFault::TextureNameByte, 2, kSecondName + 1, {'*'}},
        {"a NUL", named(std::string("B\0.BMP", 6)), FormatFault::TextureNameByte, 2, kSecondName + 2, {0}},
        {"a control byte", named("B\x1F.BMP"), FormatFault::TextureNameByte, 2, kSecondName + 2, {0x1F}},
        {"a byte of a code page", named("B\xE9.BMP"), FormatFault::TextureNameByte, 2, kSecondName + 2, {0xE9}},
        {"a folder", named(".."), FormatFault::TextureNameFolder, 2, kSecondName, {}},
        {"this folder", named("."), FormatFault::TextureNameFolder, 2, kSecondName, {}},
        {"101 diffuse frames",
         ModelBytes({{kAnimated, {}, "SEA00.BMP", {}, Frames{101, 0}}}),
         FormatFault::AnimationFrames,
         1,
         16 + 54,
         {101}},
        {"101 frames of an animated alpha map",
         ModelBytes({{kAnimated | kAlpha | model::kAnimatedAlpha, {}, "A.BMP", "SEA00.BMP", Frames{101, 0}}}),
         FormatFault::AnimationFrames,
         1,
         16 + 60,
         {101}},
        {"255 environment frames",
         ModelBytes({{kAnimated | kEnvironment, "ENV00.BMP", "", {}, Frames{0, 255}}}),
         FormatFault::AnimationFrames,
         1,
         16 + 60,
         {255}},
        {"no frame section", ModelBytes({Plain("A.BMP")}, {0x01, 0x00}), FormatFault::EndsEarly, -1, 66, {68, 3}},
        {"frame type 0", ModelBytes({Plain("A.BMP")}, {0x01, 0x00, 0x00}), FormatFault::FrameType, -1, 68, {0}},
        {"frame type 18", ModelBytes({Plain("A.BMP")}, {0x01, 0x00, 18}), FormatFault::FrameType, -1, 68, {18}},
    };
    for (const auto& c : cases) {
        try {
            (void)ReadModelTextures(c.data, "car.4ds");
            // Returning without a throw is itself a failure.
            ADD_FAILURE() << c.what << ": read";
        } catch (const FormatError& error) {
            EXPECT_EQ(error.fault(), c.fault) << c.what << ": " << error.what();
            EXPECT_EQ(error.table(), "car.4ds") << c.what;
            EXPECT_EQ(error.record(), c.record) << c.what;
            EXPECT_EQ(error.offset(), c.offset) << c.what;
            EXPECT_EQ(error.numbers(), c.numbers) << c.what;
        }
    }
}

TEST(ModelTextures, ARefusedNameByteIsShownInHexadecimal)
{
    try {
        (void)ReadModelTextures(ModelBytes({Plain("A\\B.BMP")}));
        FAIL() << "a backslash must be refused";
    } catch (const FormatError& error) {
        // The message must show the refused byte in hexadecimal.
        EXPECT_NE(std::string(error.what()).find("the byte 0x5C"), std::string::npos) << error.what();
    }
}

TEST(ModelTextures, EveryCutBeforeTheFrameTypeIsRefusedAndWhatFollowsItIsNeverRead)
{
    using Frames = std::array<std::uint8_t, 2>;
    const Bytes data = ModelBytes({
        {kEnvironment | kDiffuse | kAlpha, "ENV2.BMP", "CAR.BMP", "CAR+.BMP", {}},
        {kDiffuse | kAlpha | kAnimated | model::kAnimatedAlpha, {}, "SEA00.BMP", "SEA00+.BMP", Frames{3, 0}},
        Plain(""),
        {kEnvironment, "", "", {}, {}},
    });
    // The reader needs the materials, the 2-byte frame count and the frame type byte.
    const std::size_t needed = ReadModelTextures(data).materialsEnd + 3;
    // kModelFrameSection has one byte after the type, which the reader must never need.
    ASSERT_EQ(needed, data.size() - 1);
    for (std::size_t length = 0; length < needed; ++length) {
        try {
            (void)ReadModelTextures(ByteSpan(data).first(length));
            ADD_FAILURE() << "a model cut after " << length << " bytes is read";
        } catch (const FormatError& error) {
            // MaterialCount is accepted too, because a short cut can no longer hold the materials
            // the header counts.
            EXPECT_TRUE(error.fault() == FormatFault::EndsEarly || error.fault() == FormatFault::MaterialCount)
                << length << ": " << error.what();
        }
    }
    const Names names = NamesOf(data);
    // Neither the byte after the frame type nor 30,000 more bytes past the end change the names.
    EXPECT_EQ(NamesOf(Bytes(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(needed))), names);
    Bytes longer = data;
    longer.resize(data.size() + 30000, 0xFF);
    EXPECT_EQ(NamesOf(longer), names);
}

// What to read of a model file is told by its header and the file's size: a file that is no model,
// or whose count of materials the file cannot hold, is refused on its header alone, however many
// materials it claims; a model is read no further than its materials can reach.
TEST(ModelTextures, TheHeaderAndTheFileSizeBoundWhatIsRead)
{
    const Bytes model = ModelBytes({Plain("A.BMP"), Plain("SEA.BMP")}); // 122 bytes
    // A 16-byte header taken from the 122-byte model with one byte and the count's high byte
    // replaced; header(0, 0x34) stays accepted, as the cases without a fault show.
    const auto header = [&](std::size_t offset, std::uint8_t byte, std::uint8_t countHigh = 0) {
        Bytes data(model.begin(), model.begin() + model::kHeaderSize);
        data[offset] = byte;
        data[15] = countHigh;
        return data;
    };
    const struct {
        const char* what;
        Bytes header;
        std::size_t fileSize;
        std::optional<FormatFault> fault;
        // The expected result: the whole file when it is small, otherwise kHeaderSize + count *
        // kMaxMaterialSize + 3, the most that the materials, the frame count and the type byte can
        // take.
        std::size_t readSize;
    } cases[] = {
        {"a lying count: 65,535 materials in 48 bytes", header(14, 0xFF, 0xFF), 48, FormatFault::MaterialCount, 0},
        {"a lying count in a file of 2 MB", header(14, 0xFF, 0xFF), 2'000'000, FormatFault::MaterialCount, 0},
        {"another mark, whatever its count", header(0, 'P', 0xFF), 48, FormatFault::ModelMark, 0},
        {"another version, whatever its count", header(4, 30, 0xFF), 64'000'000, FormatFault::ModelVersion, 0},
        {"fewer bytes than a header", Bytes(model.begin(), model.begin() + 10), 10, FormatFault::EndsEarly, 0},
        {"two materials in 48 bytes", header(0, 0x34), 48, FormatFault::MaterialCount, 0},
        {"a model read whole", header(0, 0x34), model.size(), std::nullopt, model.size()},
        {"a model whose meshes are never read", header(0, 0x34), 5'000'000, std::nullopt,
         model::kHeaderSize + 2 * model::kMaxMaterialSize + 3},
        {"65,535 materials that may fit", header(14, 0xFF, 0xFF), 64'000'000, std::nullopt,
         model::kHeaderSize + 65535 * model::kMaxMaterialSize + 3},
    };
    for (const auto& c : cases) {
        try {
            EXPECT_EQ(ModelReadSize(c.header, c.fileSize, "car.4ds"), c.readSize) << c.what;
            // Reached only when no throw happened, which is right only for cases with no fault.
            EXPECT_FALSE(c.fault) << c.what << ": not refused";
        } catch (const FormatError& error) {
            EXPECT_EQ(error.fault(), c.fault) << c.what << ": " << error.what();
            EXPECT_EQ(error.table(), "car.4ds") << c.what;
        }
    }
    // What ModelReadSize asks for is all the reader needs.
    Bytes longer = model;
    longer.resize(5000, 0xFF);
    // Only the header goes to ModelReadSize, together with the padded file's size.
    const std::size_t readSize = ModelReadSize(ByteSpan(longer).first(model::kHeaderSize), longer.size());
    EXPECT_EQ(NamesOf(Bytes(longer.begin(), longer.begin() + static_cast<std::ptrdiff_t>(readSize))),
              (Names{"A.BMP", "SEA.BMP"}));
}
