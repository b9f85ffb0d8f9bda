/*
 * Decides why a folder the player gave cannot be loaded as the game directory, and turns that
 * finding into a translated sentence. FindFolderProblem reads the state that a GameDirectory check
 * already left behind: whether loading is enabled, the game directory, the table checks and the
 * version path. It picks one Kind, testing from the most basic fault to the most specific.
 * FolderProblem::describe then picks a wording: DescribeInField for the sentence under the folder
 * field, DescribeByPath for a line that names the folder itself. The directory is not checked
 * again here, so it must already have been checked for the same folder.
 */
#include "folder_problem.h"

#include "operations/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velmaro::session {

namespace {

// The texts' context for the translators (lupdate reads `FolderProblemTexts::tr`).
class FolderProblemTexts {
    // The macro gets the context FolderProblem, so tr() looks its translations up under that name
    // rather than under FolderProblemTexts.
    Q_DECLARE_TR_FUNCTIONS(FolderProblem)
};

// The field already shows the folder, so only the game directory and the missing tables are filled
// in. The table list is joined with ", ", for example "tables/a.def, tables/b.def".
QString DescribeInField(const FolderProblem& problem)
{
    using Kind = FolderProblem::Kind;
    switch (problem.kind) {
    case Kind::Missing: return FolderProblemTexts::tr("This folder does not exist.");
    case Kind::PartOfGame:
        return FolderProblemTexts::tr(
                   "This is not the game directory but a part of it. The game directory is %1: choose that folder.")
            .arg(problem.gameDir);
    case Kind::NoTablesFolder:
        return FolderProblemTexts::tr("This folder has no \"tables\" folder: it is not Mafia's game directory.");
    case Kind::NoVersion:
        return FolderProblemTexts::tr("tables/version.txt is missing or cannot be read: it names the game's language, "
                                      "without which Velmaro cannot find the text database.");
    case Kind::TablesMissing:
        return FolderProblemTexts::tr("These tables are missing, so the files cannot be loaded: %1.")
            .arg(problem.missingTables.join(QLatin1String(", ")));
    }
    // Reached only when kind holds a value outside the enumerators; the text is then empty.
    return {};
}

// Wording for a line of its own, so the folder and the game directory are named by path.
QString DescribeByPath(const FolderProblem& problem)
{
    using Kind = FolderProblem::Kind;
    switch (problem.kind) {
    case Kind::Missing: return FolderProblemTexts::tr("%1 does not exist").arg(problem.folder);
    case Kind::PartOfGame:
        return FolderProblemTexts::tr("%1 is not the game directory but a part of it; the game directory is %2")
            .arg(problem.folder, problem.gameDir);
    case Kind::NoVersion:
        return FolderProblemTexts::tr("%1 holds no tables/version.txt, so the tables cannot be loaded")
            .arg(problem.gameDir);
    case Kind::NoTablesFolder:
    case Kind::TablesMissing: {
        // The first table the load would miss, as a failed load names it.
        const QString first = problem.missingTables.value(0);
        // section('/', -1) keeps the file name, so "tables/carindex.def" becomes "carindex.def".
        // That is the name a failed load's message is worded for, and a second line then names the
        // full relative path and the game directory.
        return operations::LoadErrorMessage(first.section(QLatin1Char('/'), -1)).text + QLatin1Char('\n')
            + FolderProblemTexts::tr("%1 is missing in %2").arg(first, problem.gameDir);
    }
    }
    return {};
}

} // namespace

QString FolderProblem::describe(Naming naming) const
{
    // ThisFolder picks the field wording; any other Naming picks the path wording.
    return naming == Naming::ThisFolder ? DescribeInField(*this) : DescribeByPath(*this);
}

std::optional<FolderProblem> FindFolderProblem(const game::GameDirectory& directory, const QString& given)
{
    // Nothing to report when nothing was given, or when the check already enabled loading.
    if (given.isEmpty() || directory.loadEnabled())
        return std::nullopt;
    FolderProblem problem;
    // The check put a separator after the name, also after the name of a file.
    const QString chosen = QDir::cleanPath(QDir::fromNativeSeparators(given));
    // The folder is reported absolute, in the system's separators, whatever form the player typed.
    problem.folder = QDir::toNativeSeparators(QDir(chosen).absolutePath());
    // By default this is the directory the check found; only PartOfGame replaces it below.
    problem.gameDir = directory.gameDir();
    // Required tables that are absent are collected for every kind, in the check's order, though
    // only some wordings use them.
    for (const game::TableCheck& table : directory.tableChecks()) {
        if (table.required && !table.present)
            problem.missingTables.append(table.relativePath);
    }
    // The order matters: existence first, then whether the folder lies inside a game directory,
    // then the tables folder, and only then the version file.
    if (!QFileInfo::exists(chosen)) {
        problem.kind = FolderProblem::Kind::Missing;
    } else if (const std::optional<QString> suggested = game::GameDirectory::SuggestedGameDir(chosen)) {
        problem.kind = FolderProblem::Kind::PartOfGame;
        problem.gameDir = *suggested;
    } else if (!game::GameDirectory::HasTablesFolder(given)) {
        problem.kind = FolderProblem::Kind::NoTablesFolder;
    } else {
        // tables/version.txt is looked up under the game directory without regard to letter case.
        const QString version = game::ResolvePathIgnoringCase(
            directory.gameDir(), {QStringLiteral("tables"), QStringLiteral("version.txt")});
        // The version counts as read only when that file exists and is the very path the directory
        // recorded as its version. Any other result gives NoVersion.
        const bool versionRead = QFileInfo(version).isFile() && directory.versionPath() == version;
        problem.kind = versionRead ? FolderProblem::Kind::TablesMissing : FolderProblem::Kind::NoVersion;
    }
    return problem;
}

} // namespace velmaro::session
