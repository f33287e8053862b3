#pragma once

#include "Math/Vector.h"

// An axis-aligned box; a default box is empty and marked invalid.
struct FBox
{
	FVector Min;
	FVector Max;
	uint8 IsValid = 0;

	constexpr FBox() = default;
	constexpr FBox(const FVector& InMin, const FVector& InMax) : Min(InMin), Max(InMax), IsValid(1) {}
	bool operator==(const FBox& Other) const { return Min == Other.Min && Max == Other.Max && IsValid == Other.IsValid; }
};
