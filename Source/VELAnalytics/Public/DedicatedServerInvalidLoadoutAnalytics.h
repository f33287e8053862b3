/*
 * Reports a loadout judged invalid, with the player, the items and the reason. The struct makes no
 * check of its own; it only stores the verdict.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "DedicatedServerInvalidLoadoutAnalytics.generated.h"

// An invalid loadout seen by a dedicated server.
USTRUCT(BlueprintType)
struct FDedicatedServerInvalidLoadoutAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DedicatedServerInvalidLoadoutAnalytics")
	FString PlayerFacetId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DedicatedServerInvalidLoadoutAnalytics")
	FString ItemType;

	// A single string, so several items have to be flattened into text by the code that fills it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DedicatedServerInvalidLoadoutAnalytics")
	FString Items;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DedicatedServerInvalidLoadoutAnalytics")
	FString Reason;

	// Text here, not the EPlayerRole of the customization and disconnection records, so comparing
	// them needs a conversion.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DedicatedServerInvalidLoadoutAnalytics")
	FString PlayerRole;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DedicatedServerInvalidLoadoutAnalytics")
	int32 CharacterId;
};
