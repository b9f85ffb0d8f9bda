// Unpacking a car package's zip archive: what a stranger's archive may not do, and the writer's
// archives read back as the folder they were made of.

#include "packages/car_package.h"
#include "packages/zip_archive.h"
#include "support/sample_folder.h"
#include "support/zip_bytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <filesystem>
#include <string>
#include <vector>

using namespace velmaro;
using packages::ArchiveLimits;
using packages::PackageError;
using packages::UnpackZip;
using packages::WriteZip;
using test_support::DeflatedEntry;
using test_support::FolderEntry;
using test_support::RawEntry;
using test_support::Snapshot;
using test_support::StoredEntry;
using test_support::ZipBytes;
namespace fs = std::filesystem;

namespace {

// The span views the string's bytes without copying, so the string must outlive it. unpack uses
// the span only within the UnpackZip call.
std::span<const std::uint8_t> Span(const std::string& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// A folder to unpack into, inside a folder that nothing else may reach.
struct Place {
    QTemporaryDir dir;
    // Archives unpack into inner, a subfolder of outer. Anything written above or beside inner,
    // for example by a name climbing out, shows up in outerNames.
    fs::path outer() const { return fs::path(dir.path().toStdString()); }
    fs::path inner() const { return outer() / "unpacked"; }

    // inner is created up front, so UnpackZip always gets an existing, empty target.
    Place() { fs::create_directories(inner()); }

    // The refusal's words; empty when the archive was unpacked.
    std::string unpack(const std::string& bytes, const ArchiveLimits& limits = {}) const
    {
        // The archive's name "car.zip" is passed so that refusals can be checked for quoting it. A
        // successful unpack returns an empty string, which tests compare with "".
        try {
            UnpackZip(Span(bytes), QStringLiteral("car.zip"), QString::fromStdString(inner().string()), limits);
        } catch (const PackageError& error) {
            return error.reason().toStdString();
        }
        return {};
    }

    // The listing recurses through all of outer, giving relative paths with forward slashes. After
    // a refusal that wrote nothing, it is exactly {"unpacked"}.
    std::vector<std::string> outerNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(outer()))
            names.push_back(fs::relative(entry.path(), outer()).generic_string());
        return names;
    }
};

// The Unix mode goes in the high 16 bits of the zip entry's external attributes, where zip tools
// store it. For example, 0120777 is the symbolic-link file type with all permissions.
RawEntry WithAttributes(RawEntry entry, std::uint32_t unixMode)
{
    entry.attributes = unixMode << 16;
    return entry;
}

// Bit 0 of the general-purpose flags marks an entry as encrypted in zip. The bytes themselves stay
// unencrypted.
RawEntry Encrypted(RawEntry entry)
{
    entry.flags |= 1;
    return entry;
}

// Only the method number changes, not the bytes. Method 12 is bzip2 and method 8 is deflate, here
// applied to bytes that were stored, not packed.
RawEntry Method(RawEntry entry, std::uint16_t method)
{
    entry.method = method;
    return entry;
}

// Only the declared uncompressed size changes, so the header can disagree with the data.
RawEntry Declaring(RawEntry entry, std::uint32_t size)
{
    entry.size = size;
    return entry;
}

struct Hostile {
    const char* what;
    std::vector<RawEntry> entries;
    const char* entry;  // the entry the message names
    const char* reason; // a part of the message
};

