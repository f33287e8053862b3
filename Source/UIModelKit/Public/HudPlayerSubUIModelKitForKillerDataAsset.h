#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "HudPlayerSubUIModelClasses.h"
#include "KilnStructDataAssetBase.h"
#include "HudPlayerSubUIModelKitForKillerDataAsset.generated.h"

// The sub-model classes of the players' entries while the killer is in one state.
UCLASS(BlueprintType, Blueprintable)
class UHudPlayerSubUIModelKitForKillerDataAsset : public UKilnStructDataAssetBase
{
	GENERATED_BODY()

public:
	UIMODELKIT_API UHudPlayerSubUIModelKitForKillerDataAsset();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FHudPlayerSubUIModelClasses Data;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTag KillerStateTag;
};
