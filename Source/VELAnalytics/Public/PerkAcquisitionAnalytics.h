/*
 * Describes one perk acquisition as a flat record: who received the perk, which perk at what
 * level, and where it came from. It is data only, filled by the caller on top of the identity
 * inherited from the base.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "PerkAcquisitionAnalytics.generated.h"

// A perk acquired for a character.
USTRUCT(BlueprintType)
struct FPerkAcquisitionAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerkAcquisitionAnalytics")
	FString CharacterName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerkAcquisitionAnalytics")
	FString PerkId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerkAcquisitionAnalytics")
	FString PerkSource;

	// A string, not a bool, so readers must compare its text; the type doesn't limit which values
	// can appear.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerkAcquisitionAnalytics")
	FString Duplicate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerkAcquisitionAnalytics")
	int32 PerkLevel;
};
