// C library calls of the GNU C library that MinGW's C runtime lacks and the
// shared sources use. Given to those sources by a forced include in the
// Windows build, so they need no change of their own.
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// The first occurrence of `needle` in `haystack`, or null; an empty needle
// is found at the start. Linear in the two lengths, as the GNU one is.
void* memmem(const void* haystack, size_t haystackLength, const void* needle, size_t needleLength);

#ifdef __cplusplus
}
#endif
