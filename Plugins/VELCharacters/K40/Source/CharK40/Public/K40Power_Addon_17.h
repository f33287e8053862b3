/*
 * Pairs one effect class for survivors with another for the killer under a single range, so
 * changing that range affects both sides at once.
 */
#pragma once

#include "CoreMinimal.h"
#include "ItemAddon.h"
#include "Templates/SubclassOf.h"
#include "K40Power_Addon_17.generated.h"

class UFloatValueStrategy;
class UStatusEffect;

// A K40 power add-on: effects on survivors and on the killer within a range.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UK40Power_Addon_17 : public UItemAddon
{
	GENERATED_BODY()

public:
	CHARK40_API UK40Power_Addon_17();

private:
	// Holds a class, not a live effect: content picks the type here, independently of the killer's
	// effect below.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40Power_Addon_17", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _survivorEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40Power_Addon_17", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _killerEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K40Power_Addon_17", meta = (AllowPrivateAccess = "TRUE"))
	UFloatValueStrategy* _effectRange;
};
