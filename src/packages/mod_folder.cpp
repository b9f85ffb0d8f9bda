/*
 * Lists a mod's folders once each, excluding links and including hidden entries, and finds names
 * in them regardless of letter case.
 */
#include "mod_folder.h"

#include <QDir>

#include <algorithm>

namespace velmaro::packages {

ModFolder::ModFolder(const QString& root, const QString& relative)
    : m_relative(relative)
    , m_path(root + QLatin1Char('/') + relative)
{
    m_files = QDir(m_path).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QString& file : m_files)
        m_byLowerName.insert(file.toLower(), file);
}

std::optional<QString> ModFolder::find(const QString& name) const
{
    const auto found = m_byLowerName.constFind(name.toLower());
    if (found == m_byLowerName.constEnd())
        return std::nullopt;
    return *found;
}

QString SubfolderIgnoringCase(const QString& parent, const QString& name)
{
    const QStringList folders =
        QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    const auto found = std::find_if(folders.begin(), folders.end(), [&](const QString& folder) {
        return folder.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == folders.end() ? QString() : *found;
}

std::optional<QString> ModTop(const QString& root, const QString& wanted)
{
    // An empty string means the root itself holds `wanted`.
    if (!SubfolderIgnoringCase(root, wanted).isEmpty())
        return QString();
    QStringList folders =
        QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    // Only a folder named "__MACOSX" in exactly that case is ignored. Beside it, a lone "Harrow"
    // folder that holds `wanted` yields "Harrow".
    folders.removeAll(QStringLiteral("__MACOSX"));
    if (folders.size() == 1 && !SubfolderIgnoringCase(root + QLatin1Char('/') + folders.front(), wanted).isEmpty())
        return folders.front();
    return std::nullopt;
}

} // namespace velmaro::packages
