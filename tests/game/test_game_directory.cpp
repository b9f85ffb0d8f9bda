// The directory check and the table paths it finds.

#include "game/game_directory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <ostream>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Readable failure messages.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace velmaro::game {
namespace {

using namespace std::string_literals;

// The platform's separator, which check appends to a folder text that lacks one.
const QChar kSeparator = QDir::separator();

// The five tables a load needs, in check order; textdb_XY.def matches the XY that makeGame writes
// into version.txt by default.
const QStringList kRequiredTables = {
    "tables/carcyclopedia.def", "tables/carindex.def", "tables/textdb_XY.def", "tables/vehicles.bin", "tables/menu.def",
};
// The sixth, optional table: its absence leaves the load enabled.
const QString kMenuFile = "tables/menu/selectcarmanufacturer.mnu";

// Each test gets a fresh temporary folder, removed with the fixture, so folders made under the
// same name in different tests never meet.
class GameDirectoryCheck : public testing::Test {
protected:
    // A game folder in the temporary folder, with these files (relative paths, '/' between
    // folders). The text returned has no separator at the end, as a folder dialog gives it.
    QString makeGame(const QString& name, const QStringList& files, const QByteArray& version = "XY\r\n")
    {
        const QString dir = m_root.filePath(name);
        for (const QString& file : files)
            write(dir + "/" + file, "table");
        // A null array writes no version.txt at all; an empty but non-null one still writes an
        // empty file.
        if (!version.isNull())
            write(dir + "/tables/version.txt", version);
        return QDir::toNativeSeparators(dir);
    }

    static void write(const QString& path, const QByteArray& content)
    {
        // A failed ASSERT here returns only from this helper, so the calling test goes on and
        // fails its later checks instead.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path())) << path.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
    }

    // Expected paths are compared in native form: joined with '/', then converted, the same way
    // makeGame returns its folder.
    static QString native(const QString& dir, const QString& relative)
    {
        return QDir::toNativeSeparators(dir + "/" + relative);
    }

