/*
 * Declares the actor that shows the swing's target. Native code holds the settings and raises
 * three cosmetic events; a Blueprint supplies their bodies, and without one the events do nothing.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "K39TentacleTargetIndicatorSettings.h"
#include "K39TentacleTargetIndicator.generated.h"

// Marks where the tentacle swing would go; its Blueprint draws it.
UCLASS(Blueprintable)
class AK39TentacleTargetIndicator : public AActor
{
	GENERATED_BODY()

public:
	CHARK39_API AK39TentacleTargetIndicator();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnReticleBufferChanged(float bufferPercent);

protected:
	// Passes the old settings before the new ones, so a Blueprint can compare them and react only
	// to what differs.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnSettingsChanged(FK39TentacleTargetIndicatorSettings previousSettings, FK39TentacleTargetIndicatorSettings settings);

public:
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_UpdateIndicatorStrength(float distanceModifier);

protected:
	UFUNCTION(BlueprintCallable, BlueprintPure)
	FK39TentacleTargetIndicatorSettings GetSettings() const;

private:
	// Private to native subclasses, though Blueprints may read and write it directly.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleTargetIndicator", meta = (AllowPrivateAccess = "TRUE"))
	FK39TentacleTargetIndicatorSettings _settings;
};
