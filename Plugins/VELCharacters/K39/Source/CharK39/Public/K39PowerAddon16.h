/*
 * Gives an aura reveal three separate settings, a range, a duration and a status effect class, for
 * a Blueprint child of the abstract class to fill in. AllowPrivateAccess opens them to Blueprint
 * graphs although C++ keeps them private.
 */
#pragma once

#include "CoreMinimal.h"
#include "ItemAddon.h"
#include "Templates/SubclassOf.h"
#include "K39PowerAddon16.generated.h"

class UStatusEffect;

// A K39 add-on: an aura reveal within a range for a time.
UCLASS(Abstract, Blueprintable, meta = (BlueprintSpawnableComponent))
class UK39PowerAddon16 : public UItemAddon
{
	GENERATED_BODY()

public:
	CHARK39_API UK39PowerAddon16();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39PowerAddon16", meta = (AllowPrivateAccess = "TRUE"))
	float _auraRevealRange;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39PowerAddon16", meta = (AllowPrivateAccess = "TRUE"))
	float _auraRevealDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39PowerAddon16", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _auraRevealEffectClass;
};