    QTemporaryDir m_root;
};

TEST_F(GameDirectoryCheck, AppendsTheSeparatorOnlyWhenMissing)
{
    const QString dir = makeGame("game", kRequiredTables);
    GameDirectory game;
    const QString withSeparator = game.check(dir);
    // check returns the folder text with one separator added, and gameDir keeps that same text.
    EXPECT_EQ(withSeparator, dir + kSeparator);
    EXPECT_EQ(game.gameDir(), withSeparator);
    // Writing the text back starts the check again; it must reach the same result.
    EXPECT_EQ(game.check(withSeparator), withSeparator);
    EXPECT_TRUE(game.loadEnabled());
}

TEST_F(GameDirectoryCheck, FiveTablesEnableTheLoadAndSetTheirPaths)
{
    const QString dir = makeGame("game", kRequiredTables);
    GameDirectory game;
    game.check(dir);

    EXPECT_TRUE(game.loadEnabled());
    // Five required tables present and the optional manufacturer menu absent, in the order the
    // check visits them.
    EXPECT_EQ(game.presence().inCheckOrder(), (std::array<bool, kTableCount>{true, true, true, true, true, false}));
    EXPECT_EQ(game.languageCode(), "XY");
    EXPECT_EQ(game.versionPath(), native(dir, "tables/version.txt"));
    const TablePaths& paths = game.paths();
    EXPECT_EQ(paths.carCyclopedia, native(dir, kRequiredTables[0]));
    EXPECT_EQ(paths.carIndex, native(dir, kRequiredTables[1]));
    EXPECT_EQ(paths.textDb, native(dir, kRequiredTables[2]));
    EXPECT_EQ(paths.vehicles, native(dir, kRequiredTables[3]));
    EXPECT_EQ(paths.menuDef, native(dir, kRequiredTables[4]));
    // No directory checked so far had the menu, so its path is still empty.
    EXPECT_EQ(paths.manufacturerMenu, "");

    const QString withMenu = makeGame("with menu", kRequiredTables + QStringList{kMenuFile});
    game.check(withMenu);
    EXPECT_TRUE(game.presence().manufacturerMenu);
    EXPECT_EQ(game.paths().manufacturerMenu, native(withMenu, kMenuFile));
    EXPECT_EQ(game.paths().carIndex, native(withMenu, kRequiredTables[1]));

    // The menu path stays from the last directory that had the file; the flag describes this one.
    const QString withoutMenu = makeGame("without menu", kRequiredTables);
    game.check(withoutMenu);
    EXPECT_TRUE(game.loadEnabled());
    EXPECT_FALSE(game.presence().manufacturerMenu);
    EXPECT_EQ(game.paths().carIndex, native(withoutMenu, kRequiredTables[1]));
    // Still the earlier folder's menu, even though carIndex now points into withoutMenu.
    EXPECT_EQ(game.paths().manufacturerMenu, native(withMenu, kMenuFile));
}

TEST_F(GameDirectoryCheck, EachMissingRequiredTableDisablesTheLoadAndKeepsThePaths)
{
    const QString good = makeGame("good", kRequiredTables);
    // Each round removes a different one of the five required tables and adds the menu, e.g. round
    // 1 drops tables/carindex.def.
    for (qsizetype missing = 0; missing < kRequiredTables.size(); ++missing) {
        SCOPED_TRACE(kRequiredTables[missing].toStdString());
        QStringList files = kRequiredTables;
        files.removeAt(missing);
        files << kMenuFile;
        const QString dir = makeGame(QString("missing %1").arg(missing), files);

        GameDirectory game;
        // good is checked first so that paths hold a full set; the failed check of dir must leave
        // them as good set them.
        game.check(good);
        game.check(dir);

        EXPECT_FALSE(game.loadEnabled());
        std::array<bool, kTableCount> expected{true, true, true, true, true, true};
        // The menu is present in dir, so only the removed table's flag is false: presence
        // describes dir even though the load stays off.
        expected[static_cast<std::size_t>(missing)] = false;
        EXPECT_EQ(game.presence().inCheckOrder(), expected);
        EXPECT_EQ(game.paths().carIndex, native(good, kRequiredTables[1]));
        // Empty because good had no menu and the failed check did not take dir's menu path either.
        EXPECT_EQ(game.paths().manufacturerMenu, "");
        // A folder under a table's name is not the table.
        ASSERT_TRUE(QDir().mkpath(dir + "/" + kRequiredTables[missing]));
        game.check(dir);
        EXPECT_FALSE(game.loadEnabled());
    }
}

TEST_F(GameDirectoryCheck, WithoutAReadableVersionFileOnlyTheLoadIsDisabled)
{
    // Each case breaks the second game's version.txt after makeGame has written it: removed,
    // turned into a folder, or made write-only.
    const struct {
        const char* name;
        void (*breakVersion)(const QString& versionPath);
    } cases[] = {
        {"missing", [](const QString& path) { QFile::remove(path); }},
        {"a folder",
         [](const QString& path) {
             QFile::remove(path);
             QDir().mkpath(path);
         }},
        {"unreadable", [](const QString& path) { QFile::setPermissions(path, QFileDevice::WriteOwner); }},
    };
    const QString first = makeGame("first", kRequiredTables + QStringList{kMenuFile});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
#ifdef Q_OS_UNIX
        if (std::string_view(c.name) == "unreadable" && geteuid() == 0)
            continue; // permissions do not stop root
#endif
        // Everything present except a usable version.txt, and another language in it.
        const QString second = makeGame(c.name, kRequiredTables + QStringList{"tables/textdb_ZZ.def"}, "ZZ\n");
        c.breakVersion(second + "/tables/version.txt");

        GameDirectory game;
        game.check(first);
        // Snapshot of the first game's result; after the failed check of second the presence and
        // paths must be unchanged.
        const auto presenceBefore = game.presence().inCheckOrder();
        const TablePaths pathsBefore = game.paths();

        EXPECT_EQ(game.check(second), second + kSeparator);
        EXPECT_FALSE(game.loadEnabled());
        // gameDir moves to the second folder while languageCode, versionPath, presence and paths
        // stay with the first, so they can name different folders.
        EXPECT_EQ(game.gameDir(), second + kSeparator);
        EXPECT_EQ(game.languageCode(), "XY");
        EXPECT_EQ(game.versionPath(), native(first, "tables/version.txt"));
        EXPECT_EQ(game.presence().inCheckOrder(), presenceBefore);
        EXPECT_EQ(game.paths().carIndex, pathsBefore.carIndex);
        EXPECT_EQ(game.paths().textDb, pathsBefore.textDb);
        EXPECT_EQ(game.paths().manufacturerMenu, pathsBefore.manufacturerMenu);
    }
}

