/*
 * Packs every file below a folder into a ZIP archive built in memory with libzip, then writes it
 * to the target through QSaveFile. WriteZip lists the files, hidden ones included and symbolic
 * links left out, and sorts their relative paths so that one folder always gives one entry order.
 * PackFiles adds each file to an archive over a growable buffer source, closes the archive to
 * produce the bytes, then reads them back out of that buffer. Every failure goes through
 * WriteFailed, which throws a game::Failure of kind File naming the target. An empty file list
 * gives fixed bytes without calling libzip.
 */
#include "zip_archive.h"

#include "package_texts.h"
#include "zip_handles.h"

#include "game/failure.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

#include <array>
#include <deque>
#include <memory>

namespace velmaro::packages {

namespace {

// The archive of no entry: only the end of its (empty) central directory.
QByteArray EmptyZip()
{
    // The record without a comment is 22 bytes; every field after its four-byte signature stays
    // zero because no entries precede it.
    QByteArray bytes(22, '\0');
    bytes[0] = 'P';
    bytes[1] = 'K';
    bytes[2] = 5;
    bytes[3] = 6;
    return bytes;
}

// Frees a source when its Source owner is destroyed, so the kept buffer is released on every path
// out of PackFiles, thrown failures included.
struct SourceCloser {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceCloser>;

[[noreturn]] void WriteFailed(const QString& target, const QString& why)
{
    throw game::Failure(game::Failure::Kind::File,
                        PackageArchive::tr("the archive %1 cannot be written: %2").arg(target, why));
}

// The bytes of the archive of `files` (relative paths) below `folder`.
QByteArray PackFiles(const QString& folder, const QStringList& files, const QString& target)
{
    if (files.isEmpty())
        return EmptyZip();
    zip_error_t error;
    zip_error_init(&error);
    // An empty buffer source that grows as zip_close writes the archive into it.
    Source buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_error_fini(&error);
    if (!buffer)
        WriteFailed(target, PackageArchive::tr("out of memory"));
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
    if (archive == nullptr)
        WriteFailed(target, PackageArchive::tr("out of memory"));
    zip_source_keep(buffer.get()); // the archive's close frees it once; its bytes are read after
    Archive open(archive);
    // A deque because push_back never moves earlier elements, whose bytes the entry sources point
    // into until zip_close reads them.
    std::deque<QByteArray> contents; // read by zip_close
    for (const QString& name : files) {
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly)) // the system's words follow
            WriteFailed(target,
                        PackageArchive::tr("the file %1 cannot be read: %2").arg(file.fileName(), file.errorString()));
        contents.push_back(file.readAll());
        const QByteArray& content = contents.back();
        // Flag 0: the source does not own the bytes, so `contents` must outlive zip_close.
        zip_source_t* source = zip_source_buffer(archive, content.constData(), content.size(), 0);
        const QByteArray utf8 = name.toUtf8();
        const zip_int64_t index =
            source == nullptr ? -1 : zip_file_add(archive, utf8.constData(), source, ZIP_FL_ENC_UTF_8);
        // A source that zip_file_add refused still belongs to the caller, so it is freed here
        // before throwing.
        if (index < 0) {
            zip_source_free(source);
            WriteFailed(target, PackageArchive::tr("out of memory"));
        }
        // The entry takes the file's modification time on disk, in whole seconds.
        const qint64 modified = QFileInfo(file).lastModified().toSecsSinceEpoch();
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), static_cast<time_t>(modified), 0);
    }
    // zip_close reads every entry's bytes and writes the whole archive into `buffer`; the archive
    // is freed only on success, so release follows it.
    if (zip_close(open.get()) != 0)
        WriteFailed(target, PackageArchive::tr("out of memory"));
    (void)open.release();

    QByteArray bytes;
    // The buffer is reopened to read the finished archive, 64 KiB at a time, until a read returns
    // zero or less.
    if (zip_source_open(buffer.get()) != 0)
        WriteFailed(target, PackageArchive::tr("out of memory"));
    std::array<char, 64 * 1024> chunk{};
    for (zip_int64_t read = 0; (read = zip_source_read(buffer.get(), chunk.data(), chunk.size())) > 0;)
        bytes.append(chunk.data(), static_cast<qsizetype>(read));
    zip_source_close(buffer.get());
    return bytes;
}

} // namespace

void WriteZip(const QString& folder, const QString& target)
{
    QStringList files;
    // Subdirectories are walked, and relativeFilePath turns "folder/sub/a.txt" into "sub/a.txt"
    // for the entry name.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    const QDir root(folder);
    while (it.hasNext())
        files.append(root.relativeFilePath(it.next()));
    files.sort();
    const QByteArray bytes = PackFiles(folder, files, target);
    QSaveFile out(target);
    // QSaveFile writes to a temporary file and commit puts it in place, so the target is never
    // left half written; a short write counts as a failure.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        WriteFailed(target, out.errorString()); // the system's words
}

} // namespace velmaro::packages
