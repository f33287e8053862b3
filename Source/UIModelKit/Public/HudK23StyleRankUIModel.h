/*
 * Keeps a level-ready handler and its event wrapper together, with no field for the rank itself.
 */
#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "HudK23StyleRankUIModel.generated.h"

class UHUDLevelReadyToPlayEventWrapper;

// The display of K23's style rank.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UHudK23StyleRankUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UHudK23StyleRankUIModel();

private:
	UFUNCTION(BlueprintCallable)
	void OnLevelReadyToPlay();

	// Starts as null, since Unreal zeroes a UObject's memory before construction.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHUDLevelReadyToPlayEventWrapper* _levelReadyToPlayEventWrapper;
};
