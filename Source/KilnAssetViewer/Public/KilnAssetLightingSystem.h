/*
 * Declares an actor that holds a directory setting, the list of rigs and the selected one, with a
 * call to select a rig by display name and an event for the change.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"
#include "KilnAssetLightingSystem.generated.h"

class AKilnAssetLightingRig;

// The lighting rigs found under a directory and the one that lights the subject.
UCLASS(BlueprintType, Blueprintable)
class KILNASSETVIEWER_API AKilnAssetLightingSystem : public AActor
{
	GENERATED_BODY()

public:
	// Passes no arguments; a listener reads SelectedLightingRig.
	DECLARE_DYNAMIC_MULTICAST_DELEGATE(FSelectedLightingRigChanged);

	UFUNCTION(BlueprintCallable)
	void SelectLightingRig(const FString& InDisplayName);

	UPROPERTY(BlueprintAssignable, Category = "KilnAssetLightingSystem")
	FSelectedLightingRigChanged SelectedLightingRigChanged;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetLightingSystem")
	FDirectoryPath LightingRigsPath;

	// Rigs are actors in a world, so the list is transient rather than saved with the map.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetLightingSystem")
	TArray<AKilnAssetLightingRig*> LightingRigs;

	// Null until a rig has been assigned.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetLightingSystem")
	AKilnAssetLightingRig* SelectedLightingRig;
};
