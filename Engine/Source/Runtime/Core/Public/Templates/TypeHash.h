#pragma once

#include "CoreTypes.h"
#include <bit>
#include <type_traits>

inline uint32 HashCombine(uint32 A, uint32 B)
{
	return A ^ (B + 0x9e3779b9u + (A << 6) + (A >> 2));
}

template <typename T>
requires std::is_integral_v<T> || std::is_enum_v<T>
inline uint32 GetTypeHash(T Value)
{
	const uint64 Bits = uint64(Value);
	return uint32(Bits) ^ uint32(Bits >> 32);
}
inline uint32 GetTypeHash(float Value)
{
	return Value == 0.0f ? 0u : std::bit_cast<uint32>(Value);
}
inline uint32 GetTypeHash(double Value)
{
	return Value == 0.0 ? 0u : GetTypeHash(std::bit_cast<uint64>(Value));
}
inline uint32 GetTypeHash(const void* Pointer)
{
	return GetTypeHash(UPTRINT(Pointer) >> 4);
}

// What the hash that generated code gives a reflected structure returns when
// the structure's author wrote none: zero, under a type of its own, so that the
// registry can tell an authored hash from this one.
struct FFallbackTypeHash
{
	constexpr operator uint32() const { return 0; }
};

// What that fallback takes: the structure alone, through a conversion of its
// own, so that any hash C++ finds without it (the structure's own, a base's,
// an author's template) is the better match and is called instead.
template <typename T>
struct TFallbackTypeHashArg
{
	template <typename U>
	requires std::is_same_v<U, T>
	TFallbackTypeHashArg(const U&) {}
};
