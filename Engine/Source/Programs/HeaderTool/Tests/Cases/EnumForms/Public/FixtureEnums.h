// The four enum forms, enumerator values and metadata, and properties that use them.
#pragma once

#include "CoreMinimal.h"
#include "FixtureEnums.generated.h"

UENUM(BlueprintType)
enum class EFixtureQuality : uint8
{
	// Enumerators without a value count on from the one before: Common is 0, Epic 5, Hidden 6, and
	// Mythic comes out as 33.
	Common,
	Rare = 4 UMETA(DisplayName="Rare Item"),
	Epic,
	Hidden UMETA(Hidden),
	Legendary = 0x20,
	Mythic = Legendary + 1,
	Top = 255 UMETA(ToolTip="Last, still a uint8"),
};

// The values are signed: Cyan combines 2 and 4 into 6, while Low and Negative are -1 and -16,
// which an unsigned type could not hold.
UENUM(meta=(Bitflags, UseEnumValuesAsMaskValuesInEditor="true"), Flags)
enum class EFixtureChannels : int32
{
	None = 0,
	Red = 1 << 0,
	Green = 1 << 1,
	Blue = 1 << 2,
	Cyan = Green | Blue,
	Low = -1,
	Negative = -0x10,
};

// Without a written type a scoped enum is an int. Count follows Second and is 12.
UENUM()
enum class EFixtureUntyped
{
	First = 10,
	Second,
	Count
};

// FL_Max follows FL_Some and is therefore 4, although only three enumerators are declared.
UENUM()
enum EFixtureLegacy : int
{
	FL_None,
	FL_Some = 3,
	FL_Max UMETA(Hidden)
};

UENUM(BlueprintType)
namespace EFixtureMode
{
	// The namespace gives the plain enum its scope, so the type is written EFixtureMode::Type.
	// Stopped is 2 << 2 = 8 and Count is 9.
	enum Type
	{
		Idle,
		Running = 2,
		Stopped = Running << 2,
		Count
	};
}

USTRUCT()
struct FFixtureEnumHolder
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category=Enums)
	EFixtureQuality Quality = EFixtureQuality::Common;

	UPROPERTY(EditAnywhere, Category=Enums, meta=(Bitmask, BitmaskEnum="/Script/FixtureKit.EFixtureChannels"))
	EFixtureChannels Channels;

	UPROPERTY()
	EFixtureUntyped Untyped;

	// The enum's own type is int; TEnumAsByte stores the value in a single byte, so values must
	// stay within 0 to 255.
	UPROPERTY()
	TEnumAsByte<EFixtureLegacy> Legacy;

	UPROPERTY(EditAnywhere, Category=Enums)
	TEnumAsByte<EFixtureMode::Type> Mode;

	UPROPERTY()
	TArray<EFixtureQuality> History;

	UPROPERTY()
	TMap<EFixtureQuality, FName> Names;

	// Nine elements, one for each value up to Stopped at 8, including the values that no
	// enumerator names.
	UPROPERTY()
	float PerMode[EFixtureMode::Count];

	// The size is read through the cast: Count of EFixtureUntyped, 12.
	UPROPERTY()
	int32 PerQuality[static_cast<int32>(EFixtureUntyped::Count)];

	// Octal, as the compiler reads it.
	UPROPERTY()
	uint8 Buffer[010];

	// 16 + 4 * 2 = 24 elements; the size mixes a hexadecimal literal, a qualified enumerator of an
	// unscoped enum and an unsigned suffix.
	UPROPERTY()
	uint8 Bytes[0x10 + EFixtureLegacy::FL_Max * 2u];
};

UCLASS()
class UFixtureEnumUser : public UObject
{
	GENERATED_BODY()

public:
	// Plain enumerations taken by value travel as bytes.
	UFUNCTION(BlueprintCallable, Category=Enums)
	void SetModes(const EFixtureMode::Type Mode, EFixtureLegacy Legacy);
};
