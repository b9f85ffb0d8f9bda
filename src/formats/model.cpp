#include "model.h"
#include "model_materials.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <unordered_set>

namespace velmaro::formats {

using namespace model;

namespace {

// Bytes no texture file of the game can be named with: control bytes, the ones a Windows file
// name cannot hold, and those from 0x80 up, whose letters depend on the Windows code page. A NUL
// would end the name in the game, which keeps names as C strings.
bool ForbiddenInFileName(std::uint8_t byte)
{
    constexpr std::string_view kForbidden = "\\/:*?\"<>|";
    return byte < 0x20 || byte >= 0x80 || kForbidden.find(static_cast<char>(byte)) != std::string_view::npos;
}

// The game reads the alpha name only beside a diffuse texture, and not when the alpha comes
// from elsewhere (additive blending, a colour key, the diffuse image's own alpha). Bit 0x00008000,
// which every alpha-map material of the real files carries too, plays no part.
bool HasAlphaName(std::uint32_t flags, const std::string& diffuseName)
{
    return !diffuseName.empty() && (flags & kAlphaMap) != 0
        && (flags & (kAdditive | kColourKey | kAlphaFromDiffuse)) == 0;
}

class MaterialReader {
public:
    MaterialReader(const ByteReader& reader, std::size_t offset)
        : m_reader(reader)
        , m_offset(offset)
    {}

    std::size_t offset() const { return m_offset; }
    void skip(std::size_t length, std::int64_t record)
    {
        (void)m_reader.span(m_offset, length, record);
        m_offset += length;
    }
    std::uint32_t u32(std::int64_t record)
    {
        const std::uint32_t value = m_reader.u32(m_offset, record);
        m_offset += 4;
        return value;
    }
    float f32(std::int64_t record) { return std::bit_cast<float>(u32(record)); }
    // A length byte and that many bytes; empty for "no texture".
    std::string name(std::int64_t record)
    {
        const std::size_t start = m_offset;
        const std::size_t length = m_reader.u8(start, record);
        std::string text = m_reader.text(start + 1, length, record);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto byte = static_cast<std::uint8_t>(text[i]);
            if (ForbiddenInFileName(byte))
                m_reader.fail(record, start + 1 + i, FormatFault::TextureNameByte, {byte});
        }
        if (text == "." || text == "..")
            m_reader.fail(record, start, FormatFault::TextureNameFolder);
        m_offset = start + 1 + length;
        return text;
    }

private:
    const ByteReader& m_reader;
    std::size_t m_offset;
};

// Every texture once, A-Z case ignored, in the order of first appearance.
class TextureList {
public:
    void add(const std::string& name)
    {
        if (!name.empty() && m_seen.insert(AsciiLower(name)).second)
            m_names.push_back(name);
    }
    // The files the game loads for a map of `frames` frames stored under `name`: for frame k it
    // writes k as two digits over the 6th and 5th characters from the end and a '.' over the 4th,
    // whatever stood there ("FIRE7.TGA" gives "FIR00.TGA", "FIR01.TGA"). A single frame, or a
    // name too short to write over, is loaded as stored.
    void addFrames(const std::string& name, unsigned frames)
    {
        const std::size_t length = name.size();
        if (frames < 2 || length < kMinAnimatedNameLength) {
            add(name);
            return;
        }
        for (unsigned k = 0; k < frames; ++k) {
            std::string frame = name;
            frame[length - 6] = static_cast<char>('0' + k / 10);
            frame[length - 5] = static_cast<char>('0' + k % 10);
            frame[length - 4] = '.';
            add(frame);
        }
    }
    std::vector<std::string> take() { return std::move(m_names); }

private:
    std::vector<std::string> m_names;
    std::unordered_set<std::string> m_seen;
};

// The material count of the header that `reader` starts with, in a file of `fileSize` bytes: the
// mark and the version first, then whether the file can hold that many materials at all.
std::size_t MaterialCount(const ByteReader& reader, std::size_t fileSize)
{
    const ByteSpan header = reader.span(0, kHeaderSize);
    if (!std::equal(kMark.begin(), kMark.end(), header.begin()))
        reader.fail(-1, 0, FormatFault::ModelMark);
    const std::uint16_t version = reader.u16(kVersionOffset);
    if (version != kVersion)
        reader.fail(-1, kVersionOffset, FormatFault::ModelVersion, {version});
    const std::size_t count = reader.u16(kMaterialCountOffset);
    if (fileSize < kHeaderSize || count * kMinMaterialSize > fileSize - kHeaderSize)
        reader.fail(-1, kMaterialCountOffset, FormatFault::MaterialCount,
                    {static_cast<std::int64_t>(count), static_cast<std::int64_t>(fileSize)});
    return count;
}

} // namespace

