/*
 * Small value types for points and directions, in doubles or, for FIntPoint, whole numbers, with
 * zero as the default. Equality is exact, and the types that define GetTypeHash hash the same
 * components they compare, so they can serve as keys in TSet and TMap.
 */
#pragma once

#include "Templates/TypeHash.h"

struct FVector
{
	double X = 0.0, Y = 0.0, Z = 0.0;

	constexpr FVector() = default;
	constexpr FVector(double InX, double InY, double InZ) : X(InX), Y(InY), Z(InZ) {}
	static constexpr FVector ZeroVector() { return FVector(); }
	static constexpr FVector OneVector() { return FVector(1.0, 1.0, 1.0); }

	/* No tolerance is applied, so results of rounding may differ: 0.1 + 0.2 does not equal 0.3. A
	   NaN component makes a vector unequal even to itself. */
	bool operator==(const FVector& Other) const { return X == Other.X && Y == Other.Y && Z == Other.Z; }
	FVector operator+(const FVector& Other) const { return FVector(X + Other.X, Y + Other.Y, Z + Other.Z); }
	FVector operator-(const FVector& Other) const { return FVector(X - Other.X, Y - Other.Y, Z - Other.Z); }
	FVector operator*(double Scale) const { return FVector(X * Scale, Y * Scale, Z * Scale); }
	/* X and Y are combined first and Z is folded into the result; a component added to == belongs
	   here too. */
	friend uint32 GetTypeHash(const FVector& V) { return HashCombine(HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)), GetTypeHash(V.Z)); }
};

struct FVector2D
{
	double X = 0.0, Y = 0.0;

	constexpr FVector2D() = default;
	constexpr FVector2D(double InX, double InY) : X(InX), Y(InY) {}
	bool operator==(const FVector2D& Other) const { return X == Other.X && Y == Other.Y; }
	friend uint32 GetTypeHash(const FVector2D& V) { return HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)); }
};

/* Has no GetTypeHash beside it, which TSet and TMap call on their keys. */
struct FVector4
{
	double X = 0.0, Y = 0.0, Z = 0.0, W = 0.0;

	constexpr FVector4() = default;
	constexpr FVector4(double InX, double InY, double InZ, double InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
	bool operator==(const FVector4& Other) const { return X == Other.X && Y == Other.Y && Z == Other.Z && W == Other.W; }
};

struct FIntPoint
{
	int32 X = 0, Y = 0;

	constexpr FIntPoint() = default;
	constexpr FIntPoint(int32 InX, int32 InY) : X(InX), Y(InY) {}
	bool operator==(const FIntPoint& Other) const { return X == Other.X && Y == Other.Y; }
	friend uint32 GetTypeHash(const FIntPoint& P) { return HashCombine(GetTypeHash(P.X), GetTypeHash(P.Y)); }
};