// Each archive opens with an acceptable car.json, so the message must name the hostile entry that
// follows. 0x7FFFFFFF bytes is about 2 GiB, over the 1 GiB limit. The zip-bomb case declares 8 <<
// 20 = 8388608 bytes for 8000 repeated bytes that deflate to very little. This stays under 1 GiB,
// so only the ratio can refuse it. For names differing in case, the message names the one that
// comes first.
std::vector<Hostile> HostileArchives()
{
    const RawEntry json = StoredEntry("car.json", "{}");
    return {
        {"a name that climbs out", {json, StoredEntry("../evil.bmp", "x")}, "../evil.bmp", "leads out"},
        {"a name that climbs out further down",
         {json, StoredEntry("maps/../../evil.bmp", "x")},
         "maps/../../evil.bmp",
         "leads out"},
        {"an absolute name", {json, StoredEntry("/tmp/evil.bmp", "x")}, "/tmp/evil.bmp", "leads out"},
        {"a name from the root of a Windows drive", {json, StoredEntry("\\evil.bmp", "x")}, "\\evil.bmp", "leads out"},
        {"a name that climbs out with backslashes",
         {json, StoredEntry("maps\\..\\..\\evil.bmp", "x")},
         "maps\\..\\..\\evil.bmp",
         "leads out"},
        {"a drive letter", {json, StoredEntry("C:evil.bmp", "x")}, "C:evil.bmp", "leads out"},
        {"a drive letter and a path",
         {json, StoredEntry("c:/Windows/evil.bmp", "x")},
         "c:/Windows/evil.bmp",
         "leads out"},
        {"a stream of a file, in Windows' way",
         {json, StoredEntry("car.bmp:hidden", "x")},
         "car.bmp:hidden",
         "cannot be a file's name"},
        {"a device name of Windows",
         {json, StoredEntry("maps/aux.bmp", "x")},
         "maps/aux.bmp",
         "cannot be a file's name"},
        {"a name Windows would cut", {json, StoredEntry("car.bmp.", "x")}, "car.bmp.", "cannot be a file's name"},
        {"a character Windows refuses", {json, StoredEntry("car|.bmp", "x")}, "car|.bmp", "cannot be a file's name"},
        {"a symbolic link",
         {json, WithAttributes(StoredEntry("car.bmp", "/etc/passwd"), 0120777)},
         "car.bmp",
         "symbolic link"},
        {"a named pipe",
         {json, WithAttributes(StoredEntry("car.bmp", ""), 0010644)},
         "car.bmp",
         "neither a file nor a folder"},
        {"two entries of one name",
         {json, StoredEntry("car.bmp", "a"), StoredEntry("car.bmp", "b")},
         "car.bmp",
         "same name"},
        {"two names that differ only in letter case",
         {json, StoredEntry("Car.bmp", "a"), StoredEntry("car.BMP", "b")},
         "Car.bmp",
         "same name"},
        {"two folders that differ only in letter case",
         {json, StoredEntry("Maps/a.bmp", "a"), StoredEntry("maps/b.bmp", "b"), StoredEntry("MAPS", "c")},
         "Maps/a.bmp",
         "same name"},
        {"a file where a folder must be",
         {json, StoredEntry("maps", "a"), StoredEntry("maps/a.bmp", "b")},
         "maps",
         "same name"},
        {"an encrypted entry", {json, Encrypted(StoredEntry("car.bmp", "secret"))}, "car.bmp", "encrypted"},
        {"an entry packed with bzip2",
         {json, Method(StoredEntry("car.bmp", "x"), 12)},
         "car.bmp",
         "method other than deflate"},
        {"an entry that declares more than 1 GiB",
         {json, Declaring(DeflatedEntry("car.bmp", "x"), 0x7FFFFFFF)},
         "car.bmp",
         "more than 1 GiB"},
        {"an entry that declares a zip bomb's ratio",
         {json, Declaring(DeflatedEntry("car.bmp", std::string(8000, 'x')), 8 << 20)},
         "car.bmp",
         "zip bomb"},
    };
}

