/*
 * Runs the front end's refusals and failures with --lang set to en, de and fr, and checks that the
 * German and French runs print no line holding an English word. Each case builds a fresh sample
 * game for every language through its prepare function, which writes any fixture files and returns
 * the arguments. The English run comes first: it shows that the case reaches the message meant,
 * and that the detector finds English in it. The detector drops quoted text, paths and option
 * names, then looks the remaining words up in a fixed list. The other runs must end with the
 * English run's exit code.
 */
#include "cli_run.h"

#include "operations/edit_journal.h"
#include "support/sample_folder.h"

#include <QLockFile>

#include <cctype>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

using namespace velmaro;
using namespace cli_test;
using test_support::SampleFolder;
namespace fs = std::filesystem;

namespace {

// Whether a line holds a word that only English uses. Quoted names, paths and option names read
// the same in every language and are left out; none of the words is German or French.
bool HoldsEnglish(const std::string& line)
{
    // Words are lower-cased before the lookup, so "The" and "THE" both match "the". A German or
    // French line passes only if it shares none of these words.
    static const std::set<std::string> kEnglish = {
        "the",   "is",     "are",   "be",    "been",    "not",     "no",    "cannot",  "could",   "would",
        "does",  "with",   "which", "has",   "have",    "of",      "to",    "by",      "its",     "it",
        "this",  "these",  "there", "that",  "and",     "must",    "can",   "after",   "before",  "while",
        "than",  "only",   "what",  "here",  "another", "already", "again", "missing", "unknown", "given",
        "found", "listed", "needs", "holds", "editing", "loading", "error", "file",    "files",   "picture",
    };
    // German „…“ and French « … » quote as "…" does.
    std::string text = line;
    // Each typographic quote mark becomes a plain double quote, so the next loop drops quoted
    // names in any language. The search resumes one byte after the replacement, which is one byte
    // long.
    for (const std::string mark : {"\u201e", "\u201c", "\u00ab", "\u00bb"}) {
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
            text.replace(at, mark.size(), "\"");
    }
    std::string unquoted;
    // Quotes toggle: text between a pair is dropped. An unmatched quote drops everything up to the
    // end of the line.
    bool quoted = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted)
            unquoted += c;
    }
    std::istringstream tokens(unquoted);
    for (std::string token; tokens >> token;) {
        // A token holding a slash, a backslash or "--" is a path or an option name and is skipped
        // whole.
        if (token.find_first_of("/\\") != std::string::npos || token.find("--") != std::string::npos)
            continue;
        std::string word;
        // The appended space flushes the token's last word. Bytes of 0x80 and above count as
        // letters, so a UTF-8 letter does not split a word: "für" stays one word and does not
        // yield "f" and "r".
        for (const char c : token + ' ') {
            const auto byte = static_cast<unsigned char>(c);
            if (std::isalpha(byte) || byte >= 0x80) {
                word += static_cast<char>(std::tolower(byte));
            } else {
                // Any other character ends the word. "doesn't" splits into "doesn" and "t",
                // neither of which is in the list, while "it's" yields "it", which is.
                if (kEnglish.count(word) != 0)
                    return true;
                word.clear();
            }
        }
    }
    return false;
}

// The lines of a run's output (both streams) that hold English words.
std::string EnglishLines(const CliRun& run)
{
    std::string lines;
    // Both streams are joined, so if stdout lacks a final newline, its last line runs into
    // stderr's first.
    std::istringstream text(run.out + run.err);
    for (std::string line; std::getline(text, line);) {
        if (HoldsEnglish(line))
            lines += "  " + line + '\n';
    }
    return lines;
}

} // namespace

