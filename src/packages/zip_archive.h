#pragma once
// Zip archives of car packages: unpacking one that came from anywhere into a folder of its own,
// and writing a folder's files into one.
//
// An archive is a stranger's file. Before a byte is written, every entry must be a plain file or
// folder whose name stays inside the folder unpacked into (no "..", no "/x", "\x" or "C:", no
// link), that no other entry's name equals with letter case ignored (Windows would merge them),
// that is neither encrypted nor packed with a method other than deflate, and whose declared size
// keeps within the limits below. While unpacking, the bytes actually inflated are counted against
// the same limits, and inflating stops at them.

#include <QString>

#include <cstdint>
#include <span>

namespace velmaro::packages {

struct ArchiveLimits {
    std::uint64_t maxEntries = 4096;
    std::uint64_t maxTotalSize = std::uint64_t{1} << 30; // 1 GiB unpacked
    // An entry may unpack to this much, or to maxRatio times its packed size, whichever is more:
    // a picture of one colour packs small, a zip bomb packs far smaller.
    std::uint64_t ratioFreeSize = std::uint64_t{1} << 20;
    std::uint64_t maxRatio = 100;
};

// Unpacks the zip archive `data` into the empty folder `folder`. `shownAs` names the archive in
// messages. Throws PackageError naming the entry at fault; what was unpacked before that stays in
// `folder`, for its owner to remove.
void UnpackZip(std::span<const std::uint8_t> data, const QString& shownAs, const QString& folder,
               const ArchiveLimits& limits = {});

// Writes every file below `folder` (by its path relative to `folder`, with "/" between the
// folders, names in UTF-8) into the zip archive `target`, through a temporary file beside it that
// replaces `target` only when it is whole. Throws game::Failure (a file step) saying what failed.
void WriteZip(const QString& folder, const QString& target);

} // namespace velmaro::packages