TEST_F(GameDirectoryCheck, EmptyFieldTextOnlyDisablesTheLoad)
{
    GameDirectory game;
    game.check(makeGame("game", kRequiredTables));
    const TablePaths before = game.paths();
    // Empty text gives back empty text, with no separator appended, and the previous paths and
    // language code stay.
    EXPECT_EQ(game.check(QString()), QString());
    EXPECT_FALSE(game.loadEnabled());
    EXPECT_EQ(game.paths().carIndex, before.carIndex);
    EXPECT_EQ(game.languageCode(), "XY");
}

// The language code is version.txt's first line, exactly as it is written.
TEST_F(GameDirectoryCheck, LanguageCodeIsTheFirstLineAsWritten)
{
    // A \r right before \n goes with the line end, while a trailing or leading space stays in the
    // code, and an empty first line gives an empty code and textdb_.def.
    const struct {
        QByteArray version;
        std::string code;
        QString textDb;
    } cases[] = {
        {"XY\r\nAB\r\n", "XY", "tables/textdb_XY.def"},
        {"XY\nAB", "XY", "tables/textdb_XY.def"},
        {"XY", "XY", "tables/textdb_XY.def"},
        {"XY \r\n", "XY ", "tables/textdb_XY .def"},
        {" CZ\n", " CZ", "tables/textdb_ CZ.def"},
        {"\n", "", "tables/textdb_.def"},
        {"d\xe9\n", "d\xe9", QString::fromUtf8("tables/textdb_d\u00e9.def")},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version.toStdString());
        QStringList files = kRequiredTables;
        // Index 2 is the text database; each case names the file its code should lead to.
        files[2] = c.textDb;
        // n gives each case a folder of its own.
        const QString dir = makeGame(QString::number(n++), files, c.version);
        GameDirectory game;
        game.check(dir);
        EXPECT_EQ(game.languageCode(), c.code);
        EXPECT_TRUE(game.loadEnabled());
        EXPECT_EQ(game.paths().textDb, native(dir, c.textDb));
    }
}

// A language code must not make the text database's path point anywhere else. The file the
// unsafe path would name exists in each case, so only the refusal keeps the load disabled.
TEST_F(GameDirectoryCheck, LanguageCodeThatWouldChangeThePathCountsAsMissing)
{
    // Each code holds something that could move or break the path: dots, a backslash or slash, a
    // drive colon, a tab, a lone \r with no \n after it, DEL, the byte 0x81 or an embedded NUL.
    const struct {
        QByteArray version;
        std::string code;
        QString wouldOpen; // relative to the game folder
    } cases[] = {
        {"../XY\n", "../XY", "tables/textdb_../XY.def"},
        {"..\n", "..", "tables/textdb_...def"},
        {".\n", ".", "tables/textdb_..def"},
        {"a\\b\n", "a\\b", "tables/textdb_a\\b.def"},
        {"C:XY\n", "C:XY", "tables/textdb_C:XY.def"},
        {"X\tY\n", "X\tY", "tables/textdb_X\tY.def"},
        {"XY\r", "XY\r", "tables/textdb_XY\r.def"},
        {"X\x7fY\n", "X\x7fY", "tables/textdb_X\x7fY.def"},
        {"X\x81Y\n", "X\x81Y", QString::fromUtf8("tables/textdb_X\u0081Y.def")},
        {QByteArray("X\0Y\n", 4), "X\0Y"s, "tables/textdb_X.def"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version.toStdString());
        const QString dir = makeGame(QString::number(n++), kRequiredTables, c.version);
        // Creates the file the unchecked path would name; in the NUL case that path stops at the
        // NUL, giving textdb_X.def.
        write(dir + "/" + c.wouldOpen, "table");

        GameDirectory game;
        game.check(dir);
        // The code is still reported exactly as read, NUL included, since the std::string literal
        // with s keeps it; only the path is refused.
        EXPECT_EQ(game.languageCode(), c.code);
        // Only the text database counts as missing: carIndex is found and the textDb path stays
        // empty.
        EXPECT_FALSE(game.presence().textDb);
        EXPECT_TRUE(game.presence().carIndex);
        EXPECT_FALSE(game.loadEnabled());
        EXPECT_EQ(game.paths().textDb, "");
    }
}

