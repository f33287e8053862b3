#pragma once

#include <cstddef>
#include <cstdint>

using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using SIZE_T = std::size_t;
using UPTRINT = std::uintptr_t;

// Text is UTF-8 throughout the stand-in engine, so a character is a byte.
using TCHAR = char;
using ANSICHAR = char;
#define TEXT(Literal) Literal

#define DLLEXPORT __attribute__((visibility("default")))
#define DLLIMPORT __attribute__((visibility("default")))
#define NO_API

#define FORCEINLINE inline __attribute__((always_inline))
#define UE_ARRAY_COUNT(Array) (sizeof(Array) / sizeof((Array)[0]))

// The index of nothing: no element, no entry, not yet assigned.
constexpr int32 INDEX_NONE = -1;

#include "Misc/AssertionMacros.h"
