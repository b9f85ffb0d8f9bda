/*
 * Implements the crash-safe file steps declared in files.h: writing a temporary file and renaming
 * it over the target, renaming over or beside a file, hard-linking, and flushing a folder. Each
 * failing step fills FileFailure with the step and the system's message, taken from GetLastError
 * or errno straight after the failing call, and english() renders it. On POSIX a folder is flushed
 * by fsync on a descriptor opened for it. On Windows the moves are written through and FlushFolder
 * only returns true. A caller that passes FolderFlush::Later must call FlushFolder on the folder
 * afterwards.
 */
#include "files.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include "windows_api.h"
// windows.h names ReplaceFileW so; Velmaro's own ReplaceFile is meant.
#undef ReplaceFile
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmaro::platform {

// The suffix is appended to the whole file name: "a/b.dat" becomes "a/b.dat.velmaro-new", its
// extension kept.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target)
{
    std::filesystem::path temporary = target;
    temporary += std::string(kTemporarySuffix);
    return temporary;
}

std::string FileFailure::english() const
{
    // Starts with the Rename text, so Step::Rename needs no text of its own.
    const char* what = "cannot rename the file";
    switch (step) {
    case Step::CreateNew: what = "cannot create the new file"; break;
    case Step::KeepPermissions: what = "cannot give the new file the permissions of the old one"; break;
    case Step::WriteNew: what = "cannot write the new file"; break;
    case Step::FlushNew: what = "cannot flush the new file to the disk"; break;
    case Step::CloseNew: what = "cannot close the new file"; break;
    case Step::PutInPlace: what = "cannot put the new file in place"; break;
    case Step::FlushFolder: what = "cannot flush the folder to the disk"; break;
    case Step::Rename: break;
    }
    return std::string(what) + ": " + system;
}

#ifdef _WIN32

namespace {

FileFailure LastError(FileFailure::Step step)
{
    // GetLastError is read straight away, before any other call can change it.
    return {step, std::system_category().message(static_cast<int>(GetLastError()))};
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> data, FileFailure& failure,
                         FolderFlush)
{
    const std::filesystem::path temporary = TemporaryPathFor(path);
    HANDLE file =
        CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        failure = LastError(FileFailure::Step::CreateNew);
        return false;
    }
    bool ok = true;
    std::size_t written = 0;
    while (ok && written < data.size()) {
        DWORD chunk = 0;
        // WriteFile takes a DWORD length, so at most 1 GiB goes per call: 3 GiB takes three calls.
        const auto wanted = static_cast<DWORD>(std::min<std::size_t>(data.size() - written, 1U << 30));
        ok = WriteFile(file, data.data() + written, wanted, &chunk, nullptr) != 0;
        written += chunk;
    }
    if (!ok)
        failure = LastError(FileFailure::Step::WriteNew);
    if (ok && FlushFileBuffers(file) == 0) {
        failure = LastError(FileFailure::Step::FlushNew);
        ok = false;
    }
    // The handle is closed on every path, before the move or the removal.
    CloseHandle(file);
    // MOVEFILE_WRITE_THROUGH returns only once the move is on disk, which stands in for the folder
    // flush that the FolderFlush argument asks for elsewhere.
    if (ok && MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        failure = LastError(FileFailure::Step::PutInPlace);
        ok = false;
    }
    if (!ok)
        DeleteFileW(temporary.c_str());
    return ok;
}

bool ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to, FileFailure& failure, FolderFlush)
{
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        failure = LastError(FileFailure::Step::Rename);
        return false;
    }
    return true;
}

RenameResult RenameFile(const std::filesystem::path& from, const std::filesystem::path& to, FileFailure& failure)
{
    // Without MOVEFILE_REPLACE_EXISTING an existing target is refused.
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != 0)
        return RenameResult::Renamed;
    // Saved once, so the two comparisons and the message all see one error.
    const DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return RenameResult::TargetExists;
    failure = {FileFailure::Step::Rename, std::system_category().message(static_cast<int>(error))};
    return RenameResult::Failed;
}

bool LinkFile(const std::filesystem::path&, const std::filesystem::path&, FolderFlush)
{
    return false; // the caller copies
}

bool FlushFolder(const std::filesystem::path&)
{
    return true; // see files.h: each step is written through
}

#else