#ifndef Q_OS_WIN
TEST_F(GameDirectoryCheck, FindsTablesWhateverTheLetterCaseOnDisk)
{
    // Every folder and file spelled in other letter cases; the null version stops makeGame writing
    // a lower-case tables/version.txt beside them.
    const QString dir = makeGame("game",
                                 {"TABLES/CarCyclopedia.DEF", "TABLES/carindex.def", "TABLES/TextDb_xy.def",
                                  "TABLES/Vehicles.bin", "TABLES/MENU.def", "TABLES/Menu/SelectCarManufacturer.MNU"},
                                 QByteArray());
    write(dir + "/TABLES/Version.TXT", "XY\r\n");

    GameDirectory game;
    game.check(dir);
    EXPECT_TRUE(game.loadEnabled());
    // Found paths keep the spelling on disk, joined with '/'.
    EXPECT_EQ(game.versionPath(), dir + "/TABLES/Version.TXT");
    EXPECT_EQ(game.paths().carCyclopedia, dir + "/TABLES/CarCyclopedia.DEF");
    EXPECT_EQ(game.paths().textDb, dir + "/TABLES/TextDb_xy.def");
    EXPECT_EQ(game.paths().manufacturerMenu, dir + "/TABLES/Menu/SelectCarManufacturer.MNU");
    EXPECT_TRUE(GameDirectory::HasTablesFolder(dir + "/"));
}

