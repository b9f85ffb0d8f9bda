#pragma once
// Replacing a file so that a crash or a power cut leaves either its old or its new content.
// Standard library and the operating system only (no Qt).

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace velmaro::platform {

// The new content is written beside its target under this suffix before it replaces the target.
// Recovery after a cut-off edit removes such files, and only those of the edit's own targets.
inline constexpr std::string_view kTemporarySuffix = ".velmaro-new";

std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);

// Why a file could not be replaced: the step that failed and the operating system's own words.
struct FileFailure {
    enum class Step { CreateNew, KeepPermissions, WriteNew, FlushNew, CloseNew, PutInPlace, Rename, FlushFolder };
    Step step = Step::CreateNew;
    std::string system;

    // "cannot write the new file: No space left on device".
    std::string english() const;
};

// Whether a step that creates or renames a file flushes its folder entry before it returns, or
// leaves that to a later FlushFolder() (one for several steps).
enum class FolderFlush { Now, Later };

// Writes `data` whole to the temporary file beside `path`, flushes it to the disk, renames it over
// `path` (never delete-then-rename) and flushes the folder entry. An existing target keeps its
// permissions. False with `failure` set when any step fails; the target is then unchanged and the
// temporary file removed where possible — except when only the folder flush failed: the new
// content is then in place but may not survive a power cut.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> data, FileFailure& failure,
                         FolderFlush folderFlush = FolderFlush::Now);

// Flushes the entries of `folder` to the disk: after it returns true, every file made, renamed,
// linked or removed in it stays so through a power cut. False when the system refuses.
//
// Windows has no such call for a folder. There every step that puts a file in place or renames
// one is written through (MOVEFILE_WRITE_THROUGH after FlushFileBuffers), and NTFS keeps its
// record of folder changes in order: a step written through brings every earlier change of any
// folder of the volume to the disk with it, removals and new folders included. A removal that no
// such step follows (the last of an edit: its journal) may be lost to a power cut; the journal is
// then found in its last phase and the edit finished again, the tables untouched. File systems
// without such a record (FAT32, exFAT: memory sticks) give none of this.
bool FlushFolder(const std::filesystem::path& folder);

// Renames `from` over `to`, replacing it in one step, and flushes the folder entry (or leaves it to
// a later FlushFolder()); `from` is gone
// afterwards also when both were names of one file. False with `failure` set when it fails; both
// files are then as they were.
bool ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to, FileFailure& failure,
                 FolderFlush folderFlush = FolderFlush::Now);

// Renames `from` to `to` unless `to` exists, in one step (no window in which another program could
// make `to` and see it replaced); the folder entry is left to a later FlushFolder(). Works for
// folders too. Renamed, or
// why not, with `failure` set when it failed for another reason than an existing `to`.
enum class RenameResult { Renamed, TargetExists, Failed };
RenameResult RenameFile(const std::filesystem::path& from, const std::filesystem::path& to, FileFailure& failure);

// Gives the regular file `path` a second name `link` (a hard link) once its content is flushed to
// the disk, and flushes the new folder entry. `link` keeps the content `path` has now for as long
// as `path` is only ever replaced by a rename, never changed in place. False, with nothing made,
// where the file system cannot (another file system, one without hard links; Windows is not
// asked) or a step fails: the caller copies the file instead.
bool LinkFile(const std::filesystem::path& path, const std::filesystem::path& link,
              FolderFlush folderFlush = FolderFlush::Now);

} // namespace velmaro::platform
