#include "zip_archive.h"

#include "car_package.h"
#include "package_texts.h"
#include "zip_handles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <zip.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace velmaro::packages {

namespace {

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

// The type bits of a Unix file mode, kept in the upper half of an entry's external attributes.
constexpr std::uint32_t kUnixTypeMask = 0170000;
constexpr std::uint32_t kUnixSymbolicLink = 0120000;
constexpr std::uint32_t kUnixRegularFile = 0100000;
constexpr std::uint32_t kUnixDirectory = 0040000;

struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

// "1 GiB", "512 MiB" or "1000 bytes".
QString SizeText(std::uint64_t bytes)
{
    if (bytes % kGiB == 0)
        return PackageArchive::tr("%1 GiB").arg(bytes / kGiB);
    if (bytes % kMiB == 0)
        return PackageArchive::tr("%1 MiB").arg(bytes / kMiB);
    if (bytes % 1024 == 0)
        return PackageArchive::tr("%1 KiB").arg(bytes / 1024);
    return PackageArchive::tr("%1 bytes").arg(bytes);
}

// Why a name cannot be a file's in the unpacked folder; nothing when it can.
enum class NameFault { None, LeadsOut, NotAFileName };

bool IsReservedOnWindows(const QString& part)
{
    // Windows opens a device, not a file, for these names, whatever follows after a dot.
    static const QStringList kDevices = {
        QStringLiteral("CON"),  QStringLiteral("PRN"),  QStringLiteral("AUX"),  QStringLiteral("NUL"),
        QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"), QStringLiteral("COM4"),
        QStringLiteral("COM5"), QStringLiteral("COM6"), QStringLiteral("COM7"), QStringLiteral("COM8"),
        QStringLiteral("COM9"), QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3"),
        QStringLiteral("LPT4"), QStringLiteral("LPT5"), QStringLiteral("LPT6"), QStringLiteral("LPT7"),
        QStringLiteral("LPT8"), QStringLiteral("LPT9")};
    const QString stem = part.section(QLatin1Char('.'), 0, 0).trimmed();
    return kDevices.contains(stem, Qt::CaseInsensitive);
}

// `path`: an entry's name with "/" between its parts and no "/" at its end.
NameFault CheckName(const QString& path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')))
        return NameFault::LeadsOut;
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter())
        return NameFault::LeadsOut; // a drive: "C:x" and "C:/x"
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.contains(QStringLiteral("..")))
        return NameFault::LeadsOut;
    for (const QString& part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part.endsWith(QLatin1Char('.'))
            || part.endsWith(QLatin1Char(' ')) || IsReservedOnWindows(part))
            return NameFault::NotAFileName;
        const bool refused = std::any_of(part.begin(), part.end(), [](QChar c) {
            return c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("<>:\"|?*").contains(c);
        });
        if (refused)
            return NameFault::NotAFileName;
    }
    return NameFault::None;
}

// One entry, as checked before anything is unpacked.
struct Checked {
    zip_uint64_t index = 0;
    QString name;        // as the archive gives it, for messages
    QString path;        // with "/" between the parts, none at the end
    bool folder = false; // a folder entry ("name/")
    std::uint64_t size = 0;
};

class Unpacker {
public:
    Unpacker(const QString& shownAs, const QString& folder, const ArchiveLimits& limits)
        : m_shownAs(shownAs)
        , m_folder(folder)
        , m_limits(limits)
    {}

    // Opens the archive, checking that each entry's local header agrees with the table of contents.
    // With that check libzip refuses two entries of one name as a disagreement: the archive is
    // opened again without it, so that check() can name the entries.
    void open(std::span<const std::uint8_t> data)
    {
        // libzip takes an empty file for an empty archive, as it would create one.
        if (data.empty())
            throw PackageError(PackageArchive::tr("the archive %1 is not a zip archive").arg(m_shownAs));
        int code = ZIP_ER_OK;
        m_archive = openArchive(data, ZIP_RDONLY | ZIP_CHECKCONS, code);
        if (m_archive)
            return;
        if (code == ZIP_ER_INCONS || code == ZIP_ER_EXISTS) {
            m_archive = openArchive(data, ZIP_RDONLY, code);
            if (m_archive) {
                check();
                throw PackageError(damaged());
            }
        }
        // An archive cut off before its table of contents looks like none at all; its first
        // entry's header tells what it was.
        const bool startsAsZip = data.size() >= 4 && data[0] == 'P' && data[1] == 'K' && data[2] == 3 && data[3] == 4;
        if (code == ZIP_ER_NOZIP && !startsAsZip)
            throw PackageError(PackageArchive::tr("the archive %1 is not a zip archive").arg(m_shownAs));
        throw PackageError(damaged());
    }

