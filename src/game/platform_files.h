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
    enum class Step { CreateNew, KeepPermissions, WriteNew, FlushNew, CloseNew, PutInPlace, Rename };
    Step step = Step::CreateNew;
    std::string system;

    // "cannot write the new file: No space left on device".
    std::string english() const;
};

// Writes `data` whole to the temporary file beside `path`, flushes it to the disk, renames it over
// `path` (never delete-then-rename) and flushes the folder entry. An existing target keeps its
// permissions. False with `failure` set when any step fails; the target is then unchanged and the
// temporary file removed where possible.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> data, FileFailure& failure);

// Renames `from` over `to`, replacing it in one step, and flushes the folder entry. False with
// `failure` set when it fails; both files are then as they were.
bool ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to, FileFailure& failure);

// Windows: when `stream` is a console, writes the UTF-8 text to it as UTF-16, which a console
// shows whole whatever its code page, and returns true. False when `stream` is a file or a pipe
// (which take the UTF-8 bytes as they are), and on every other system.
bool WriteToConsole(std::FILE* stream, std::string_view utf8);

// Windows: the standard output and error streams pass their bytes through unchanged (no CR added
// before LF), so that a pipe or a file gets the same bytes on every system. Elsewhere nothing.
void UseBinaryStandardStreams();

// A load reads every table into memory and lets it go again; the tables of a large game are
// megabytes. Keeps the memory a load frees for the next load (a reload follows every edit)
// instead of handing it back to the system and faulting it in again. Call once at start.
void KeepFreedMemoryForReloads();

} // namespace velmaro::platform
