// The Windows side of the platform functions: the game's registry entry in both registry views,
// file attributes below a folder with non-ASCII letters, and the system language. Built with the
// MinGW-w64 cross compiler and run under Wine by `make test-windows`.

#include "platform/platform.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace velmaro::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::optional<std::string> EnvironmentVariable(const char* name)
{
    return ProcessEnvironment()(name);
}

std::wstring Widen(std::string_view ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

using test_support::TempFolder;

std::string FileContent(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

// ---- The game's registry entry ----------------------------------------------------------------

// What a Windows program (here: reg.exe) printed and returned.
struct ProcessResult {
    DWORD exitCode = 0;
    std::string output;
};

// Runs the system's reg.exe with the given arguments, its output collected through a pipe.
ProcessResult RunReg(const std::wstring& arguments)
{
    std::wstring system(MAX_PATH, L'\0');
    const UINT length = GetSystemDirectoryW(system.data(), MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return {1, "no system directory"};
    system.resize(length);
    const std::wstring program = system + L"\\reg.exe";
    std::wstring commandLine = L"\"" + program + L"\" " + arguments;

    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0))
        return {1, "no pipe"};
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                                        nullptr, nullptr, &startup, &process);
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        return {1, "reg.exe did not start, error " + std::to_string(GetLastError())};
    }

    ProcessResult result;
    char buffer[512];
    DWORD read = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read > 0)
        result.output.append(buffer, read);
    CloseHandle(readEnd);
    WaitForSingleObject(process.hProcess, INFINITE);
    if (!GetExitCodeProcess(process.hProcess, &result.exitCode))
        result.exitCode = 1;
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return result;
}

enum class View { ThirtyTwoBit, SixtyFourBit };

const wchar_t* ViewOption(View view)
{
    return view == View::ThirtyTwoBit ? L" /reg:32" : L" /reg:64";
}

// The game's key as reg.exe names it.
constexpr std::wstring_view kRegGameKey = L"HKLM\\Software\\Illusion Softworks\\Mafia";

// The `idir` value as reg.exe takes it: a type and, for REG_BINARY, the bytes in hex.
struct IdirValue {
    const wchar_t* type;
    std::string data;
};

IdirValue Binary(std::string bytes)
{
    return {L"REG_BINARY", std::move(bytes)};
}

// One argument of a command line as Windows programs split it: in quotes, with the backslashes
// before a quote (and before the closing one) doubled.
std::wstring Quoted(std::wstring_view argument)
{
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
        } else {
            if (c == L'"')
                quoted.append(backslashes + 1, L'\\');
            backslashes = 0;
        }
        quoted += c;
    }
    quoted.append(backslashes, L'\\');
    return quoted + L'"';
}

std::wstring RegData(const IdirValue& value)
{
    if (std::wstring_view(value.type) != L"REG_BINARY")
        return Widen(value.data);
    std::wstring hex;
    for (const char byte : value.data) {
        static constexpr std::wstring_view kDigits = L"0123456789abcdef";
        const auto b = static_cast<unsigned char>(byte);
        hex += kDigits[b >> 4];
        hex += kDigits[b & 0xF];
    }
    return hex;
}

void WriteIdir(View view, const IdirValue& value)
{
    const std::wstring arguments = L"add " + Quoted(kRegGameKey) + L" /v idir /t " + value.type + L" /d "
        + Quoted(RegData(value)) + L" /f" + ViewOption(view);
    const ProcessResult result = RunReg(arguments);
    ASSERT_EQ(result.exitCode, 0u) << result.output;
}

void DeleteGameKey()
{
    // reg.exe fails when the key is not there; either way it is gone afterwards.
    for (const View view : {View::ThirtyTwoBit, View::SixtyFourBit})
        RunReg(L"delete " + Quoted(kRegGameKey) + L" /f" + ViewOption(view));
}