    void check()
    {
        const zip_int64_t count = zip_get_num_entries(m_archive.get(), 0);
        if (count < 0)
            throw PackageError(damaged());
        if (static_cast<std::uint64_t>(count) > m_limits.maxEntries)
            throw PackageError(PackageArchive::tr("the archive %1 holds more than %n entries", nullptr,
                                                  static_cast<int>(m_limits.maxEntries))
                                   .arg(m_shownAs));
        std::uint64_t total = 0;
        for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
            Checked entry = checkEntry(index);
            total += entry.size;
            if (total > m_limits.maxTotalSize)
                throw PackageError(tooLarge(entry.name));
            m_entries.push_back(std::move(entry));
        }
    }

    void unpack()
    {
        std::uint64_t total = 0;
        for (const Checked& entry : m_entries) {
            const QString target = m_folder + QLatin1Char('/') + entry.path;
            if (entry.folder) {
                if (!QDir().mkpath(target))
                    throw PackageError(notUnpacked(entry.name, PackageArchive::tr("the folder cannot be made")));
                continue;
            }
            if (!QDir().mkpath(QFileInfo(target).path()))
                throw PackageError(notUnpacked(entry.name, PackageArchive::tr("the folder cannot be made")));
            total += unpackFile(entry, target, total);
        }
    }