namespace {

FileFailure Errno(FileFailure::Step step)
{
    // strerror must read errno before any later call changes it.
    return {step, std::strerror(errno)};
}

bool SyncFolder(const std::filesystem::path& folder)
{
    // O_DIRECTORY makes the open fail for anything but a folder.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    const bool synced = ::fsync(dir) == 0;
    const int error = errno;
    ::close(dir);
    // errno is restored after close, so the caller's Errno() reports the fsync failure.
    errno = error;
    return synced;
}

// A rename must reach the disk too, or a power cut could bring the old file back.
bool SyncFolderOf(const std::filesystem::path& path)
{
    // A bare name such as "game.cfg" has no parent, so its folder is the current one, ".".
    return SyncFolder(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
}

} // namespace

bool FlushFolder(const std::filesystem::path& folder)
{
    return SyncFolder(folder);
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> data, FileFailure& failure,
                         FolderFlush folderFlush)
{
    const std::filesystem::path temporary = TemporaryPathFor(path);
    struct stat existing {};
    // The target is checked before the temporary file exists; without a target the new file gets
    // 0666 less the umask.
    const bool targetExists = ::stat(path.c_str(), &existing) == 0;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        failure = Errno(FileFailure::Step::CreateNew);
        return false;
    }
    // fchmod ignores the umask, so the old permissions and setuid, setgid and sticky bits carry
    // over; & 07777 drops the file-type bits.
    bool ok = !targetExists || ::fchmod(fd, existing.st_mode & 07777) == 0;
    if (!ok)
        failure = Errno(FileFailure::Step::KeepPermissions);
    std::size_t written = 0;
    while (ok && written < data.size()) {
        const ssize_t chunk = ::write(fd, data.data() + written, data.size() - written);
        // An interrupted write is retried; a write of zero bytes counts as a failure so the loop
        // cannot spin.
        if (chunk < 0 && errno == EINTR)
            continue;
        if (chunk <= 0) {
            failure = Errno(FileFailure::Step::WriteNew);
            ok = false;
        } else {
            written += static_cast<std::size_t>(chunk);
        }
    }
    if (ok && ::fsync(fd) != 0) {
        failure = Errno(FileFailure::Step::FlushNew);
        ok = false;
    }
    // close always runs, but its failure is reported only when no earlier step failed, so
    // `failure` keeps the first cause.
    if (::close(fd) != 0 && ok) {
        failure = Errno(FileFailure::Step::CloseNew);
        ok = false;
    }
    // rename replaces the target in one step: a reader sees either the old file or the new one.
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = Errno(FileFailure::Step::PutInPlace);
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // Only reached once the new content is in place, so a false return here leaves the target
    // already replaced.
    if (folderFlush == FolderFlush::Now && !SyncFolderOf(path)) {
        failure = Errno(FileFailure::Step::FlushFolder);
        return false;
    }
    return true;
}

bool ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to, FileFailure& failure,
                 FolderFlush folderFlush)
{
    if (::rename(from.c_str(), to.c_str()) != 0) {
        failure = Errno(FileFailure::Step::Rename);
        return false;
    }
    // rename() leaves both names when they are links to one file (a safety copy made by LinkFile
    // of a file not replaced yet): `from` goes, as it would have.
    struct stat source {};
    struct stat target {};
    // lstat does not follow links; if either call fails, nothing is removed and the rename stands
    // as a success.
    if (::lstat(from.c_str(), &source) == 0 && ::lstat(to.c_str(), &target) == 0 && source.st_dev == target.st_dev
        && source.st_ino == target.st_ino && ::unlink(from.c_str()) != 0) {
        failure = Errno(FileFailure::Step::Rename);
        return false;
    }
    if (folderFlush == FolderFlush::Now && !SyncFolderOf(to)) {
        failure = Errno(FileFailure::Step::FlushFolder);
        return false;
    }
    return true;
}

RenameResult RenameFile(const std::filesystem::path& from, const std::filesystem::path& to, FileFailure& failure)
{
    // RENAME_NOREPLACE makes the kernel refuse an existing `to` with EEXIST inside the rename
    // itself.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return RenameResult::Renamed;
    if (errno == EEXIST)
        return RenameResult::TargetExists;
    // A file system that cannot refuse in the rename itself: look first.
    if (errno == EINVAL || errno == ENOSYS) {
        struct stat target {};
        if (::lstat(to.c_str(), &target) == 0)
            return RenameResult::TargetExists;
        if (::rename(from.c_str(), to.c_str()) == 0)
            return RenameResult::Renamed;
    }
    // errno comes from renameat2, or from the fallback rename when that ran and failed.
    failure = Errno(FileFailure::Step::Rename);
    return RenameResult::Failed;
}

bool LinkFile(const std::filesystem::path& path, const std::filesystem::path& link, FolderFlush folderFlush)
{
    // O_NOFOLLOW refuses a symbolic link, and S_ISREG refuses anything but a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat file {};
    // The content is flushed before the second name exists, so the link never names data that is
    // not yet on disk.
    const bool flushed = ::fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && ::fdatasync(fd) == 0;
    ::close(fd);
    if (!flushed || ::link(path.c_str(), link.c_str()) != 0)
        return false;
    // With Later the caller flushes the folder; with Now a failed flush removes the new link, so
    // nothing is left made.
    if (folderFlush == FolderFlush::Later || SyncFolderOf(link))
        return true;
    ::unlink(link.c_str());
    return false;
}

#endif

} // namespace velmaro::platform
