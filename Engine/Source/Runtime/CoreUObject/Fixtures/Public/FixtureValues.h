#pragma once

#include "CoreMinimal.h"
#include "FixtureChangedDelegate.h"
#include "FixtureItemPlaces.h"
#include "FixtureNode.h"
#include "FixtureNotifyHandler.h"
#include "FixtureQueryDelegate.h"
#include "FixtureRow.h"
#include "UObject/Object.h"
#include "Templates/SubclassOf.h"
#include "FixtureValues.generated.h"

UENUM()
namespace EFixtureShape
{
	enum Type
	{
		Round,
		Square,
	};
}

// Entries that are bits: any combination of them is a value.
UENUM(Flags)
enum class EFixtureFlags : uint8
{
	None = 0,
	Loud = 1,
	Bright = 2,
	Heavy = 8,
};

// A sub-object held through instanced references: saved and duplicated with its owner.
UCLASS(EditInlineNew)
class COREUOBJECTFIXTURES_API UFixturePart : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = "FixturePart")
	int32 Depth;

	UPROPERTY(EditAnywhere, Instanced, Category = "FixturePart")
	UFixturePart* Child;

	// Another sub-object of the same owner, or the owner itself.
	UPROPERTY(EditAnywhere, Instanced, Category = "FixturePart")
	UObject* Link;
};

// An object of a transient class: never saved, and references to it are saved as null.
UCLASS(Transient)
class COREUOBJECTFIXTURES_API UFixtureScratch : public UObject
{
	GENERATED_BODY()
};

// One property of each kind that can be saved and written as text.
UCLASS()
class COREUOBJECTFIXTURES_API UFixtureValues : public UObject
{
	GENERATED_BODY()

public:
	UFixtureValues();

	UPROPERTY(EditAnywhere, Category = "Numbers")
	int8 Tiny;

	UPROPERTY(EditAnywhere, Category = "Numbers")
	int16 Short;

	UPROPERTY(EditAnywhere, Category = "Numbers")
	int32 Count;

	UPROPERTY(EditAnywhere, Category = "Numbers")
	int64 Big;

	UPROPERTY(EditAnywhere, Category = "Numbers")
	uint8 Byte;

	UPROPERTY(EditAnywhere, Category = "Numbers")
	uint16 UShort;

	UPROPERTY(EditAnywhere, Category = "Numbers")
	uint32 UCount;

	UPROPERTY(EditAnywhere, Category = "Numbers")
	uint64 Huge;

	UPROPERTY(EditAnywhere, Category = "Numbers")
	float Ratio;

	UPROPERTY(EditAnywhere, Category = "Numbers")
	double Precise;

	UPROPERTY(EditAnywhere, Category = "Flags")
	bool bNative;

	UPROPERTY(EditAnywhere, Category = "Flags")
	uint8 bBitA : 1;

	UPROPERTY(EditAnywhere, Category = "Flags")
	uint8 bBitB : 1;

	UPROPERTY(EditAnywhere, Category = "Texts")
	FName Id;

	UPROPERTY(EditAnywhere, Category = "Texts")
	FString Label;

	UPROPERTY(EditAnywhere, Category = "Texts")
	FText Title;

	UPROPERTY(EditAnywhere, Category = "Enumerations")
	EFixtureColor Color;

	UPROPERTY(EditAnywhere, Category = "Enumerations")
	TEnumAsByte<EFixtureShape::Type> Shape;

	UPROPERTY(EditAnywhere, Category = "Enumerations")
	EFixtureFlags Flags;

	UPROPERTY(EditAnywhere, Category = "Structures")
	FFixtureDerivedRow Row;

	UPROPERTY(EditAnywhere, Category = "Structures")
	int32 Fixed[3];

	UPROPERTY(EditAnywhere, Category = "References")
	UObject* Plain;

	UPROPERTY(EditAnywhere, Category = "References")
	TWeakObjectPtr<UObject> Weak;

	UPROPERTY(EditAnywhere, Category = "References")
	TSoftObjectPtr<UObject> Soft;

	UPROPERTY(EditAnywhere, Category = "References")
	TSoftClassPtr<UObject> SoftClass;

	UPROPERTY(EditAnywhere, Category = "References")
	TSubclassOf<UFixturePart> PartClass;

	UPROPERTY(EditAnywhere, Category = "References")
	TScriptInterface<IFixtureNotifyHandler> Handler;

	UPROPERTY(EditAnywhere, Instanced, Category = "References")
	UFixturePart* Part;

	UPROPERTY(EditAnywhere, Instanced, Category = "References")
	TArray<UFixturePart*> Parts;

	UPROPERTY(EditAnywhere, Category = "Containers")
	TArray<int32> Numbers;

	UPROPERTY(EditAnywhere, Category = "Containers")
	TArray<FFixtureRow> Rows;

	UPROPERTY(EditAnywhere, Category = "Containers")
	TSet<FString> Words;

	UPROPERTY(EditAnywhere, Category = "Containers")
	TMap<FName, FVector> Places;

	UPROPERTY(EditAnywhere, Category = "Containers")
	TMap<FString, FString> Aliases;

	UPROPERTY(EditAnywhere, Category = "Containers")
	TOptional<FString> Nickname;

	UPROPERTY(EditAnywhere, Category = "Structures")
	FFixtureNode Tree;

	UPROPERTY()
	FFixtureQueryDelegate Query;

	UPROPERTY()
	FFixtureChangedDelegate OnChanged;

	// Run-time state: neither saved nor copied.
	UPROPERTY(Transient)
	int32 Scratch;

	// Whether Count was given: shown to text export and Blueprints, left out of the saved form.
	UPROPERTY(EditAnywhere, SkipSerialization, Category = "Numbers")
	bool Count_IsSet;

	// A fixed array of structures that hold an item in every place a value nests.
	UPROPERTY(EditAnywhere, Category = "Structures")
	FFixtureItemPlaces Items[2];

	// Takes the first items as a console command gives them.
	UFUNCTION(Exec)
	void SetItems(const FFixtureItemPlaces& NewItems);
};
