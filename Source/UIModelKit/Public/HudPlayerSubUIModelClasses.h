/*
 * Wraps an array of class entries in a struct, so that a data asset can carry it as one property.
 */
#pragma once

#include "CoreMinimal.h"
#include "HudPlayerSubUIModelClass.h"
#include "HudPlayerSubUIModelClasses.generated.h"

// A list of sub-model classes.
USTRUCT(BlueprintType)
struct UIMODELKIT_API FHudPlayerSubUIModelClasses
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FHudPlayerSubUIModelClass> UIModelKit;
};
