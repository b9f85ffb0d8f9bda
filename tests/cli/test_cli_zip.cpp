// add-car with a package in a zip archive: the same car as from the package's folder, and an
// archive that tries anything changes nothing and says which entry it refused.

#include "cli_run.h"

#include "packages/zip_archive.h"
#include "support/sample_folder.h"
#include "support/zip_bytes.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTemporaryDir>

using namespace velmaro;
using namespace cli_test;
using test_support::DeflatedEntry;
using test_support::FolderEntry;
using test_support::RawEntry;
using test_support::SampleFolder;
using test_support::Snapshot;
using test_support::StoredEntry;
using test_support::ZipBytes;
namespace fs = std::filesystem;

namespace {

// The files of the package folder `dir` as entries below `prefix`, deflated.
std::vector<RawEntry> EntriesOf(const fs::path& dir, const std::string& prefix = {})
{
    // Each file of the snapshot becomes one deflated entry whose name is the prefix joined
    // straight to the file's name, so a prefix such as "Harrow Ž/" must carry its own trailing
    // slash.
    std::vector<RawEntry> entries;
    for (const auto& [name, content] : Snapshot(dir))
        entries.push_back(DeflatedEntry(prefix + name, std::string(content.begin(), content.end())));
    return entries;
}

// Writes the archive that ZipBytes builds from the entries, in the order given, and returns the
// path so the call can serve as an initialiser.
fs::path WriteArchive(const fs::path& path, const std::vector<RawEntry>& entries)
{
    test_support::WriteBytes(path, formats::ToBytes(ZipBytes(entries)));
    return path;
}

// A scratch directory per test: the package folder and the archives sit in its root, and its tmp
// subfolder is where the CLI is told to unpack, so each test can check afterwards that tmp is
// empty again. QTemporaryDir removes the whole tree when the Work is destroyed.
struct Work {
    QTemporaryDir dir;
    fs::path root() const { return fs::path(dir.path().toStdString()); }
    fs::path temporary() const { return root() / "tmp"; }
    // tmp must exist before the first run, because the CLI is pointed at it rather than creating
    // it.
    Work() { fs::create_directories(temporary()); }

    // Runs add-car on the given game folder with a path that may be a package JSON or an archive,
    // with the temporary folder set to this Work's tmp.
    CliRun addCar(const SampleFolder& game, const fs::path& package) const
    {
        CliPlace place;
        place.temporaryFolder = temporary();
        return Cli(game, {QStringLiteral("add-car"), QString::fromStdString(package.string())}, true, place);
    }
};

TEST(CliZipPackages, AnArchiveInstallsTheSameCarAsItsFolder)
{
    const Work work;
    // Installing straight from the package folder into a fresh sample folder gives the reference:
    // its stdout and its resulting files are what every archive install must reproduce.
    const fs::path json = FiveColourPackage(work.root() / "harrow");
    const SampleFolder fromFolder;
    const CliRun folderRun = work.addCar(fromFolder, json);
    ASSERT_EQ(folderRun.exitCode, 0) << folderRun.err;

    // The writer's archive, the JSON at its top; and one as a zip program makes of a folder zipped
    // whole, under a name outside ASCII.
    const fs::path written = work.root() / "harrow.zip";
    // The first archive comes from the program's own writer; the second is built by hand with a
    // folder entry first and every file one level below it, under a non-ASCII name with an
    // upper-case extension.
    packages::WriteZip(QString::fromStdString((work.root() / "harrow").string()),
                       QString::fromStdString(written.string()));
    std::vector<RawEntry> entries = {FolderEntry("Harrow Ž/")};
    for (const RawEntry& entry : EntriesOf(work.root() / "harrow", "Harrow Ž/"))
        entries.push_back(entry);
    const fs::path zipped = WriteArchive(work.root() / "Harrow Ž.ZIP", entries);

    // Each archive installs into its own fresh sample folder, so equal stdout, empty stderr and
    // byte-equal snapshots show the archive route adds nothing of its own.
    for (const fs::path& archive : {written, zipped}) {
        SCOPED_TRACE(archive.filename().string());
        const SampleFolder fromArchive;
        const CliRun run = work.addCar(fromArchive, archive);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, folderRun.out);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(Snapshot(fromArchive.root()), Snapshot(fromFolder.root()));
        EXPECT_TRUE(fs::is_empty(work.temporary())) << "the unpacked files are removed";
    }
}

// Sets the entry's declared uncompressed size and leaves its data as they are, so an archive can
// claim a size its compressed bytes do not have.
RawEntry Declaring(RawEntry entry, std::uint32_t size)
{
    entry.size = size;
    return entry;
}

