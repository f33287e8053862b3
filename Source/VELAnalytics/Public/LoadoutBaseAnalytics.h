/*
 * Holds the parts of a loadout that the match and lobby records share: item, add-ons, perks and
 * offering, along with role, game type, rank and character. The derived structs add what places
 * the loadout, a match id in one and lobby details in the other.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "EPlayerRole.h"
#include "LoadoutBaseAnalytics.generated.h"

// Intermediate base of the loadout records.
USTRUCT(BlueprintType)
struct FLoadoutBaseAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadoutBaseAnalytics")
	FString LoadoutItem;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadoutBaseAnalytics")
	FString LoadoutItemAddOn1;

	// Add-ons have two fixed slots instead of an array, so a third would need a new field.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadoutBaseAnalytics")
	FString LoadoutItemAddOn2;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadoutBaseAnalytics")
	FString LoadoutPerk1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadoutBaseAnalytics")
	FString LoadoutPerk2;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadoutBaseAnalytics")
	FString LoadoutPerk3;

	// Last of four fixed perk slots, each with its own property name.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadoutBaseAnalytics")
	FString LoadoutPerk4;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadoutBaseAnalytics")
	FString LoadoutOffering;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadoutBaseAnalytics")
	EPlayerRole Role;

	// Text here, whereas the match reports use EGameType.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadoutBaseAnalytics")
	FString GameType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadoutBaseAnalytics")
	int32 Rank;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LoadoutBaseAnalytics")
	FString CharacterClass;
};
