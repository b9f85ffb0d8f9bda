/*
 * Stores the code page chosen by hand for each game folder as an INI array of folder and number
 * pairs, and opens the user's INI settings. Each store reads the whole array, removes any entry
 * whose folder matches, appends the new choice if there is one, and rewrites the array. Folders
 * are compared through FolderKey, ignoring letter case only on Windows. Lookups read the same
 * array and return the first match.
 */
#include "app/window/user_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <utility>
#include <vector>

namespace velmaro::app {

namespace {

// [tables] codePages\N\folder and codePages\N\codePage: one entry per folder with a choice.
constexpr char kCodePagesGroup[] = "tables";
constexpr char kCodePagesArray[] = "codePages";
constexpr char kFolderKey[] = "folder";
constexpr char kCodePageKey[] = "codePage";

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

// Resolves links for a folder that exists. For a folder that is gone it falls back to the
// absolute, cleaned path, so both spellings of a path give the same key.
QString FolderKey(const QString& gameDir)
{
    const QFileInfo folder(gameDir);
    // An existing folder by its real path; one gone by its path as written, made absolute and clean.
    const QString canonical = folder.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(folder.absoluteFilePath()) : canonical;
}

using Choices = std::vector<std::pair<QString, int>>;

Choices ReadChoices(QSettings& settings)
{
    Choices choices;
    settings.beginGroup(QLatin1String(kCodePagesGroup));
    const int count = settings.beginReadArray(QLatin1String(kCodePagesArray));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        // An entry lacking a key reads as an empty folder or as number 0.
        choices.emplace_back(settings.value(QLatin1String(kFolderKey)).toString(),
                             settings.value(QLatin1String(kCodePageKey)).toInt());
    }
    settings.endArray();
    settings.endGroup();
    return choices;
}

void WriteChoices(QSettings& settings, const Choices& choices)
{
    settings.beginGroup(QLatin1String(kCodePagesGroup));
    // Removing the old array first clears entries beyond the new count, which would otherwise stay
    // behind when the list shrinks.
    settings.remove(QLatin1String(kCodePagesArray));
    settings.beginWriteArray(QLatin1String(kCodePagesArray), static_cast<int>(choices.size()));
    for (std::size_t i = 0; i < choices.size(); ++i) {
        settings.setArrayIndex(static_cast<int>(i));
        settings.setValue(QLatin1String(kFolderKey), choices[i].first);
        settings.setValue(QLatin1String(kCodePageKey), choices[i].second);
    }
    settings.endArray();
    settings.endGroup();
}

} // namespace

void UseIniSettings()
{
    // This affects only QSettings objects constructed without an explicit format.
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

std::unique_ptr<QSettings> OpenUserSettings()
{
    // Format and scope are given explicitly, so this file does not depend on UseIniSettings having
    // run.
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Velmaro"),
                                       QStringLiteral("Velmaro"));
}

std::optional<formats::CodePage> StoredCodePageChoice(QSettings& settings, const QString& gameDir)
{
    // An empty game folder never has a choice, and no settings are read.
    if (gameDir.isEmpty())
        return std::nullopt;
    const QString folder = FolderKey(gameDir);
    for (const auto& [storedFolder, number] : ReadChoices(settings)) {
        if (storedFolder.compare(folder, kPathCase) == 0)
            return formats::CodePageOfNumber(number);
    }
    return std::nullopt;
}

void StoreCodePageChoice(QSettings& settings, const QString& gameDir, std::optional<formats::CodePage> choice)
{
    if (gameDir.isEmpty())
        return;
    const QString folder = FolderKey(gameDir);
    Choices choices = ReadChoices(settings);
    // Every entry for the folder is removed, including duplicates, before at most one is appended.
    std::erase_if(choices, [&folder](const auto& entry) { return entry.first.compare(folder, kPathCase) == 0; });
    // A choice of none leaves the folder out entirely.
    if (choice)
        choices.emplace_back(folder, formats::Number(*choice));
    WriteChoices(settings, choices);
}

} // namespace velmaro::app