TEST(CliZipPackages, AHostileArchiveChangesNothingAndSaysWhichEntry)
{
    const Work work;
    const fs::path json = FiveColourPackage(work.root() / "harrow");
    // The valid package's entries come first; `with` appends the extra entries to a copy of them,
    // so each hostile case is a working package plus one fault.
    const std::vector<RawEntry> package = EntriesOf(work.root() / "harrow");
    const auto with = [&](std::vector<RawEntry> extra) {
        std::vector<RawEntry> entries = package;
        entries.insert(entries.end(), extra.begin(), extra.end());
        return entries;
    };
    RawEntry link = StoredEntry("maps/car13.bmp", "../../tables/carindex.def");
    // 0120777 is the Unix mode of a symbolic link with every permission bit set; in the upper 16
    // bits of the external attributes it makes the entry's content a link target.
    link.attributes = 0120777u << 16;
    RawEntry encrypted = package.back();
    encrypted.name = "secret.bmp";
    // Bit 0 of the general-purpose flags marks an entry as encrypted in the zip format.
    encrypted.flags |= 1;
    RawEntry wrongSum = DeflatedEntry("glass2.tga", "glass");
    // Flipping the low byte of the CRC-32 makes it disagree with the inflated bytes while the
    // deflated data stay valid.
    wrongSum.crc ^= 0xFF;
    // 600 MiB declared twice, in a hundredth of it: no entry is a zip bomb, the two pass 1 GiB.
    const std::string packed(6400 * 1024, 'p');
    // 600 << 20 is 629,145,600 bytes, declared against 6.25 MiB of real data; the second half
    // brings the declared total to 1200 MiB, which is why the message must name half2.bmp and not
    // half1.bmp.
    const RawEntry half = Declaring(DeflatedEntry("half1.bmp", packed), 600 << 20);
    RawEntry otherHalf = half;
    otherHalf.name = "half2.bmp";
    // The archive of the package alone, kept whole so the cut-off case can drop its last 30 bytes.
    const std::string whole = ZipBytes(package);
    // The package's JSON is swapped for one whose explosionModel climbs out of the archive;
    // outside.4ds is written beside the archive before the loop, so the refusal cannot come from a
    // missing file.
    std::vector<RawEntry> outsider = package;
    std::erase_if(outsider, [](const RawEntry& entry) { return entry.name == "harrow2.json"; });
    outsider.push_back(StoredEntry("harrow2.json", R"({"name": "Harrow", "model": "harrow3",
        "explosionModel": "../outside.4ds",
        "colours": [{"name": "Black", "model": "harrow2_0.4ds", "textures": ["glass.tga"]}]})"));

    // Each case gives its bytes and a text that must appear in stderr: the quoted entry name for a
    // faulty entry, a phrase of the message for a fault of the whole archive.
    const struct {
        const char* what;
        std::string bytes;
        const char* named; // in the message
    } cases[] = {
        {"a name that climbs out", ZipBytes(with({StoredEntry("../evil.bmp", "x")})), "\"../evil.bmp\""},
        {"an absolute name", ZipBytes(with({StoredEntry("/tmp/evil.bmp", "x")})), "\"/tmp/evil.bmp\""},
        {"a name from a drive's root", ZipBytes(with({StoredEntry("\\evil.bmp", "x")})), "\"\\evil.bmp\""},
        {"a drive letter", ZipBytes(with({StoredEntry("C:evil.bmp", "x")})), "\"C:evil.bmp\""},
        {"backslashes that climb out", ZipBytes(with({StoredEntry("textures\\..\\..\\evil.bmp", "x")})),
         "\"textures\\..\\..\\evil.bmp\""},
        {"a symbolic link", ZipBytes(with({link})), "\"maps/car13.bmp\""},
        {"two entries of one name", ZipBytes(with({StoredEntry("glass.tga", "other glass")})), "\"glass.tga\""},
        {"names that differ in letter case", ZipBytes(with({StoredEntry("GLASS.tga", "other glass")})),
         "\"GLASS.tga\""},
        {"an encrypted entry", ZipBytes(with({encrypted})), "\"secret.bmp\""},
        {"a zip bomb", ZipBytes(with({Declaring(DeflatedEntry("bomb.bmp", std::string(4096, 0)), 1u << 30)})),
         "\"bomb.bmp\""},
        {"more than 1 GiB in all", ZipBytes(with({half, otherHalf})), "\"half2.bmp\""},
        {"an entry that inflates beyond its size",
         ZipBytes(with({Declaring(DeflatedEntry("grown.bmp", std::string(100000, 'g')), 10)})), "\"grown.bmp\""},
        {"bytes that do not match their checksum", ZipBytes(with({wrongSum})), "\"glass2.tga\""},
        {"an archive cut off", whole.substr(0, whole.size() - 30), "damaged or cut off"},
        {"no zip at all", "{\"name\": \"Harrow\"}", "is not a zip archive"},
        {"a package naming a file beside the archive", ZipBytes(outsider), "../outside.4ds"},
        {"no package", ZipBytes({StoredEntry("readme.txt", "x")}), "no .json file"},
        {"two packages side by side", ZipBytes(with({StoredEntry("other.json", "{}")})), "harrow2.json, other.json"},
    };
    test_support::WriteBytes(work.root() / "outside.4ds", formats::ToBytes("from beside the archive"));
    // Every case starts from a new sample folder and its snapshot; the run must exit with 2, print
    // nothing on stdout, leave the game folder byte for byte as it was and leave tmp empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SampleFolder game;
        const auto before = Snapshot(game.root());
        // One path, hostile.zip, is rewritten for each case, and every message must name it as
        // well as the entry.
        const fs::path archive = work.root() / "hostile.zip";
        test_support::WriteBytes(archive, formats::ToBytes(c.bytes));
        const CliRun run = work.addCar(game, archive);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("hostile.zip"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Snapshot(game.root()), before);
        EXPECT_TRUE(fs::is_empty(work.temporary())) << "the unpacked files are removed";
    }
}

} // namespace
