/*
 * Keeps the class, strength and duration of a haste effect for Blueprint children to fill in.
 * Amount and duration are both bare floats, so the compiler will not notice if one is passed where
 * the other belongs.
 */
#pragma once

#include "CoreMinimal.h"
#include "ItemAddon.h"
#include "Templates/SubclassOf.h"
#include "K39PowerAddon18.generated.h"

class UStatusEffect;

// A K39 add-on: a haste status effect of an amount for a time.
UCLASS(Abstract, Blueprintable, meta = (BlueprintSpawnableComponent))
class UK39PowerAddon18 : public UItemAddon
{
	GENERATED_BODY()

public:
	CHARK39_API UK39PowerAddon18();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39PowerAddon18", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _hasteStatusEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39PowerAddon18", meta = (AllowPrivateAccess = "TRUE"))
	float _hasteStatusEffectAmount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39PowerAddon18", meta = (AllowPrivateAccess = "TRUE"))
	float _hasteStatusEffectDuration;
};