// Each refusal must quote the entry, give the reason and name car.zip. outer must hold only the
// empty "unpacked" folder, so even car.json, which comes before the hostile entry, must not have
// been written.
TEST(ZipArchive, RefusesEveryHostileEntryBeforeWritingAnything)
{
    for (const Hostile& hostile : HostileArchives()) {
        SCOPED_TRACE(hostile.what);
        const Place place;
        const std::string message = place.unpack(ZipBytes(hostile.entries));
        EXPECT_NE(message.find(std::string("\"") + hostile.entry + "\""), std::string::npos) << message;
        EXPECT_NE(message.find(hostile.reason), std::string::npos) << message;
        EXPECT_NE(message.find("car.zip"), std::string::npos) << message;
        EXPECT_EQ(place.outerNames(), std::vector<std::string>{"unpacked"});
    }
}

TEST(ZipArchive, CountsTheBytesActuallyInflatedAndStopsAtTheLimits)
{
    // big is 200 × 1024 = 204800 bytes.
    const std::string big(200 * 1024, 'b');
    {
        // The entry declares 100 bytes and inflates to 200 KiB.
        const Place place;
        // The entry declares 100 bytes but inflates to 204800. It can only be caught by counting
        // the bytes actually inflated.
        const std::string message =
            place.unpack(ZipBytes({StoredEntry("car.json", "{}"), Declaring(DeflatedEntry("car.bmp", big), 100)}));
        EXPECT_NE(message.find("\"car.bmp\""), std::string::npos) << message;
        // This allows either no car.bmp at all or a partial one of at most 100 bytes.
        EXPECT_FALSE(fs::exists(place.inner() / "car.bmp") && fs::file_size(place.inner() / "car.bmp") > 100);
    }
    {
        // Each entry keeps within the limits; together they do not.
        ArchiveLimits limits;
        // a.bmp brings the total to 200 KiB, within the 300 KiB limit; b.bmp brings it to 400 KiB
        // and is the one named. The message states the limit in KiB.
        limits.maxTotalSize = 300 * 1024;
        const Place place;
        const std::string message = place.unpack(
            ZipBytes({DeflatedEntry("a.bmp", big), DeflatedEntry("b.bmp", big), DeflatedEntry("c.bmp", "c")}), limits);
        EXPECT_NE(message.find("the entry \"b.bmp\" goes beyond"), std::string::npos) << message;
        EXPECT_NE(message.find("300 KiB"), std::string::npos) << message;
    }
    {
        ArchiveLimits limits;
        // Three entries against a limit of two; the message states the limit.
        limits.maxEntries = 2;
        const Place place;
        const std::string message = place.unpack(
            ZipBytes({StoredEntry("a.bmp", "a"), StoredEntry("b.bmp", "b"), StoredEntry("c.bmp", "c")}), limits);
        EXPECT_NE(message.find("more than 2 entries"), std::string::npos) << message;
    }
}

TEST(ZipArchive, RefusesWhatIsNoArchiveOrADamagedOne)
{
    const std::string good = ZipBytes({StoredEntry("car.json", "{}"), DeflatedEntry("car.bmp", "picture")});
    RawEntry wrongSum = DeflatedEntry("car.bmp", "picture");
    // Flipping the lowest bit of the stored CRC makes it disagree with the data.
    wrongSum.crc ^= 1;
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"an empty file", "", "is not a zip archive"},
        {"a text", "{\"name\": \"Harrow\"}", "is not a zip archive"},
        {"an archive cut in half", good.substr(0, good.size() / 2), "damaged or cut off"},
        {"an archive without its last byte", good.substr(0, good.size() - 1), "damaged or cut off"},
        {"an entry whose bytes do not match its checksum", ZipBytes({wrongSum}), "\"car.bmp\""},
        {"deflated bytes that are no deflate stream", ZipBytes({Method(StoredEntry("car.bmp", "\xff\xff\xff"), 8)}),
         "\"car.bmp\""},
    };
    // Without zip structure the message is "is not a zip archive", and truncated archives are
    // "damaged or cut off". Archives whose structure holds but whose content fails must name the
    // failing entry.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Place place;
        const std::string message = place.unpack(c.bytes);
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

