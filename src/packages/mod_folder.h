#pragma once
// A stranger's folder (a car mod, an unpacked archive, another game's folder) read without
// trusting it: each folder is listed once, a file is found by a name its folder lists whatever
// the letter case, and links are left out, so that nothing found leads out of it.

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmaro::packages {

// A folder of the mod, listed once: its files by their lower-case names.
class ModFolder {
public:
    ModFolder() = default;
    // `relative`: the folder below the mod's root, "/" between its parts.
    ModFolder(const QString& root, const QString& relative);

    // The folder below the mod's root: "models", "Harrow/MODELS".
    const QString& relativeName() const { return m_relative; }
    const QStringList& files() const { return m_files; }

    // The file's name as on disk, whatever the letter case of `name`; nothing when there is none.
    std::optional<QString> find(const QString& name) const;

    QString relative(const QString& file) const { return m_relative + QLatin1Char('/') + file; }
    QString path(const QString& file) const { return m_path + QLatin1Char('/') + file; }
    // The folder's own path; empty for a folder the mod does not have.
    const QString& location() const { return m_path; }

private:
    QString m_relative;
    QString m_path;
    QStringList m_files;
    QHash<QString, QString> m_byLowerName;
};

// The folder of `parent` called `name` whatever its letter case, not a link; empty when none.
QString SubfolderIgnoringCase(const QString& parent, const QString& name);

// The folder below `root` that holds the folder `wanted` (any letter case): "" for the top, or
// its one top folder (the folder of Apple's file attributes that macOS zips beside it does not
// count). Nothing when neither has.
std::optional<QString> ModTop(const QString& root, const QString& wanted);

} // namespace velmaro::packages
