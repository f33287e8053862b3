/*
 * Couples a soft class reference with a rule for whom to create it.
 */
#pragma once

#include "CoreMinimal.h"
#include "EHudPlayerSubUIModelInstantiationType.h"
#include "UObject/SoftObjectPtr.h"
#include "HudPlayerSubUIModelClass.generated.h"

class UHudPlayerBaseSubUIModel;

// A sub-model class and the players it is made for.
USTRUCT(BlueprintType)
struct UIMODELKIT_API FHudPlayerSubUIModelClass
{
	GENERATED_BODY()

	FHudPlayerSubUIModelClass();

	// A soft reference stores a path and does not load the class, so it has to be loaded before an
	// object is made from it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSoftClassPtr<UHudPlayerBaseSubUIModel> SubUIModel;

	// The enum has no value for nobody: 0 is KillerSelfOnly and 1 is SurvivorOnly.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	EHudPlayerSubUIModelInstantiationType InstantiationType;
};
