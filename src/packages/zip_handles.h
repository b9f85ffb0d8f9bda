#pragma once
// The libzip handles that both the unpacking and the writing of zip archives hold, each closed
// with its owner.

#include <zip.h>

#include <memory>

namespace velmaro::packages {

// An open archive; closing it this way discards what was not written.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

} // namespace velmaro::packages