TEST_F(GameDirectoryCheck, ResolvingPrefersTheExactSpellingAndKeepsMissingPartsAsGiven)
{
    // An exact spelling wins among several; without one, TABLES is taken over Tables; parts not
    // found on disk keep the spelling given, after the last part that was found.
    const struct {
        QStringList onDisk; // folders, or files when ending in ".def"
        QStringList parts;
        QString expected;
    } cases[] = {
        {{"TABLES", "Tables", "tables"}, {"tables", "x.def"}, "tables/x.def"},
        {{"Tables", "TABLES"}, {"tables"}, "TABLES"},
        {{"TABLES"}, {"tables", "menu", "selectcarmanufacturer.mnu"}, "TABLES/menu/selectcarmanufacturer.mnu"},
        {{"TABLES/Menu"}, {"tables", "menu", "selectcarmanufacturer.mnu"}, "TABLES/Menu/selectcarmanufacturer.mnu"},
        {{"TABLES/CARINDEX.DEF"}, {"tables", "carindex.def"}, "TABLES/CARINDEX.DEF"},
        {{}, {"tables", "carindex.def"}, "tables/carindex.def"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString base = m_root.filePath(QString("resolve %1").arg(n++));
        QDir().mkpath(base);
        for (const QString& entry : c.onDisk) {
            // Entries ending in .def become files, all others folders, e.g. TABLES/Menu makes both
            // TABLES and Menu.
            if (entry.endsWith(".def", Qt::CaseInsensitive))
                write(base + "/" + entry, "table");
            else
                QDir().mkpath(base + "/" + entry);
        }
        // The result is base, '/', and the resolved parts joined with '/'.
        EXPECT_EQ(ResolvePathIgnoringCase(base, c.parts), base + "/" + c.expected) << c.parts.join('/').toStdString();
    }
}
#endif

TEST_F(GameDirectoryCheck, TablesFolderIsFoundOnlyAsAFolder)
{
    // makeGame with no files still writes tables/version.txt, which creates the tables folder.
    const QString withFolder = makeGame("folder", {});
    const QString withFile = m_root.filePath("file");
    // A file named tables inside the folder, which must not count as the tables folder.
    write(withFile + "/tables", "not a folder");
    const QString empty = m_root.filePath("empty");
    QDir().mkpath(empty);

    EXPECT_TRUE(GameDirectory::HasTablesFolder(withFolder + kSeparator));
    EXPECT_FALSE(GameDirectory::HasTablesFolder(QDir::toNativeSeparators(withFile) + kSeparator));
    EXPECT_FALSE(GameDirectory::HasTablesFolder(QDir::toNativeSeparators(empty) + kSeparator));
    EXPECT_FALSE(GameDirectory::HasTablesFolder(QString()));
}

TEST_F(GameDirectoryCheck, APathInsideOrBesideTheGameSuggestsTheGameDirectory)
{
    // Again only tables/version.txt; the other folders and files are added below.
    const QString game = makeGame("game", {});
    QDir().mkpath(game + "/tables/menu");
    QDir().mkpath(game + "/models/a/b/c");
    write(game + "/Game.exe", "exe");
    write(game + "/tables/menu/selectcarmanufacturer.mnu", "menu");
    const QString expected = QDir::toNativeSeparators(game) + kSeparator;

    struct Case {
        QString chosen;
        std::optional<QString> suggested;
    };
    // The tables folder, Game.exe beside it, and paths inside tables down to the menu file suggest
    // the game; four levels down in models, the game itself, a missing path and empty text suggest
    // nothing.
    const Case cases[] = {
        {game + "/tables", expected},
        {game + "/Game.exe", expected},
        {game + "/tables/menu", expected},
        {game + "/tables/menu/selectcarmanufacturer.mnu", expected},
        {game + "/models/a/b/c", std::nullopt}, // too far from the game to be a slip
        {game, std::nullopt},                   // the game directory itself
        {game + "/missing", std::nullopt},
        {QString(), std::nullopt},
    };
    for (const Case& c : cases) {
        // Each chosen path is given in native form; the suggestion ends in the separator.
        EXPECT_EQ(GameDirectory::SuggestedGameDir(QDir::toNativeSeparators(c.chosen)), c.suggested)
            << c.chosen.toStdString();
    }
}

TEST(GameDirectory, TableChecksListTheUserFacingPathsInCheckOrder)
{
    // Six paths in check order, written with '/', the language code placed into the text
    // database's name.
    EXPECT_EQ(GameDirectory::RelativeTablePaths("XY"),
              (std::array<QString, kTableCount>{"tables/carcyclopedia.def", "tables/carindex.def",
                                                "tables/textdb_XY.def", "tables/vehicles.bin", "tables/menu.def",
                                                "tables/menu/selectcarmanufacturer.mnu"}));

    // A folder with only version.txt naming AB and an empty carindex.def; an empty file still
    // counts as present.
    QTemporaryDir root;
    QDir().mkpath(root.filePath("tables"));
    QFile version(root.filePath("tables/version.txt"));
    ASSERT_TRUE(version.open(QIODevice::WriteOnly));
    version.write("AB\n");
    version.close();
    QFile carIndex(root.filePath("tables/carindex.def"));
    ASSERT_TRUE(carIndex.open(QIODevice::WriteOnly));
    carIndex.close();

    GameDirectory game;
    // root.path() has no trailing separator.
    game.check(root.path());
    const auto checks = game.tableChecks();
    EXPECT_EQ(checks[1].relativePath, "tables/carindex.def");
    EXPECT_TRUE(checks[1].present);
    // The text database's path is built from AB and reported even though the file is missing.
    EXPECT_EQ(checks[2].relativePath, "tables/textdb_AB.def");
    EXPECT_FALSE(checks[2].present);
    // menu.def is required; the manufacturer menu at index 5 is not.
    EXPECT_TRUE(checks[4].required);
    EXPECT_FALSE(checks[5].required);
}

} // namespace
} // namespace velmaro::game