// The game's key in HKEY_LOCAL_MACHINE is replaced here: under Wine, in the test prefix, and on a
// real Windows machine only when asked to.
class WindowsRegistry : public testing::Test {
protected:
    void SetUp() override
    {
        if (!RunningUnderWine() && EnvironmentVariable("VELMARO_TEST_REPLACE_GAME_KEY") != "1")
            GTEST_SKIP() << "replaces the game's registry key; set VELMARO_TEST_REPLACE_GAME_KEY=1 "
                            "on a test machine (elevated) to run it outside Wine";
        // Two test runs in the same prefix (or on the same machine) take turns with the key.
        m_keyLock = CreateMutexW(nullptr, FALSE, L"Local\\velmaro-test-game-key");
        ASSERT_NE(m_keyLock, nullptr) << GetLastError();
        const DWORD wait = WaitForSingleObject(m_keyLock, INFINITE);
        ASSERT_TRUE(wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED) << wait;
        m_locked = true;
        DeleteGameKey();
    }
    void TearDown() override
    {
        if (m_locked) {
            DeleteGameKey();
            ReleaseMutex(m_keyLock);
        }
        if (m_keyLock != nullptr)
            CloseHandle(m_keyLock);
    }

private:
    HANDLE m_keyLock = nullptr;
    bool m_locked = false;
};

TEST_F(WindowsRegistry, GameDirectoryComesFromABinaryIdirThirtyTwoBitViewFirst)
{
    struct Case {
        std::string name;
        std::optional<IdirValue> thirtyTwoBit;
        std::optional<IdirValue> sixtyFourBit;
        std::string expected;
    };
    std::vector<Case> cases = {
        {"TrailingNulCut", Binary("C:\\Games\\Mafia\\\0"s), {}, "C:\\Games\\Mafia\\"},
        {"LastFolderWithoutBackslashCut", Binary("C:\\Games\\Mafia\0"s), {}, "C:\\Games\\"},
        {"BytesAfterTheNulCut", Binary("C:\\Games\\Mafia\\\0\0junk"s), {}, "C:\\Games\\Mafia\\"},
        {"ThirtyTwoBitViewWins", Binary("C:\\ThirtyTwo\\\0"s), Binary("C:\\SixtyFour\\\0"s), "C:\\ThirtyTwo\\"},
        {"SixtyFourBitViewAlone", {}, Binary("C:\\SixtyFour\\\0"s), "C:\\SixtyFour\\"},
        {"StringIsAbsent", IdirValue{L"REG_SZ", "C:\\Games\\Mafia\\"}, {}, ""},
        {"StringInThirtyTwoBitViewFallsBack", IdirValue{L"REG_SZ", "C:\\Games\\Mafia\\"}, Binary("C:\\SixtyFour\\\0"s),
         "C:\\SixtyFour\\"},
        {"DwordIsAbsent", IdirValue{L"REG_DWORD", "1"}, {}, ""},
        {"EmptyBinaryIsAbsent", Binary(""), {}, ""},
        {"ValueWithoutBackslashFallsBack", Binary("Mafia\0"s), Binary("D:\\Mafia\\\0"s), "D:\\Mafia\\"},
        {"NoValue", {}, {}, ""},
    };

    // A real folder whose name the installer wrote in the system's code page ("Ä" is the single
    // byte C4 in code page 1252): the result is UTF-8 and names that folder.
    TempFolder temp;
    const std::u8string tempText = temp.path().u8string();
    const std::string tempDir(tempText.begin(), tempText.end());
    const bool asciiTemp = std::none_of(tempText.begin(), tempText.end(), [](char8_t c) { return c >= 0x80; });
    if (GetACP() == 1252 && asciiTemp) {
        fs::create_directories(temp.path() / L"Spiele \u00c4");
        cases.push_back(
            {"CodePageFolderAsUtf8", Binary(tempDir + "\\Spiele \xc4\\" + '\0'), {}, tempDir + "\\Spiele \xc3\x84\\"});
    } else {
        std::cout << "Not checked here: a code page 1252 folder name (code page " << GetACP() << ", temporary folder "
                  << tempDir << ")\n";
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteGameKey();
        if (c.thirtyTwoBit)
            WriteIdir(View::ThirtyTwoBit, *c.thirtyTwoBit);
        if (c.sixtyFourBit)
            WriteIdir(View::SixtyFourBit, *c.sixtyFourBit);
        if (HasFatalFailure())
            return;
        const std::string dir = ReadRegistryGameDir();
        EXPECT_EQ(dir, c.expected);
        if (c.name == "CodePageFolderAsUtf8") {
            EXPECT_TRUE(fs::is_directory(fs::path(std::u8string(dir.begin(), dir.end())))) << dir;
        }
    }
}

// ---- File attributes ---------------------------------------------------------------------------

constexpr DWORD kBlockingAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

