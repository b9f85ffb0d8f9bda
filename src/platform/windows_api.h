#pragma once
// The Windows API as the platform library includes it: without its rarely used parts, and without
// the min and max macros, which would stand in the way of std::min and std::max.

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif
