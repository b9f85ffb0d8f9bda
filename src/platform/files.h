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

} // namespace velmaro::platform