class WindowsFileAttributes : public testing::Test {
protected:
    // "Ä" is in the ANSI code page of a Western system, "Łódź" is in none that has "Ä": a path
    // that went through 8-bit text on the way could not name this folder.
    fs::path folder() const { return m_temp.path() / L"Spiele \u00c4" / L"\u0141\u00f3d\u017a"; }

    TempFolder m_temp;
};

TEST_F(WindowsFileAttributes, AreClearedBelowAFolderWithNonAsciiLetters)
{
    fs::create_directories(folder());
    const fs::path table = folder() / "carindex.def";
    std::ofstream(table, std::ios::binary) << "old";
    ASSERT_EQ(FileContent(table), "old");

    for (const DWORD attributes :
         {DWORD{FILE_ATTRIBUTE_READONLY}, kBlockingAttributes, DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM}}) {
        SCOPED_TRACE(attributes);
        ASSERT_TRUE(SetFileAttributesW(table.c_str(), attributes));
        ASSERT_EQ(GetFileAttributesW(table.c_str()) & kBlockingAttributes, attributes);

        EXPECT_TRUE(SetFileAttributesNormal(table));
        const DWORD after = GetFileAttributesW(table.c_str());
        ASSERT_NE(after, INVALID_FILE_ATTRIBUTES);
        EXPECT_EQ(after & kBlockingAttributes, 0u);
    }

    // Afterwards the table can be replaced the way a backup is put back.
    const fs::path replacement = folder() / "carindex.vlx";
    std::ofstream(replacement, std::ios::binary) << "new";
    EXPECT_TRUE(MoveFileExW(replacement.c_str(), table.c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(FileContent(table), "new");
}

TEST_F(WindowsFileAttributes, AMissingFileIsReported)
{
    fs::create_directories(folder());
    EXPECT_FALSE(SetFileAttributesNormal(folder() / "carindex.def"));
}

// ---- Language ----------------------------------------------------------------------------------

// Under Wine the system language follows the Unix locale of the run, which the test runner sets
// from VELMARO_WINE_LOCALE (C.UTF-8 when unset). Italian is the telling case: Velmaro has no
// translation for it, so only the Windows system setting, not a locale fallback, says 1040.
TEST(WindowsLanguage, IsTheSystemDefault)
{
    if (!RunningUnderWine()) {
        EXPECT_EQ(SystemLanguageId(), static_cast<int>(GetSystemDefaultLangID()));
        return;
    }
    const struct {
        std::string_view locale;
        int id;
    } cases[] = {{"C.UTF-8", 1033}, {"it_IT.UTF-8", 1040}, {"de_AT.UTF-8", 3079}};
    const std::string locale = EnvironmentVariable("LC_ALL").value_or("");
    for (const auto& c : cases) {
        if (c.locale == locale) {
            EXPECT_EQ(SystemLanguageId(), c.id) << locale;
            return;
        }
    }
    GTEST_SKIP() << "no language id known here for the locale '" << locale << "'";
}

TEST(WindowsEnvironment, ValuesOutsideTheAnsiCodePageArriveAsUtf8)
{
    ASSERT_TRUE(SetEnvironmentVariableW(L"VELMARO_TEST_VALUE", L"\u0141\u00f3d\u017a \u00c4"));
    EXPECT_EQ(EnvironmentVariable("VELMARO_TEST_VALUE"),
              "\xc5\x81\xc3\xb3"
              "d\xc5\xba \xc3\x84");
    ASSERT_TRUE(SetEnvironmentVariableW(L"VELMARO_TEST_VALUE", L""));
    EXPECT_EQ(EnvironmentVariable("VELMARO_TEST_VALUE"), "");
    ASSERT_TRUE(SetEnvironmentVariableW(L"VELMARO_TEST_VALUE", nullptr));
    EXPECT_EQ(EnvironmentVariable("VELMARO_TEST_VALUE"), std::nullopt);

    // Longer than the first guess at the size.
    const std::wstring longValue(1000, L'\u00e4');
    ASSERT_TRUE(SetEnvironmentVariableW(L"VELMARO_TEST_VALUE", longValue.c_str()));
    const auto value = EnvironmentVariable("VELMARO_TEST_VALUE");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->size(), 2000u);
    SetEnvironmentVariableW(L"VELMARO_TEST_VALUE", nullptr);
}

} // namespace
} // namespace velmaro::platform
