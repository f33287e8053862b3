/*
 * Describes one participant at the start of a match: identity, character, loadout, customisation
 * and bot status. The match start record holds an array of these.
 */
#pragma once

#include "CoreMinimal.h"
#include "MatchStartPlayerInfos.generated.h"

// One player at the start of a match.
USTRUCT(BlueprintType)
struct FMatchStartPlayerInfos
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchStartPlayerInfos")
	FString HalcyonId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchStartPlayerInfos")
	FString PlayerName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchStartPlayerInfos")
	FString CharacterName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchStartPlayerInfos")
	FString Offering;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchStartPlayerInfos")
	FString Item;

	// An array, unlike the two add-on fields of the loadout record, so no number of slots is
	// fixed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchStartPlayerInfos")
	TArray<FString> Addons;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchStartPlayerInfos")
	TArray<FString> Perks;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchStartPlayerInfos")
	TArray<FString> CustomizationItems;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchStartPlayerInfos")
	bool IsBot;

	// Tells a replacement bot from other bots; the struct doesn't force IsBot to be true as well.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchStartPlayerInfos")
	bool IsReplacementBot;
};
