#include "game_directory.h"

#include "table_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace velmaro::game {

namespace {

#ifdef Q_OS_WIN
constexpr QChar kSeparator = u'\\';
#else
constexpr QChar kSeparator = u'/';
#endif

const QString kTablesFolder = QStringLiteral("tables");

// version.txt names a language; anything longer than a file name cannot name a text database.
// Reading stops here so that a huge file does not have to be read whole.
constexpr qint64 kFirstLineLimit = 4096;

// The tables in check order, each as folder and file names below the game directory.
std::array<QStringList, kTableCount> TableParts(const QString& textDbFileName)
{
    return {{
        {kTablesFolder, QStringLiteral("carcyclopedia.def")},
        {kTablesFolder, QStringLiteral("carindex.def")},
        {kTablesFolder, textDbFileName},
        {kTablesFolder, QStringLiteral("vehicles.bin")},
        {kTablesFolder, QStringLiteral("menu.def")},
        {kTablesFolder, QStringLiteral("menu"), QStringLiteral("selectcarmanufacturer.mnu")},
    }};
}

constexpr std::size_t kTextDbIndex = 2;
constexpr std::size_t kManufacturerMenuIndex = 5;

QString TextDbFileNameUnchecked(std::string_view languageCode)
{
    // A code of any edition whose code page is not 1252 is plain ASCII.
    return QStringLiteral("textdb_") + FromTableText(languageCode, CodePage::Windows1252) + QStringLiteral(".def");
}

bool FileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

// The bytes before the first LF, without a CR right before it; nothing when the file cannot be
// read. Only a regular file is read: a pipe or device under that name could block or never end.
std::optional<std::string> ReadFirstLine(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = file.read(kFirstLineLimit);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;

    const qsizetype lineFeed = head.indexOf('\n');
    QByteArray line = lineFeed < 0 ? head : head.left(lineFeed);
    if (lineFeed >= 0 && line.endsWith('\r'))
        line.chop(1);
    return line.toStdString();
}

QString WithSeparator(QString dir)
{
#ifdef _WIN32
    // Windows takes '/' as well; the folder is shown and used as Windows writes it, ending in one '\'.
    dir = QDir::toNativeSeparators(dir);
#endif
    if (!dir.isEmpty() && !dir.endsWith(kSeparator))
        dir += kSeparator;
    return dir;
}

} // namespace

std::optional<std::string> ReadLanguageCode(const QString& path)
{
    return ReadFirstLine(path);
}

bool TablePresence::requiredPresent() const
{
    return carCyclopedia && carIndex && textDb && vehicles && menuDef;
}

std::array<bool, kTableCount> TablePresence::inCheckOrder() const
{
    return {carCyclopedia, carIndex, textDb, vehicles, menuDef, manufacturerMenu};
}

std::optional<QString> TextDbFileName(std::string_view languageCode)
{
    if (languageCode == "." || languageCode == "..")
        return std::nullopt;
    for (const char c : languageCode) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F)
            return std::nullopt;
        // The bytes code page 1252 leaves undefined stand for C1 control characters.
        if (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D)
            return std::nullopt;
    }
    return TextDbFileNameUnchecked(languageCode);
}

#ifndef Q_OS_WIN
namespace {

QStringList FolderEntries(const QString& folder)
{
    return QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
}

// The first of `entries` (by name) that is `part` ignoring letter case.
std::optional<QString> MatchIgnoringCase(const QStringList& entries, const QString& part)
{
    std::optional<QString> match;
    for (const QString& entry : entries) {
        if (entry.compare(part, Qt::CaseInsensitive) == 0 && (!match || entry < *match))
            match = entry;
    }
    return match;
}

} // namespace
#endif

QString ResolvePathIgnoringCase(const QString& base, const QStringList& relativeParts)
{
#ifdef Q_OS_WIN
    return WithSeparator(base) + relativeParts.join(kSeparator);
#else
    QString path = WithSeparator(base);
    for (qsizetype i = 0; i < relativeParts.size(); ++i) {
        const QString& part = relativeParts[i];
        if (i > 0)
            path += kSeparator;
        if (QFileInfo::exists(path + part)) {
            path += part;
            continue;
        }
        const std::optional<QString> match = MatchIgnoringCase(FolderEntries(path), part);
        if (!match)
            return path + relativeParts.sliced(i).join(kSeparator);
        path += *match;
    }
    return path;
#endif
}

