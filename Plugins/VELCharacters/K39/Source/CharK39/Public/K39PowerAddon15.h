/*
 * Pairs a hemorrhage status effect class with a duration as two independent settings: swapping the
 * class leaves the duration as it was, so a Blueprint child has to keep the two suited to each
 * other.
 */
#pragma once

#include "CoreMinimal.h"
#include "ItemAddon.h"
#include "Templates/SubclassOf.h"
#include "K39PowerAddon15.generated.h"

class UStatusEffect;

// A K39 add-on: a hemorrhage status effect for a time.
UCLASS(Abstract, Blueprintable, meta = (BlueprintSpawnableComponent))
class UK39PowerAddon15 : public UItemAddon
{
	GENERATED_BODY()

public:
	CHARK39_API UK39PowerAddon15();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39PowerAddon15", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _hemorrhageStatusEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39PowerAddon15", meta = (AllowPrivateAccess = "TRUE"))
	float _hemorrhageStatusEffectDuration;
};
