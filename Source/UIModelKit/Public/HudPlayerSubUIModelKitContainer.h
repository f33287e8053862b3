/*
 * Wraps an array of sub-models so that it can serve as the value type of a reflected map.
 */
#pragma once

#include "CoreMinimal.h"
#include "HudPlayerSubUIModelKitContainer.generated.h"

class UHudPlayerBaseSubUIModel;

// The sub-models of one player.
USTRUCT(BlueprintType)
struct UIMODELKIT_API FHudPlayerSubUIModelKitContainer
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<UHudPlayerBaseSubUIModel*> SubUIModelKit;
};