// Refusals, failures and the report of a cut-off edit speak the language asked for, whole: the
// front end's own lines, the window's message texts and the reasons from below. Each case runs in
// English too, to see that it is the one meant and that its English lines are recognised.
TEST(CliLanguages, RefusalsAndFailuresHoldNoEnglishLine)
{
    const struct {
        const char* what;
        std::size_t manufacturers;                               // entries of the sample game's menu
        std::function<QStringList(const SampleFolder&)> prepare; // the arguments; makes the fixture
        // Words that the English run must print somewhere on stdout or stderr.
        const char* englishSays;
    } cases[] = {
        {"unknown car", 12,
         [](const SampleFolder&) {
             return QStringList{QStringLiteral("delete-car"), QStringLiteral("No Such Car")};
         },
         "no car is listed"},
        {"unknown car number", 12,
         [](const SampleFolder&) {
             return QStringList{QStringLiteral("delete-car"), QStringLiteral("99")};
         },
         "no car number 99"},
        {"unknown command", 12, [](const SampleFolder&) { return QStringList{QStringLiteral("frobnicate")}; },
         "unknown command"},
        {"missing package file", 12,
         [](const SampleFolder& folder) {
             return QStringList{QStringLiteral("add-car"),
                                QString::fromStdString((folder.root() / "nowhere.json").string())};
         },
         "does not exist"},
        {"car name the game cannot store", 12,
         [](const SampleFolder& folder) {
             const fs::path package =
                 FiveColourPackage(folder.root() / "package", {{QStringLiteral("name"), QStringLiteral("Łada")}});
             return QStringList{QStringLiteral("add-car"), QString::fromStdString(package.string())};
         },
         "cannot store"},
        {"manufacturer name the game cannot store", 12,
         [](const SampleFolder&) {
             return QStringList{QStringLiteral("add-manufacturer"), QStringLiteral("日本")};
         },
         "cannot store"},
        {"menu full", 32,
         [](const SampleFolder&) {
             return QStringList{QStringLiteral("add-manufacturer"), QStringLiteral("Quenby")};
         },
         "menu is full: it holds 32"},
        {"another editor at work", 12,
         [](const SampleFolder&) {
             return QStringList{QStringLiteral("add-manufacturer"), QStringLiteral("Quenby")};
         },
         "another Velmaro"},
        {"table cut short to 1 byte", 12,
         [](const SampleFolder& folder) {
             // A table of one byte, so loading carindex.def fails.
             WriteText(folder.table("carindex.def"), "\x01");
             return QStringList{QStringLiteral("list"), QStringLiteral("cars")};
         },
         "Error while loading the carindex.def."},
        {"an edit that was cut off", 12,
         [](const SampleFolder& folder) {
             // Fakes an edit cut off while writing: the safety copy menu.vlx keeps the old table,
             // menu.def is half written, and a journal in phase "writing" names both. check must
             // report the edit as cut off.
             fs::copy_file(folder.table("menu.def"), folder.table("menu.vlx"));
             WriteText(folder.table("menu.def"), "half an edit");
             WriteText(folder.table("velmaro-edit.journal"),
                       R"({"format": "velmaro edit journal 1", "phase": "writing", "tables": ["tables/menu.def"],
                           "safetyCopies": ["tables/menu.vlx"], "backups": [], "carFiles": [], "newFiles": []})");
             return QStringList{QStringLiteral("check")};
         },
         "cut off"},
        {"files it would replace", 12,
         [](const SampleFolder& folder) {
             // A file that the package would install is already in maps/ with other content, so
             // add-car refuses and points to --replace.
             WriteText(folder.root() / "maps" / "shared.tga", "a texture of an installed car");
             const fs::path package = FiveColourPackage(folder.root() / "package");
             return QStringList{QStringLiteral("add-car"), QString::fromStdString(package.string())};
         },
         "--replace"},
    };
    for (const auto& c : cases) {
        CliRun english;
        for (const char* language : {"en", "de", "fr"}) {
            sample::SampleGameOptions options;
            options.manufacturers = c.manufacturers;
            const SampleFolder folder(options);
            const QStringList arguments = c.prepare(folder);
            // In that one case, this test holds the game's lock file before the run, standing for
            // another editor at work. tryLock(0) does not wait, and the lock is held until the
            // iteration ends.
            std::unique_ptr<QLockFile> otherEditor;
            if (std::string_view(c.what) == "another editor at work") {
                otherEditor =
                    std::make_unique<QLockFile>(QString::fromStdString(folder.table(operations::kLockName).string()));
                ASSERT_TRUE(otherEditor->tryLock(0));
            }
            const CliRun run = Cli(folder, QStringList{QStringLiteral("--lang"), QLatin1String(language)} + arguments);
            if (std::string_view(language) == "en") {
                english = run;
                EXPECT_NE((run.out + run.err).find(c.englishSays), std::string::npos) << c.what << ":\n" << run.err;
                // The English run must show at least one English line, or an empty result in the
                // other languages would prove nothing.
                EXPECT_NE(EnglishLines(run), "") << c.what;
                continue;
            }
            // Each language must refuse or fail the same way as English, judged by exit code.
            EXPECT_EQ(run.exitCode, english.exitCode) << c.what << " (" << language << ")";
            const std::string left = EnglishLines(run);
            EXPECT_TRUE(left.empty()) << c.what << " (" << language << ") still says in English:\n" << left;
        }
    }
}
