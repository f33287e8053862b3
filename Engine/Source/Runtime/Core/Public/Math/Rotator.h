/*
 * Rotations and transforms are held as plain double values, with defaults that leave things
 * unchanged. Comparison is exact, component by component and without tolerance.
 */
#pragma once

#include "Math/Vector.h"

struct FRotator
{
	double Pitch = 0.0, Yaw = 0.0, Roll = 0.0;

	constexpr FRotator() = default;
	constexpr FRotator(double InPitch, double InYaw, double InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
	static constexpr FRotator ZeroRotator() { return FRotator(); }
	// Angles are compared as stored, so a Yaw of 0 and one of 360 differ although they turn alike.
	bool operator==(const FRotator& Other) const { return Pitch == Other.Pitch && Yaw == Other.Yaw && Roll == Other.Roll; }
};

struct FQuat
{
	// W starts at 1 because four zeros would not be a rotation.
	double X = 0.0, Y = 0.0, Z = 0.0, W = 1.0;

	constexpr FQuat() = default;
	constexpr FQuat(double InX, double InY, double InZ, double InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
	static constexpr FQuat Identity() { return FQuat(); }
	bool operator==(const FQuat& Other) const { return X == Other.X && Y == Other.Y && Z == Other.Z && W == Other.W; }
};

// Rotation, then translation, then scale; a default transform is the identity.
struct FTransform
{
	FQuat Rotation;
	FVector Translation;
	// Set explicitly, since FVector's own default of zero would collapse everything to a point.
	FVector Scale3D = FVector(1.0, 1.0, 1.0);

	constexpr FTransform() = default;
	static constexpr FTransform Identity() { return FTransform(); }
	bool Equals(const FTransform& Other) const
	{
		return Rotation == Other.Rotation && Translation == Other.Translation && Scale3D == Other.Scale3D;
	}
};
