/*
 * Two plain colour values, one with float channels and one with bytes, compared exactly channel by
 * channel. Default construction gives zero in each channel, alpha included, while the channel
 * constructors make the colour opaque unless alpha is passed.
 */
#pragma once

#include "Templates/TypeHash.h"

struct FLinearColor
{
	float R = 0.0f, G = 0.0f, B = 0.0f, A = 0.0f;

	constexpr FLinearColor() = default;
	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}
	bool operator==(const FLinearColor& Other) const { return R == Other.R && G == Other.G && B == Other.B && A == Other.A; }
	static constexpr FLinearColor White() { return FLinearColor(1.0f, 1.0f, 1.0f, 1.0f); }
	static constexpr FLinearColor Black() { return FLinearColor(0.0f, 0.0f, 0.0f, 1.0f); }
	static constexpr FLinearColor Transparent() { return FLinearColor(0.0f, 0.0f, 0.0f, 0.0f); }
};

// An 8-bit colour, stored in the byte order that textures use.
struct FColor
{
	uint8 B = 0, G = 0, R = 0, A = 0;

	constexpr FColor() = default;
	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}
	bool operator==(const FColor& Other) const { return R == Other.R && G == Other.G && B == Other.B && A == Other.A; }
	// Packs the four bytes without loss, so different colours get different hashes: FColor(1, 2,
	// 3) gives 0xFF010203.
	friend uint32 GetTypeHash(const FColor& C) { return uint32(C.B) | uint32(C.G) << 8 | uint32(C.R) << 16 | uint32(C.A) << 24; }
};
