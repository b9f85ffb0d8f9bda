// The platform functions. These tests use the standard library only, like the code they test.

#include "platform/files.h"
#include "platform/platform.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

namespace velmaro::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

using test_support::TempFolder;

// Only the tests that need Wine prefixes or POSIX permissions write files: none on Windows.
[[maybe_unused]] void WriteFile(const fs::path& path, std::string_view content)
{
    // Creating the parent first lets callers name a file inside folders that do not exist yet,
    // such as a prefix's system.reg.
    fs::create_directories(path.parent_path());
    // Binary mode keeps every '\n' as written, so the CRLF case gets its carriage returns only
    // from WithCrLf. The temporary stream closes at the end of the statement, so the content is on
    // disk before the next line runs.
    std::ofstream(path, std::ios::binary) << content;
}

// A binary value as Wine writes it: "hex:" and the bytes, going on over lines ending in a
// backslash after `perLine` bytes.
std::string HexValue(std::string_view bytes, std::size_t perLine = 1000)
{
    // Example: the bytes "C:\" give "hex:43,3a,5c". With perLine 4 and five bytes, a comma,
    // backslash, newline and two spaces follow the fourth byte, and the fifth byte goes on the
    // next line.
    std::string text = "hex:";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Two hex digits and the terminating NUL fill three of the four chars.
        char hex[4];
        // The cast to unsigned char makes a byte such as '\xff' print as "ff" rather than as a
        // sign-extended negative value.
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(bytes[i]));
        text += hex;
        // No separator follows the last byte, so an empty input yields exactly "hex:".
        if (i + 1 < bytes.size())
            text += (i + 1) % perLine == 0 ? ",\\\n  " : ",";
    }
    return text;
}

// Every '\n' becomes "\r\n", including those that end the backslash-continued lines of a hex
// value, so the reader must accept CR before each line end.
std::string WithCrLf(std::string_view text)
{
    std::string out;
    for (const char c : text)
        out += c == '\n' ? "\r\n"s : std::string(1, c);
    return out;
}

// The header lines come before the body, separated by a blank line. The doubled backslash in the
// C++ literal writes a single escaped backslash pair into the file, which is how the key names
// below are escaped too.
std::string RegistryFile(std::string_view body)
{
    return "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n"s + std::string(body);
}

// A name missing from the map gives nullopt, while a name mapped to "" gives an empty string. The
// locale and prefix tests rely on telling these two apart.
Environment FakeEnvironment(std::map<std::string, std::string> variables)
{
    // The map is moved into the lambda, so the returned callable owns its data and outlives the
    // caller's argument.
    return [variables = std::move(variables)](std::string_view name) -> std::optional<std::string> {
        const auto it = variables.find(std::string(name));
        if (it == variables.end())
            return std::nullopt;
        return it->second;
    };
}

// ---- The registry value's processing ----------------------------------------------------------

struct ProcessingCase {
    // Used as the test's name suffix, so it must be unique and made of letters and digits only.
    const char* name;
    // Bytes as stored in the registry value, NULs included, which is why the cases build it from
    // "..."s literals.
    std::string raw;
    std::string expected;
};

// Without this, gtest would print the raw bytes of a failing case, NULs and 0xff included. The
// case name is printed instead.
void PrintTo(const ProcessingCase& c, std::ostream* out)
{
    *out << c.name;
}

class RegistryValueProcessing : public testing::TestWithParam<ProcessingCase> {};

TEST_P(RegistryValueProcessing, KeepsThePrefixUpToTheLastBackslash)
{
    // The result is kept up to the last backslash. A NUL that comes before that backslash is
    // turned into "\r\n", and everything after the backslash is dropped.
    EXPECT_EQ(ProcessRegistryGameDir(GetParam().raw), GetParam().expected);
}

