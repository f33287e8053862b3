/*
 * Declares the settings of an add-on that reveals auras: a status effect class and its duration,
 * both filled in on Blueprint children because the abstract class cannot be created by itself.
 */
#pragma once

#include "CoreMinimal.h"
#include "ItemAddon.h"
#include "Templates/SubclassOf.h"
#include "K39PowerAddon12.generated.h"

class UStatusEffect;

// A K39 add-on: an aura-reveal status effect for a time.
UCLASS(Abstract, Blueprintable, meta = (BlueprintSpawnableComponent))
class UK39PowerAddon12 : public UItemAddon
{
	GENERATED_BODY()

public:
	CHARK39_API UK39PowerAddon12();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39PowerAddon12", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _auraRevealEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39PowerAddon12", meta = (AllowPrivateAccess = "TRUE"))
	float _auraRevealEffectDuration;
};
