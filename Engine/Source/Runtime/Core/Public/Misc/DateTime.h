#pragma once

#include "Templates/TypeHash.h"

// A span of time in ticks of 100 nanoseconds.
struct FTimespan
{
	int64 Ticks = 0;

	constexpr FTimespan() = default;
	constexpr explicit FTimespan(int64 InTicks) : Ticks(InTicks) {}
	int64 GetTicks() const { return Ticks; }
	bool operator==(const FTimespan& Other) const { return Ticks == Other.Ticks; }
	friend uint32 GetTypeHash(const FTimespan& T) { return GetTypeHash(T.Ticks); }
};

// A moment in ticks of 100 nanoseconds since midnight of January 1st of the year 1.
struct FDateTime
{
	int64 Ticks = 0;

	constexpr FDateTime() = default;
	constexpr explicit FDateTime(int64 InTicks) : Ticks(InTicks) {}
	int64 GetTicks() const { return Ticks; }
	bool operator==(const FDateTime& Other) const { return Ticks == Other.Ticks; }
	friend uint32 GetTypeHash(const FDateTime& D) { return GetTypeHash(D.Ticks); }
};
