/*
 * Declares an abstract actor with a light group for each of five roles, and an adder per role that
 * takes a light component.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "KilnAssetLightingRig.generated.h"

class UKilnAssetLightGroup;
class ULightComponent;

// One lighting set-up of five light groups; concrete rigs are its Blueprint subclasses,
// which may name themselves.
UCLASS(Abstract, BlueprintType, Blueprintable)
class KILNASSETVIEWER_API AKilnAssetLightingRig : public AActor
{
	GENERATED_BODY()

public:
	// Blueprint subclasses may override this; C++ subclasses override
	// GetDisplayName_Implementation instead.
	UFUNCTION(BlueprintCallable, BlueprintNativeEvent, BlueprintPure)
	FString GetDisplayName() const;

	// Like the other four groups, this begins as null from zeroed memory and is never saved, so
	// check it before use.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetLightingRig")
	UKilnAssetLightGroup* KeyLightGroup;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetLightingRig")
	UKilnAssetLightGroup* FillLightGroup;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetLightingRig")
	UKilnAssetLightGroup* RimLightGroup;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetLightingRig")
	UKilnAssetLightGroup* KickLightGroup;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetLightingRig")
	UKilnAssetLightGroup* FogLightGroup;

protected:
	// The adders are protected: a rig's own subclasses can call them, while outside code and other
	// Blueprints cannot.
	UFUNCTION(BlueprintCallable)
	void AddFillLight(ULightComponent* InLight);

	UFUNCTION(BlueprintCallable)
	void AddFogLight(ULightComponent* InLight);

	UFUNCTION(BlueprintCallable)
	void AddKeyLight(ULightComponent* InLight);

	UFUNCTION(BlueprintCallable)
	void AddKickLight(ULightComponent* InLight);

	UFUNCTION(BlueprintCallable)
	void AddRimLight(ULightComponent* InLight);
};
