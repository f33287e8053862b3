/*
 * Declares an object that holds light components with one switch and one intensity factor for all
 * of them, reached by Blueprints through getters and setters.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KilnAssetLightGroup.generated.h"

class ULightComponent;

// Lights switched and scaled together.
UCLASS(BlueprintType, Blueprintable)
class KILNASSETVIEWER_API UKilnAssetLightGroup : public UObject
{
	GENERATED_BODY()

public:
	UKilnAssetLightGroup();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetIntensityMultiplier() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool GetIsEnabled() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool HasLights() const;

	UFUNCTION(BlueprintCallable)
	void SetIntensityMultiplier(float NewIntensityMultiplier);

	UFUNCTION(BlueprintCallable)
	void SetIsEnabled(bool bNewValue);

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetLightGroup", meta = (AllowPrivateAccess = "TRUE"))
	bool bIsEnabled;

	// A factor rather than an absolute intensity; new groups start at the neutral 1.0.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetLightGroup", meta = (AllowPrivateAccess = "TRUE"))
	float IntensityMultiplier;

	// The reflected array keeps its components referenced for the garbage collector, and Transient
	// leaves them out of saved data.
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "KilnAssetLightGroup", meta = (AllowPrivateAccess = "TRUE"))
	TArray<ULightComponent*> Lights;
};