TEST(ZipArchive, UnpacksFoldersUnicodeNamesAndBackslashSeparators)
{
    const Place place;
    // The explicit folder entry, a backslash used as a separator and UTF-8 names must all unpack.
    // The 70000-byte entry is larger than 64 KiB.
    const std::string message = place.unpack(ZipBytes({
        FolderEntry("Jürgen/"),
        StoredEntry("Jürgen/car.json", "{}"),
        DeflatedEntry("Jürgen/maps\\Łódź.bmp", std::string(70000, 'p')),
        StoredEntry("Jürgen/empty.tga", ""),
    }));
    ASSERT_EQ(message, "");
    const auto files = Snapshot(place.inner());
    // Only three files are expected: the folder entry adds no file, while the empty entry still
    // gives an empty file.
    ASSERT_EQ(files.size(), 3U);
    EXPECT_EQ(files.at("Jürgen/maps/Łódź.bmp").size(), 70000U);
    EXPECT_EQ(files.at("Jürgen/car.json"), formats::ToBytes("{}"));
    EXPECT_TRUE(files.at("Jürgen/empty.tga").empty());
}

TEST(ZipArchive, WhatTheWriterWritesUnpacksToTheSameFiles)
{
    QTemporaryDir dir;
    const fs::path source = fs::path(dir.path().toStdString()) / "car";
    // The model's length is given as 8, so the string keeps its leading NUL; without it, the
    // string would be empty. There are also nested and non-ASCII names, a 300000-byte file and an
    // empty one.
    const std::map<std::string, std::string> files = {
        {"car.json", "{\"name\": \"Harrow\"}"},
        {"harrow2_0.4ds", std::string("\0\1\2model", 8)},
        {"textures/c0/shared.tga", "shared"},
        {"textures/Žluťoučký kůň.bmp", std::string(300000, 'z')},
        {"empty.bmp", ""},
    };
    for (const auto& [name, content] : files)
        test_support::WriteBytes(source / name, formats::ToBytes(content));
    const QString target = dir.path() + QStringLiteral("/car.zip");
    // The target already holds other bytes, which WriteZip must replace.
    test_support::WriteBytes(target.toStdString(), formats::ToBytes("an older archive"));

    WriteZip(QString::fromStdString(source.string()), target);

    // Listing only files leaves out the "car" folder, so car.zip must be the only file left beside
    // it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("car.zip")})
        << "the temporary file is gone";
    const formats::Bytes archive = test_support::ReadBytes(target.toStdString());
    const Place place;
    ASSERT_EQ(place.unpack(std::string(archive.begin(), archive.end())), "");
    // Snapshot compares the same relative paths with the same bytes.
    EXPECT_EQ(Snapshot(place.inner()), Snapshot(source));
}

TEST(ZipArchive, TheWriterLeavesNothingBehindWhenItCannotWrite)
{
    QTemporaryDir dir;
    test_support::WriteBytes(fs::path(dir.path().toStdString()) / "car" / "car.json", formats::ToBytes("{}"));
    // The target's parent folder does not exist. WriteZip must throw game::Failure and must not
    // create that folder.
    const QString target = dir.path() + QStringLiteral("/missing/car.zip");
    EXPECT_THROW(WriteZip(dir.path() + QStringLiteral("/car"), target), game::Failure);
    EXPECT_FALSE(fs::exists(fs::path(dir.path().toStdString()) / "missing"));

    // An empty folder is an empty archive, which unpacks to nothing.
    const QString empty = dir.path() + QStringLiteral("/empty");
    // An empty folder writes an archive with no entries, which unpacks without error and adds
    // nothing.
    QDir().mkpath(empty);
    WriteZip(empty, dir.path() + QStringLiteral("/empty.zip"));
    const formats::Bytes archive = test_support::ReadBytes((dir.path() + QStringLiteral("/empty.zip")).toStdString());
    const Place place;
    EXPECT_EQ(place.unpack(std::string(archive.begin(), archive.end())), "");
    EXPECT_TRUE(fs::is_empty(place.inner()));
}

} // namespace