// A plain literal would end at its first "\0", so the s suffix keeps the embedded NULs. Example:
// "C:\Games\Mafia" followed by a NUL has its last backslash after "Games", giving "C:\Games\". A
// value with no backslash at all gives "".
INSTANTIATE_TEST_SUITE_P(
    Platform, RegistryValueProcessing,
    testing::Values(ProcessingCase{"TrailingNulCut", "C:\\Games\\Mafia\\\0"s, "C:\\Games\\Mafia\\"},
                    ProcessingCase{"LastFolderWithoutBackslashCut", "C:\\Games\\Mafia\0"s, "C:\\Games\\"},
                    ProcessingCase{"NulsAndOtherBytesAfterThePathCut", "C:\\Games\\Mafia\\\0\0x\0yz\xff"s,
                                   "C:\\Games\\Mafia\\"},
                    ProcessingCase{"NulInsideThePathBecomesCrLf", "C:\\Ga\0mes\\Mafia\\"s, "C:\\Ga\r\nmes\\Mafia\\"},
                    ProcessingCase{"NoBackslashGivesNothing", "Mafia\0"s, ""},
                    ProcessingCase{"EmptyGivesNothing", ""s, ""}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Reading system.reg ----------------------------------------------------------------------

struct RegistryCase {
    const char* name;
    std::string registry;
    std::string_view key;
    // nullopt means the value counts as absent for this key and value name.
    std::optional<std::string> expected;
};

void PrintTo(const RegistryCase& c, std::ostream* out)
{
    *out << c.name;
}

class WineRegistryValue : public testing::TestWithParam<RegistryCase> {};

TEST_P(WineRegistryValue, IsFoundOnlyAsABinaryValueOfTheKey)
{
    const auto& param = GetParam();
    // The lookup needs the exact key and an untyped "hex:" value named by kGameDirValueName. Key
    // and value names match regardless of letter case.
    EXPECT_EQ(FindWineRegistryBinaryValue(param.registry, param.key, kGameDirValueName), param.expected);
}

// The trailing NUL stays in the expected result, so the finder returns the decoded bytes without
// applying ProcessRegistryGameDir.
const std::string kPath = "C:\\Games\\Mafia\\\0"s;

// Each case changes one thing about a valid entry. The NotFrom… cases place the value under a
// subkey, under a later key, or under a longer value name. The …IsAbsent cases use a hex(7),
// string, dword, empty or bad-digit value, and none of these is taken as the binary value.
INSTANTIATE_TEST_SUITE_P(
    Platform, WineRegistryValue,
    testing::Values(
        RegistryCase{"ThirtyTwoBitKeyWithTimestamp",
                     RegistryFile("[Software\\\\Wow6432Node\\\\Illusion Softworks\\\\Mafia] "
                                  "1700000000\n#time=1da0b1c2d3e4f50\n\"idir\"="
                                  + HexValue(kPath) + "\n"),
                     kGameKey32BitView, kPath},
        RegistryCase{"KeyAndValueNamesInOtherLetterCase",
                     RegistryFile("[software\\\\ILLUSION SOFTWORKS\\\\mafia] 1700000000\n"
                                  "\"IDir\"="
                                  + HexValue(kPath) + "\n"),
                     kGameKey, kPath},
        RegistryCase{"ValueOverSeveralLines",
                     RegistryFile("[Software\\\\Illusion Softworks\\\\Mafia] 1\n\"idir\"=" + HexValue(kPath, 4)
                                  + "\n\"other\"=dword:00000001\n"),
                     kGameKey, kPath},
        RegistryCase{"CrLfLineEnds",
                     WithCrLf(RegistryFile("[Software\\\\Illusion Softworks\\\\Mafia] 1\n\"idir\"=" + HexValue(kPath, 4)
                                           + "\n")),
                     kGameKey, kPath},
        RegistryCase{
            "OnlyTheAskedKey",
            RegistryFile("[Software\\\\Illusion Softworks\\\\Mafia] 1\n\"idir\"=" + HexValue("C:\\Plain\\") + "\n"),
            kGameKey32BitView, std::nullopt},
        RegistryCase{"NotFromASubkey",
                     RegistryFile("[Software\\\\Illusion Softworks\\\\Mafia\\\\Setup] 1\n"
                                  "\"idir\"="
                                  + HexValue(kPath) + "\n"),
                     kGameKey, std::nullopt},
        RegistryCase{"NotFromTheNextKey",
                     RegistryFile("[Software\\\\Illusion Softworks\\\\Mafia] 1\n\"x\"=\"y\"\n\n"
                                  "[Software\\\\Illusion Softworks\\\\Other] 1\n\"idir\"="
                                  + HexValue(kPath) + "\n"),
                     kGameKey, std::nullopt},
        RegistryCase{"NotFromAnotherValueName",
                     RegistryFile("[Software\\\\Illusion Softworks\\\\Mafia] 1\n\"idir2\"=" + HexValue(kPath) + "\n"),
                     kGameKey, std::nullopt},
        RegistryCase{"TypedHexIsAbsent",
                     RegistryFile("[Software\\\\Illusion Softworks\\\\Mafia] 1\n\"idir\"=hex(7):"
                                  "43,00,3a,00,5c,00,00,00\n"),
                     kGameKey, std::nullopt},
        RegistryCase{"StringIsAbsent",
                     RegistryFile("[Software\\\\Illusion Softworks\\\\Mafia] 1\n"
                                  "\"idir\"=\"C:\\\\Games\\\\Mafia\\\\\"\n"),
                     kGameKey, std::nullopt},
        RegistryCase{"DwordIsAbsent",
                     RegistryFile("[Software\\\\Illusion Softworks\\\\Mafia] 1\n"
                                  "\"idir\"=dword:00000001\n"),
                     kGameKey, std::nullopt},
        RegistryCase{"EmptyBinaryIsAbsent",
                     RegistryFile("[Software\\\\Illusion Softworks\\\\Mafia] 1\n\"idir\"=hex:\n"), kGameKey,
                     std::nullopt},
        RegistryCase{"MalformedBinaryIsAbsent",
                     RegistryFile("[Software\\\\Illusion Softworks\\\\Mafia] 1\n"
                                  "\"idir\"=hex:43,3g,5c\n"),
                     kGameKey, std::nullopt}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

#ifndef _WIN32
// Wine prefixes matter only where Wine runs, and Windows makes symbolic links only for some users.

// ---- The lookup through Wine prefixes --------------------------------------------------------

// A Wine prefix in a temporary folder: drive C as Wine lays it out, and a system.reg.
class PlatformWinePrefix : public testing::Test {
protected:
    // Builds a prefix folder under the shared temporary root, so each name may be used only once
    // per test: the symlink creation throws if "c:" already exists.
    fs::path makePrefix(const std::string& name, std::string_view registryBody, bool withDosdevices = true)
    {
        const fs::path prefix = m_root.path() / name;
        fs::create_directories(prefix / "drive_c");
        if (withDosdevices) {
            fs::create_directories(prefix / "dosdevices");
            // The link target is relative to dosdevices, so "c:" resolves to the prefix's own
            // drive_c wherever the root lies.
            fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
        }
        WriteFile(prefix / "system.reg", RegistryFile(registryBody));
        return prefix;
    }

    // Appends a NUL to the path as the game's entry holds it. Eight bytes per line make most paths
    // span several lines. The closing blank line lets two sections be concatenated, with the
    // 32-bit view by default.
    static std::string key(std::string_view path, bool thirtyTwoBit = true)
    {
        return std::string(thirtyTwoBit ? "[Software\\\\Wow6432Node\\\\Illusion Softworks\\\\Mafia]"
                                        : "[Software\\\\Illusion Softworks\\\\Mafia]")
            + " 1700000000\n\"idir\"=" + HexValue(std::string(path) + '\0', 8) + "\n\n";
    }

    // canonical resolves symlinks and "..", and throws if the folder is missing. The expected text
    // is therefore the real path with forward slashes and a trailing "/", as ReadRegistryGameDir
    // is checked to return.
    static std::string dirOf(const fs::path& folder)
    {
        // generic_u8string yields char8_t text, and copying it char by char into std::string keeps
        // the UTF-8 bytes unchanged.
        const auto text = fs::canonical(folder).generic_u8string();
        return std::string(text.begin(), text.end()) + "/";
    }

    TempFolder m_root;
};

TEST_F(PlatformWinePrefix, MapsTheWindowsPathThroughDosdevicesIgnoringLetterCase)
{
    // The registry spelling differs in case from the folders on disk, and dosdevices/c: leads to
    // drive_c.
    const auto prefix = makePrefix("pfx", key("c:\\games\\MAFIA\\"));
    fs::create_directories(prefix / "drive_c" / "Games" / "Mafia");
    EXPECT_EQ(ReadRegistryGameDir({prefix}), dirOf(prefix / "drive_c" / "Games" / "Mafia"));
}

TEST_F(PlatformWinePrefix, PrefersTheExactSpellingOverOtherLetterCases)
{
    const auto prefix = makePrefix("pfx", key("C:\\Mafia\\"));
    // On a case-sensitive file system all three folders exist side by side, and only "Mafia"
    // matches the registry spelling exactly.
    fs::create_directories(prefix / "drive_c" / "MAFIA");
    fs::create_directories(prefix / "drive_c" / "Mafia");
    fs::create_directories(prefix / "drive_c" / "mafia");
    EXPECT_EQ(ReadRegistryGameDir({prefix}), dirOf(prefix / "drive_c" / "Mafia"));
}

TEST_F(PlatformWinePrefix, ReadsTheWindowsPathAsCodePage1252)
{
    // The literal is split because "\xe4" would otherwise also swallow the hex digits "f" and "a"
    // of "fia".
    const auto prefix = makePrefix("pfx",
                                   key("C:\\Spiele\\M\xe4"
                                       "fia\\"));
    // The u8 literal makes the folder name UTF-8 whatever the process locale is, matching the 1252
    // byte E4 read as "ä".
    fs::create_directories(prefix / "drive_c" / "Spiele" / fs::path(u8"M\u00e4fia"));
    EXPECT_EQ(ReadRegistryGameDir({prefix}), dirOf(prefix / "drive_c" / "Spiele" / fs::path(u8"M\u00e4fia")));
}

TEST_F(PlatformWinePrefix, LooksInTheThirtyTwoBitKeyFirst)
{
    // Both views are present, with the plain key written first, so file order does not decide
    // which one wins.
    const auto prefix = makePrefix("pfx", key("C:\\Plain\\", false) + key("C:\\ThirtyTwo\\", true));
    fs::create_directories(prefix / "drive_c" / "Plain");
    fs::create_directories(prefix / "drive_c" / "ThirtyTwo");
    EXPECT_EQ(ReadRegistryGameDir({prefix}), dirOf(prefix / "drive_c" / "ThirtyTwo"));

    // A key whose folder is gone does not hide the other one.
    fs::remove(prefix / "drive_c" / "ThirtyTwo");
    EXPECT_EQ(ReadRegistryGameDir({prefix}), dirOf(prefix / "drive_c" / "Plain"));
}

TEST_F(PlatformWinePrefix, TheFirstPrefixWithAnExistingFolderWins)
{
    const auto noRegistry = m_root.path() / "empty";
    fs::create_directories(noRegistry);
    const auto stale = makePrefix("stale", key("C:\\Uninstalled\\"));
    const auto first = makePrefix("first", key("C:\\Mafia\\"));
    const auto second = makePrefix("second", key("C:\\Mafia\\"));
    fs::create_directories(first / "drive_c" / "Mafia");
    fs::create_directories(second / "drive_c" / "Mafia");
    // These are skipped in turn: a missing prefix folder, one without system.reg, and one whose
    // registered folder does not exist. Of the two valid prefixes, the first in list order is
    // used.
    EXPECT_EQ(ReadRegistryGameDir({m_root.path() / "missing", noRegistry, stale, first, second}),
              dirOf(first / "drive_c" / "Mafia"));
    // When no prefix yields an existing folder, the result is the empty string rather than an
    // error.
    EXPECT_EQ(ReadRegistryGameDir({noRegistry, stale}), "");
}

TEST_F(PlatformWinePrefix, WithoutDosdevicesOnlyDriveCIsKnown)
{
    const auto prefix = makePrefix("pfx", key("C:\\Mafia\\"), false);
    fs::create_directories(prefix / "drive_c" / "Mafia");
    // Without dosdevices, drive C still maps to drive_c.
    EXPECT_EQ(WinePathForWindowsDir(prefix, "C:\\Mafia\\"), dirOf(prefix / "drive_c" / "Mafia"));
    fs::create_directories(prefix / "drive_d" / "Mafia");
    // drive_d exists on disk, but no other drive letter is known without a dosdevices link.
    EXPECT_EQ(WinePathForWindowsDir(prefix, "D:\\Mafia\\"), std::nullopt);
}

TEST_F(PlatformWinePrefix, OtherDrivesFollowTheirDosdevicesLink)
{
    // An empty registry body is enough, because these tests call WinePathForWindowsDir directly.
    const auto prefix = makePrefix("pfx", "");
    const fs::path elsewhere = m_root.path() / "games disk";
    fs::create_directories(elsewhere / "Mafia");
    // An absolute link to a folder whose name contains a space; the "mafia" below still finds
    // "Mafia" in it.
    fs::create_directory_symlink(elsewhere, prefix / "dosdevices" / "d:");
    EXPECT_EQ(WinePathForWindowsDir(prefix, "D:\\mafia\\"), dirOf(elsewhere / "Mafia"));
    EXPECT_EQ(WinePathForWindowsDir(prefix, "E:\\mafia\\"), std::nullopt);
}

TEST_F(PlatformWinePrefix, RefusesPathsThatAreNotPlainDrivePaths)
{
    const auto prefix = makePrefix("pfx", "");
    fs::create_directories(prefix / "drive_c" / "Games" / "Mafia");
    // These are rejected in order: ".." components, a drive-relative path, a UNC path, a relative
    // path, a digit as drive letter, and a well-formed path to a folder that does not exist.
    for (const std::string_view windowsDir :
         {"C:\\Games\\..\\..\\", "C:\\Games\\Mafia\\..\\", "C:Games\\", "\\\\server\\share\\", "Games\\Mafia\\",
          "1:\\Games\\", "C:\\Games\\Missing\\"}) {
        // Streaming the path names the failing entry, since the loop has a single assertion.
        EXPECT_EQ(WinePathForWindowsDir(prefix, windowsDir), std::nullopt) << windowsDir;
    }
}

// ---- Where the prefixes are ------------------------------------------------------------------

TEST(Platform, DefaultPrefixesAreWineprefixWineAndProtonPrefixesSorted)
{
    TempFolder home;
    const fs::path steam = home.path() / ".local" / "share" / "Steam";
    const fs::path compatdata = steam / "steamapps" / "compatdata";
    // Created out of order to show that the result's order comes from sorting.
    for (const char* app : {"7000", "20", "100"})
        fs::create_directories(compatdata / app / "pfx");
    fs::create_directories(compatdata / "300"); // not started yet: no prefix
    // Steam's usual link: the same library must not be listed twice.
    fs::create_directories(home.path() / ".steam");
    // Both Steam spellings now lead to one library, and the expected list shows it once, under
    // .steam/steam.
    fs::create_directory_symlink(steam, home.path() / ".steam" / "steam");

    const std::string homeText = home.path().string();
    const auto environment = FakeEnvironment({{"WINEPREFIX", "/opt/wine"}, {"HOME", homeText}});
    // WINEPREFIX comes first, then HOME/.wine even though that folder was never created. Next come
    // the compatdata prefixes, sorted as text, so 100 comes before 20 and 20 before 7000. App 300
    // is missing because it has no pfx.
    EXPECT_EQ(DefaultWinePrefixes(environment),
              (std::vector<fs::path>{"/opt/wine", home.path() / ".wine",
                                     home.path() / ".steam/steam/steamapps/compatdata/100/pfx",
                                     home.path() / ".steam/steam/steamapps/compatdata/20/pfx",
                                     home.path() / ".steam/steam/steamapps/compatdata/7000/pfx"}));
    // An empty WINEPREFIX is not used, and without HOME no other prefix is listed.
    EXPECT_EQ(DefaultWinePrefixes(FakeEnvironment({{"WINEPREFIX", ""}})), std::vector<fs::path>{});
}

#endif

// ---- Language ---------------------------------------------------------------------------------

TEST(Platform, EveryGermanOrFrenchLocaleStartsInItsLanguage)
{
    // One rule for every region: the language part decides.
    const struct {
        std::string_view locale;
        int id;
    } cases[] = {
        {"de_DE", 1031},       {"de_CH.UTF-8", 1031},
        {"de_AT.utf8", 1031},  {"de_LU", 1031},
        {"de_LI", 1031},       {"de_IT.UTF-8", 1031},
        {"de", 1031},          {"DE_at", 1031},
        {"fr_FR@euro", 1036},  {"fr_BE.UTF-8", 1036},
        {"fr_CA", 1036},       {"fr_CH", 1036},
        {"fr_MC", 1036},       {"fr", 1036},
        {"en_US.UTF-8", 1033}, {"en_GB", 1033},
        {"en_AU", 1033},       {"it_IT.UTF-8", 1033},
        {"C", 1033},           {"C.UTF-8", 1033},
        {"POSIX", 1033},       {"", 1033},
        {"deu", 1033},         {"french", 1033},
    };
    // Only a two-letter language part counts, read in any letter case and ending at '_', '.' or
    // '@'. It gives 1031 for de and 1036 for fr; anything else, including "deu" and "french",
    // gives 1033.
    for (const auto& c : cases)
        EXPECT_EQ(LanguageIdFromLocaleName(c.locale), c.id) << c.locale;
}

TEST(Platform, TheFirstSetLocaleVariableDecides)
{
    const struct {
        std::map<std::string, std::string> environment;
        int id;
    } cases[] = {
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "en_GB"}}, 1036},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_AT"}, {"LANG", "fr_FR"}}, 1031},
        {{{"LANG", "fr_CH.UTF-8"}}, 1036},
        {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, 1033},
        {{}, 1033},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageIdFromEnvironment(FakeEnvironment(c.environment)), c.id);
}

[[maybe_unused]] std::string ReadWhole(const fs::path& path)
{
    // Binary mode keeps the comparison byte for byte.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

#ifndef _WIN32
TEST(Platform, SettingNormalAttributesLeavesPermissionsAlone)
{
    TempFolder dir;
    const fs::path file = dir.path() / "carindex.def";
    WriteFile(file, "x");
    // Read-only for owner and group. The expected permissions after the call must be exactly these
    // bits.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(SetFileAttributesNormal(file));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::group_read);
}

// A safety copy made as a second name of the table keeps the old content through the table's
// replacement, and putting it back leaves one name, whether the table was replaced or not.
TEST(PlatformFiles, ALinkedSafetyCopyKeepsTheOldContentAndGoesWhenPutBack)
{
    TempFolder dir;
    const fs::path table = dir.path() / "carindex.def";
    const fs::path copy = dir.path() / "carindex.vlx";
    for (const bool replaced : {true, false}) {
        WriteFile(table, "old");
        ASSERT_TRUE(LinkFile(table, copy)) << replaced;
        FileFailure failure;
        const std::string_view next = "new";
        if (replaced) {
            // The old content remaining under the copy's name shows that the replacement wrote a
            // new file rather than writing through the shared link.
            ASSERT_TRUE(WriteFileAtomically(
                table, std::span(reinterpret_cast<const std::uint8_t*>(next.data()), next.size()), failure));
            EXPECT_EQ(ReadWhole(copy), "old");
        }
        // In the unreplaced round both names are the same file, and ReplaceFile must still leave
        // only the table's name.
        ASSERT_TRUE(ReplaceFile(copy, table, failure)) << replaced;
        EXPECT_EQ(ReadWhole(table), "old") << replaced;
        EXPECT_FALSE(fs::exists(copy)) << replaced;
        EXPECT_EQ(fs::hard_link_count(table), 1U) << replaced;
    }
}

TEST(PlatformFiles, NoLinkIsMadeToAnythingButARegularFileOrOverAnExistingFile)
{
    TempFolder dir;
    const fs::path table = dir.path() / "carindex.def";
    WriteFile(table, "old");
    fs::create_symlink(table, dir.path() / "menu.def");
    WriteFile(dir.path() / "textdb.vlx", "something else");
    const std::pair<fs::path, fs::path> refused[] = {
        {dir.path() / "menu.def", dir.path() / "menu.vlx"},      // a symbolic link: copied instead
        {table, dir.path() / "textdb.vlx"},                      // the copy's name is taken
        {dir.path() / "missing.def", dir.path() / "missing.vlx"} // no file
    };
    for (const auto& [from, to] : refused) {
        // Whether the target existed beforehand is recorded so the check can show a refusal
        // neither creates nor removes it.
        const bool existed = fs::exists(to);
        EXPECT_FALSE(LinkFile(from, to)) << from;
        EXPECT_EQ(fs::exists(to), existed) << to;
    }
    // The taken name keeps its own content, so a refused link did not overwrite it.
    EXPECT_EQ(ReadWhole(dir.path() / "textdb.vlx"), "something else");
}
#endif

// A picture renumbered takes a free name only: a file already there is never replaced, and a
// rename that cannot be made says so and changes nothing.
TEST(PlatformFiles, ARenameRefusesAnExistingTargetAndChangesNothing)
{
    TempFolder dir;
    const fs::path car02 = dir.path() / "car02.bmp";
    const fs::path car01 = dir.path() / "car01.bmp";
    WriteFile(car02, "second");
    WriteFile(car01, "first");
    FileFailure failure;
    // TargetExists is reported and both files keep their content.
    EXPECT_EQ(RenameFile(car02, car01, failure), RenameResult::TargetExists);
    EXPECT_EQ(ReadWhole(car01), "first");
    EXPECT_EQ(ReadWhole(car02), "second");

    fs::remove(car01);
    EXPECT_EQ(RenameFile(car02, car01, failure), RenameResult::Renamed);
    EXPECT_EQ(ReadWhole(car01), "second");
    EXPECT_FALSE(fs::exists(car02));

    // car02 is gone after the rename above, so this rename fails, fills failure.system, and
    // creates nothing.
    EXPECT_EQ(RenameFile(car02, dir.path() / "car03.bmp", failure), RenameResult::Failed);
    EXPECT_FALSE(failure.system.empty());
    EXPECT_FALSE(fs::exists(dir.path() / "car03.bmp"));
}

} // namespace
} // namespace velmaro::platform
