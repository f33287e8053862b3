#pragma once

#include "CoreMinimal.h"
#include "EVELCameraViewType.h"
#include "GameplayTagContainer.h"
#include "UObject/Object.h"
#include "LobbyAmbiancesManagement.generated.h"

class UAmbianceManagerDataAsset;
class UVURovaradoDuzuzor;

// Blueprint calls for the lobby's ambiance manager: choose the ambiance for a change
// of the camera's view, and turn the offering state on or off.
UCLASS(BlueprintType, Blueprintable)
class AMBIANCEKIT_API ULobbyAmbiancesManagement : public UObject
{
	GENERATED_BODY()

public:
	ULobbyAmbiancesManagement();

	UFUNCTION(BlueprintCallable)
	static void ManageAmbianceForLobby(UVURovaradoDuzuzor* ambianceManager, const bool bOverrideTransition, const float transitionDuration,
		const FGameplayTag gameplayTag, const EVELCameraViewType currentState, const EVELCameraViewType newState,
		UAmbianceManagerDataAsset* shopAmbiance, UAmbianceManagerDataAsset* collectionsAmbiance, UAmbianceManagerDataAsset* archiveAmbiance,
		UAmbianceManagerDataAsset* razoPreviewAmbiance, UAmbianceManagerDataAsset* prestigeAmbiance);

	UFUNCTION(BlueprintCallable)
	static void SetOfferingState(UVURovaradoDuzuzor* ambianceManager, bool isEnable);
};
