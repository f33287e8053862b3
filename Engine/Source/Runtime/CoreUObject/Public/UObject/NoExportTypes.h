// Reflection of the value types that Core defines. HeaderTool reads this file to
// register them under "/Script/CoreUObject"; the compiler never does.
#pragma once

#if !CPP

// noexport marks a type whose real definition lives elsewhere, so this declaration describes the
// Core structure and does not create one. Keep member names, types and order in step with Core:
// editing a member here changes what reflection is told, not the structure itself.
USTRUCT(noexport, BlueprintType, meta = (HasNativeMake = "", HasNativeBreak = ""))
struct FVector
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Vector)
	double X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Vector)
	double Y;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Vector)
	double Z;
};

USTRUCT(noexport, BlueprintType)
struct FVector2D
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Vector2D)
	double X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Vector2D)
	double Y;
};

USTRUCT(noexport, BlueprintType)
struct FVector4
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Vector4)
	double X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Vector4)
	double Y;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Vector4)
	double Z;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Vector4)
	double W;
};

USTRUCT(noexport, BlueprintType)
struct FIntPoint
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = IntPoint)
	int32 X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = IntPoint)
	int32 Y;
};

USTRUCT(noexport, BlueprintType)
struct FBox
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Box)
	FVector Min;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Box)
	FVector Max;

	// Reflected with no specifiers, so unlike the two corners this byte is neither editable nor
	// exposed to scripts, nor marked SaveGame.
	UPROPERTY()
	uint8 IsValid;
};

// The order is Pitch, Yaw, Roll, not the X, Y, Z order of the axes they turn about (roll X, pitch
// Y, yaw Z). Code that fills or reads members by position must follow it.
USTRUCT(noexport, BlueprintType)
struct FRotator
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Rotator)
	double Pitch;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Rotator)
	double Yaw;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Rotator)
	double Roll;
};

USTRUCT(noexport, BlueprintType)
struct FQuat
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Quat)
	double X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Quat)
	double Y;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Quat)
	double Z;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Quat)
	double W;
};

// Its members are themselves structures reflected above, so a nested value walk goes down two
// levels: for a property T it shows T, T.Rotation, T.Rotation.X and so on, then T.Translation and
// T.Scale3D.
USTRUCT(noexport, BlueprintType)
struct FTransform
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Transform)
	FQuat Rotation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Transform)
	FVector Translation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Transform)
	FVector Scale3D;
};

USTRUCT(noexport, BlueprintType)
struct FLinearColor
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = LinearColor)
	float R;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = LinearColor)
	float G;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = LinearColor)
	float B;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = LinearColor)
	float A;
};

// Blue comes first, unlike FLinearColor, which starts with red. With R=0x11, G=0x22, B=0x33,
// A=0x44 the bytes lie as 33 22 11 44, which a little-endian machine reads as the uint32
// 0x44112233. Reordering the members would swap channels in code that treats the colour as raw
// bytes.
USTRUCT(noexport, BlueprintType)
struct FColor
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Color)
	uint8 B;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Color)
	uint8 G;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Color)
	uint8 R;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Color)
	uint8 A;
};

USTRUCT(noexport, BlueprintType)
struct FGuid
{
	// The four parts are editable and saved but lack BlueprintReadWrite: scripts can hold and pass
	// a whole FGuid without reaching into it.
	UPROPERTY(EditAnywhere, SaveGame, Category = Guid)
	uint32 A;

	UPROPERTY(EditAnywhere, SaveGame, Category = Guid)
	uint32 B;

	UPROPERTY(EditAnywhere, SaveGame, Category = Guid)
	uint32 C;

	UPROPERTY(EditAnywhere, SaveGame, Category = Guid)
	uint32 D;
};

USTRUCT(noexport, BlueprintType)
struct FDateTime
{
	UPROPERTY(EditAnywhere, SaveGame, Category = DateTime)
	int64 Ticks;
};

USTRUCT(noexport, BlueprintType)
struct FTimespan
{
	UPROPERTY(EditAnywhere, SaveGame, Category = Timespan)
	int64 Ticks;
};

USTRUCT(noexport, BlueprintType)
struct FSoftObjectPath
{
	UPROPERTY()
	FString AssetPath;
};

// Adds no members: the inherited AssetPath is its whole state, and the separate type tells class
// paths from object paths.
USTRUCT(noexport, BlueprintType)
struct FSoftClassPath : public FSoftObjectPath
{
};

UENUM(BlueprintType)
namespace ESearchCase
{
	// A plain enum inside a namespace: the type is spelled ESearchCase::Type, and its entries
	// convert implicitly to int, CaseSensitive being 0 and IgnoreCase 1.
	enum Type : int
	{
		CaseSensitive,
		IgnoreCase,
	};
}

UENUM(BlueprintType)
namespace ERangeBoundTypes
{
	enum Type : int
	{
		// Entries number from 0 in this order, so a zeroed bound is Exclusive. Inserting or
		// reordering entries changes the meaning of bytes already stored.
		Exclusive,
		Inclusive,
		Open,
	};
}

USTRUCT(noexport, BlueprintType)
struct FFloatRangeBound
{
	// The enum's underlying type is int; TEnumAsByte stores it in one byte, so entries must stay
	// within 0 to 255.
	UPROPERTY(EditAnywhere, Category = Range)
	TEnumAsByte<ERangeBoundTypes::Type> Type;

	UPROPERTY(EditAnywhere, Category = Range)
	float Value;
};

// Each end carries its own bound type, so a half-open range from 0 up to but excluding 1 is an
// Inclusive lower bound of 0 with an Exclusive upper bound of 1.
USTRUCT(noexport, BlueprintType)
struct FFloatRange
{
	UPROPERTY(EditAnywhere, Category = Range)
	FFloatRangeBound LowerBound;

	UPROPERTY(EditAnywhere, Category = Range)
	FFloatRangeBound UpperBound;
};

#endif
