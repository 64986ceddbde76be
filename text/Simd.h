// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the sixteen-byte vector instructions are used: the processor has
// them and the build does not ask for the portable code instead
// (-DVELTRANE_NO_SIMD=ON builds and tests that code on any processor).
#if defined(__SSE2__) && !defined(VELTRANE_NO_SIMD)
#define VELTRANE_SSE2 1
#include <emmintrin.h>
#endif