QStringList ResolveNamesIgnoringCase(const QString& folder, const QStringList& names)
{
    QStringList paths;
#ifdef Q_OS_WIN
    for (const QString& name : names)
        paths.append(ResolvePathIgnoringCase(folder, {name}));
#else
    const QString path = WithSeparator(folder);
    std::optional<QStringList> entries;
    for (const QString& name : names) {
        if (QFileInfo::exists(path + name)) {
            paths.append(path + name);
            continue;
        }
        if (!entries)
            entries = FolderEntries(path);
        paths.append(path + MatchIgnoringCase(*entries, name).value_or(name));
    }
#endif
    return paths;
}

bool GameDirectory::HasTablesFolder(const QString& dir)
{
    // An empty directory would make "tables" relative to wherever the program was started.
    if (dir.isEmpty())
        return false;
    return QFileInfo(ResolvePathIgnoringCase(dir, {kTablesFolder})).isDir();
}

std::optional<QString> GameDirectory::SuggestedGameDir(const QString& chosen)
{
    if (chosen.isEmpty())
        return std::nullopt;
    const QFileInfo info(chosen);
    if (!info.exists() || (info.isDir() && HasTablesFolder(chosen)))
        return std::nullopt;
    QDir folder = info.isDir() ? QDir(info.absoluteFilePath()) : info.absoluteDir();
    // A folder was looked at above; a file's own folder is the first to look at.
    if (info.isDir() && !folder.cdUp())
        return std::nullopt;
    for (int level = 0; level < 3; ++level) {
        if (HasTablesFolder(folder.path()))
            return WithSeparator(QDir::toNativeSeparators(folder.path()));
        if (!folder.cdUp())
            break;
    }
    return std::nullopt;
}

std::array<QString, kTableCount> GameDirectory::RelativeTablePaths(std::string_view languageCode)
{
    std::array<QString, kTableCount> paths;
    const auto parts = TableParts(TextDbFileNameUnchecked(languageCode));
    std::transform(parts.begin(), parts.end(), paths.begin(), [](const QStringList& p) { return p.join(u'/'); });
    return paths;
}

std::array<TableCheck, kTableCount> GameDirectory::tableChecks() const
{
    const auto relativePaths = RelativeTablePaths(m_languageCode);
    const auto present = m_presence.inCheckOrder();
    std::array<TableCheck, kTableCount> checks;
    for (std::size_t i = 0; i < kTableCount; ++i)
        checks[i] = {relativePaths[i], present[i], i != kManufacturerMenuIndex};
    return checks;
}

QString GameDirectory::check(const QString& fieldText)
{
    // The field is filled only from the folder dialog or the registry, so this should not happen;
    // a lone separator would stand for the root of the file system.
    if (fieldText.isEmpty()) {
        m_gameDir.clear();
        m_loadEnabled = false;
        return fieldText;
    }

    const QString dir = WithSeparator(fieldText);
    m_gameDir = dir;

    const QString versionPath = ResolvePathIgnoringCase(dir, {kTablesFolder, QStringLiteral("version.txt")});
    auto languageCode = ReadFirstLine(versionPath);
    if (!languageCode) {
        m_loadEnabled = false;
        return dir;
    }
    m_versionPath = versionPath;
    m_languageCode = std::move(*languageCode);

    // The language code comes from a file and becomes part of a file name: a code that would
    // point anywhere but at a file in the tables folder counts as a missing text database.
    const auto textDbName = TextDbFileName(m_languageCode);
    const auto parts = TableParts(textDbName.value_or(QString()));
    std::array<QString, kTableCount> paths;
    std::array<bool, kTableCount> present{};
    for (std::size_t i = 0; i < kTableCount; ++i) {
        if (i == kTextDbIndex && !textDbName)
            continue;
        paths[i] = ResolvePathIgnoringCase(dir, parts[i]);
        present[i] = FileExists(paths[i]);
    }
    m_presence = {present[0], present[1], present[2], present[3], present[4], present[5]};

    m_loadEnabled = m_presence.requiredPresent();
    if (!m_loadEnabled)
        return dir;

    m_paths.gameDir = m_gameDir;
    m_paths.carCyclopedia = paths[0];
    m_paths.carIndex = paths[1];
    m_paths.textDb = paths[2];
    m_paths.vehicles = paths[3];
    m_paths.menuDef = paths[4];
    // The last menu file found stays until a directory that has one passes the check.
    if (m_presence.manufacturerMenu)
        m_paths.manufacturerMenu = paths[kManufacturerMenuIndex];
    return dir;
}

} // namespace velmaro::game
