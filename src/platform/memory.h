#pragma once
// The process's memory: standard library and the operating system only (no Qt).

namespace velmaro::platform {

// A load reads every table into memory and lets it go again; the tables of a large game are
// megabytes. Keeps the memory a load frees for the next load (a reload follows every edit)
// instead of handing it back to the system and faulting it in again. Call once at start.
void KeepFreedMemoryForReloads();

} // namespace velmaro::platform