MaterialSection ReadMaterialSection(const ByteReader& reader)
{
    const std::size_t count = MaterialCount(reader, reader.size());

    MaterialSection section;
    section.records.reserve(count);
    MaterialReader material(reader, kHeaderSize);
    for (std::size_t k = 1; k <= count; ++k) {
        const auto record = static_cast<std::int64_t>(k);
        MaterialRecord& m = section.records.emplace_back();
        m.flags = material.u32(record);
        static_assert(sizeof(m.colours) == kColoursSize);
        for (float& colour : m.colours)
            colour = material.f32(record);
        if ((m.flags & kEnvironmentMap) != 0) {
            material.skip(kReflectionRatioSize, record);
            m.environment = material.name(record);
        }
        m.diffuse = material.name(record);
        if (HasAlphaName(m.flags, m.diffuse))
            m.alpha = material.name(record);

        if ((m.flags & kAnimatedDiffuse) != 0) {
            const std::size_t block = material.offset();
            material.skip(kAnimationBlockSize, record);
            m.diffuseFrames = reader.u8(block + kDiffuseFramesOffset, record);
            m.environmentFrames = reader.u8(block + kEnvironmentFramesOffset, record);
            // Frame numbers from 100 up give the game names it cannot load; only a count that
            // animates a stored name matters.
            const auto animates = [](const std::string& name) { return name.size() >= kMinAnimatedNameLength; };
            const bool alphaAnimated = (m.flags & kAnimatedAlpha) != 0 && animates(m.alpha);
            if (m.diffuseFrames > kMaxFrames && (animates(m.diffuse) || alphaAnimated))
                reader.fail(record, block + kDiffuseFramesOffset, FormatFault::AnimationFrames, {m.diffuseFrames});
            if (m.environmentFrames > kMaxFrames && animates(m.environment))
                reader.fail(record, block + kEnvironmentFramesOffset, FormatFault::AnimationFrames,
                            {m.environmentFrames});
        }
    }

    // The frame section must start where the materials end; a frame type the game does not know
    // means the records were read with a layout other than the game's, or the file is cut.
    section.end = material.offset();
    (void)reader.span(section.end, kFrameTypeOffset + 1);
    const std::uint8_t frameType = reader.u8(section.end + kFrameTypeOffset);
    if (frameType < kFirstFrameType || frameType > kLastFrameType)
        reader.fail(-1, section.end + kFrameTypeOffset, FormatFault::FrameType, {frameType});
    return section;
}

std::size_t ModelReadSize(ByteSpan header, std::size_t fileSize, const std::string& fileName)
{
    const ByteReader reader(header.first(std::min(header.size(), kHeaderSize)), fileName);
    const std::size_t count = MaterialCount(reader, fileSize);
    return std::min(fileSize, kHeaderSize + count * kMaxMaterialSize + kFrameTypeOffset + 1);
}

ModelTextures ReadModelTextures(ByteSpan data, const std::string& fileName)
{
    const ByteReader reader(data, fileName);
    const MaterialSection section = ReadMaterialSection(reader);

    TextureList textures;
    for (const MaterialRecord& m : section.records) {
        textures.addFrames(m.environment, m.environmentFrames);
        textures.addFrames(m.diffuse, m.diffuseFrames);
        textures.addFrames(m.alpha, (m.flags & kAnimatedAlpha) != 0 ? m.diffuseFrames : 0);
    }

    ModelTextures result;
    result.names = textures.take();
    result.materialCount = section.records.size();
    result.materialsEnd = section.end;
    return result;
}

} // namespace velmaro::formats
