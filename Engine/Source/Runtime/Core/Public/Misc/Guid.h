/*
 * Holds a 128-bit identifier as four 32-bit words; the default, all four zero, counts as not
 * valid, and text is always 32 upper-case hex digits, A first.
 */
#pragma once

#include "Containers/UnrealString.h"

struct FGuid
{
	uint32 A = 0, B = 0, C = 0, D = 0;

	constexpr FGuid() = default;
	constexpr FGuid(uint32 InA, uint32 InB, uint32 InC, uint32 InD) : A(InA), B(InB), C(InC), D(InD) {}
	bool IsValid() const { return (A | B | C | D) != 0; }
	bool operator==(const FGuid& Other) const { return A == Other.A && B == Other.B && C == Other.C && D == Other.D; }
	FString ToString() const { return FString::Printf("%08X%08X%08X%08X", A, B, C, D); }
	friend uint32 GetTypeHash(const FGuid& G) { return HashCombine(HashCombine(G.A, G.B), HashCombine(G.C, G.D)); }
};