private:
    static Archive openArchive(std::span<const std::uint8_t> data, int flags, int& code)
    {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(data.data(), data.size(), 0, &error);
        zip_t* archive = source == nullptr ? nullptr : zip_open_from_source(source, flags, &error);
        code = zip_error_code_zip(&error);
        zip_error_fini(&error);
        if (archive == nullptr && source != nullptr)
            zip_source_free(source);
        return Archive(archive);
    }

    QString damaged() const
    {
        return PackageArchive::tr("the archive %1 cannot be read: it is damaged or cut off").arg(m_shownAs);
    }

    QString tooLarge(const QString& entry) const
    {
        return PackageArchive::tr("the archive %1 unpacks to more than %2; the entry %3 goes beyond")
            .arg(m_shownAs, SizeText(m_limits.maxTotalSize), Quoted(entry));
    }

    QString refused(const QString& entry, const QString& why) const
    {
        //: %1 is an entry's name in quotes, %2 the archive, %3 why: "it is a symbolic link".
        return PackageArchive::tr("the entry %1 of the archive %2 is refused: %3").arg(Quoted(entry), m_shownAs, why);
    }

    QString notUnpacked(const QString& entry, const QString& why) const
    {
        return PackageArchive::tr("the entry %1 of the archive %2 cannot be unpacked: %3")
            .arg(Quoted(entry), m_shownAs, why);
    }

    Checked checkEntry(zip_uint64_t index)
    {
        zip_t* archive = m_archive.get();
        zip_stat_t stat;
        zip_stat_init(&stat);
        const char* rawName = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
        if (rawName == nullptr || zip_stat_index(archive, index, 0, &stat) != 0)
            throw PackageError(damaged());
        Checked entry;
        entry.index = index;
        entry.name = QString::fromUtf8(rawName);
        // Windows takes a backslash for a folder separator: so does the check.
        QString path = entry.name;
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        entry.folder = path.endsWith(QLatin1Char('/'));
        if (entry.folder)
            path.chop(1);
        entry.path = path;

        switch (CheckName(path)) {
        case NameFault::None: break;
        case NameFault::LeadsOut:
            throw PackageError(refused(entry.name, PackageArchive::tr("its name leads out of the package's folder")));
        case NameFault::NotAFileName:
            throw PackageError(refused(entry.name, PackageArchive::tr("its name cannot be a file's name on Windows")));
        }
        checkType(entry);
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE)
            throw PackageError(refused(entry.name, PackageArchive::tr("it is encrypted")));
        if ((stat.valid & ZIP_STAT_COMP_METHOD) == 0
            || (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE))
            throw PackageError(
                refused(entry.name, PackageArchive::tr("it is packed with a method other than deflate")));
        if ((stat.valid & ZIP_STAT_SIZE) == 0 || (stat.valid & ZIP_STAT_COMP_SIZE) == 0)
            throw PackageError(damaged());
        if (entry.folder && stat.size != 0)
            throw PackageError(refused(entry.name, PackageArchive::tr("it is a folder with content")));
        entry.size = stat.size;
        if (entry.size > m_limits.maxTotalSize)
            throw PackageError(tooLarge(entry.name));
        // Divided, not multiplied: a declared packed size may be anything up to 2^64 - 1.
        if (entry.size > m_limits.ratioFreeSize && entry.size / m_limits.maxRatio > stat.comp_size)
            throw PackageError(ratioBeyond(entry.name));
        checkUnique(entry);
        return entry;
    }

    QString ratioBeyond(const QString& entry) const
    {
        return refused(entry,
                       PackageArchive::tr("it unpacks to more than %1 times its packed size, as a zip bomb does")
                           .arg(m_limits.maxRatio));
    }

    // Only files and folders: a link could point anywhere once unpacked.
    void checkType(const Checked& entry) const
    {
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(m_archive.get(), entry.index, 0, &system, &attributes) != 0)
            throw PackageError(damaged());
        if (system != ZIP_OPSYS_UNIX && system != ZIP_OPSYS_OS_X)
            return;
        const std::uint32_t type = (attributes >> 16) & kUnixTypeMask;
        if (type == kUnixSymbolicLink)
            throw PackageError(refused(entry.name, PackageArchive::tr("it is a symbolic link")));
        if (type != 0 && type != kUnixRegularFile && type != kUnixDirectory)
            throw PackageError(refused(entry.name, PackageArchive::tr("it is neither a file nor a folder")));
    }

    // No two entries may become one file or folder on a disk that ignores letter case, no file may
    // stand where another entry needs a folder, and a folder is spelled alike by every entry in it.
    void checkUnique(const Checked& entry)
    {
        const auto clash = [&](const QString& other) {
            return PackageError(
                refused(entry.name,
                        PackageArchive::tr("the entry %1 has the same name (letter case aside)").arg(Quoted(other))));
        };
        const QString key = entry.path.toCaseFolded();
        if (const auto file = m_files.constFind(key); file != m_files.cend())
            throw clash(*file);
        if (const auto folder = m_folders.constFind(key); folder != m_folders.cend()) {
            if (!entry.folder || folder->named || folder->path != entry.path)
                throw clash(folder->entry);
        }
        for (qsizetype slash = key.indexOf(QLatin1Char('/')); slash >= 0;
             slash = key.indexOf(QLatin1Char('/'), slash + 1)) {
            const QString parent = key.left(slash);
            if (const auto file = m_files.constFind(parent); file != m_files.cend())
                throw clash(*file);
            const auto folder = m_folders.constFind(parent);
            if (folder == m_folders.cend())
                m_folders.insert(parent, {entry.path.left(slash), entry.name, false});
            else if (folder->path != entry.path.left(slash))
                throw clash(folder->entry);
        }
        if (entry.folder)
            m_folders.insert(key, {entry.path, entry.name, true});
        else
            m_files.insert(key, entry.name);
    }

    // Inflates one entry into `target`, stopping at its declared size and at the limits. Returns
    // the bytes written.
    std::uint64_t unpackFile(const Checked& entry, const QString& target, std::uint64_t before)
    {
        Entry file(zip_fopen_index(m_archive.get(), entry.index, 0));
        if (!file)
            throw PackageError(refused(entry.name, PackageArchive::tr("it is damaged")));
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) // the system's words follow
            throw PackageError(notUnpacked(entry.name, out.errorString()));
        std::array<char, 64 * 1024> buffer{};
        std::uint64_t written = 0;
        for (;;) {
            const zip_int64_t read = zip_fread(file.get(), buffer.data(), buffer.size());
            if (read < 0)
                throw PackageError(refused(entry.name, PackageArchive::tr("it is damaged")));
            if (read == 0)
                break;
            written += static_cast<std::uint64_t>(read);
            if (written > entry.size)
                throw PackageError(
                    refused(entry.name, PackageArchive::tr("it unpacks to more bytes than it declares")));
            if (before + written > m_limits.maxTotalSize)
                throw PackageError(tooLarge(entry.name));
            if (out.write(buffer.data(), read) != read)
                throw PackageError(notUnpacked(entry.name, out.errorString()));
        }
        if (written != entry.size)
            throw PackageError(refused(entry.name, PackageArchive::tr("it is damaged")));
        if (!out.flush())
            throw PackageError(notUnpacked(entry.name, out.errorString()));
        return written;
    }

    QString m_shownAs;
    QString m_folder;
    ArchiveLimits m_limits;
    Archive m_archive;
    std::vector<Checked> m_entries;
    // A folder that an entry names ("maps/") or that a file's path implies.
    struct Folder {
        QString path;  // as spelled
        QString entry; // the entry that brought it
        bool named = false;
    };
    // By their case-folded paths: the files' entries, and the folders.
    QHash<QString, QString> m_files;
    QHash<QString, Folder> m_folders;
};

} // namespace

void UnpackZip(std::span<const std::uint8_t> data, const QString& shownAs, const QString& folder,
               const ArchiveLimits& limits)
{
    Unpacker unpacker(shownAs, folder, limits);
    unpacker.open(data);
    unpacker.check();
    unpacker.unpack();
}

} // namespace velmaro::packages
