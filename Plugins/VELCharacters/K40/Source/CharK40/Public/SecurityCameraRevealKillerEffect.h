#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "LingeringStateTagStatusEffect.h"
#include "SecurityCameraRevealKillerEffect.generated.h"

// On the K40 killer once revealed through a security camera; it lingers.
UCLASS(Abstract, Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class USecurityCameraRevealKillerEffect : public ULingeringStateTagStatusEffect
{
	GENERATED_BODY()

public:
	CHARK40_API USecurityCameraRevealKillerEffect();

private:
	// Overrides the outline of the affected player.
	UPROPERTY(EditAnywhere, Category = "SecurityCameraRevealKillerEffect")
	FGameplayTag _outlineOverrideTag;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SecurityCameraRevealKillerEffect", meta = (AllowPrivateAccess = "TRUE"))
	bool _isOutlineAlwaysVisible;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SecurityCameraRevealKillerEffect", meta = (AllowPrivateAccess = "TRUE"))
	bool _isUnaffectedByFadeout;
};
