/*
 * Pairs an effect class with a linger time, both set in the editor.
 */
#pragma once

#include "CoreMinimal.h"
#include "ItemAddon.h"
#include "Templates/SubclassOf.h"
#include "K37PowerAddon16.generated.h"

class UK37Power_Addon16_StatusEffect;

// A K37 add-on whose status effect lingers for a time.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37PowerAddon16 : public UItemAddon
{
	GENERATED_BODY()

public:
	UK37PowerAddon16();

private:
	// Names a class, not a live effect. The editor offers only UK37Power_Addon16_StatusEffect and
	// its subclasses, and the value is null while none is chosen.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37PowerAddon16", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UK37Power_Addon16_StatusEffect> _addonStatusEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37PowerAddon16", meta = (AllowPrivateAccess = "TRUE"))
	float _statusEffectLingerDuration;
};
