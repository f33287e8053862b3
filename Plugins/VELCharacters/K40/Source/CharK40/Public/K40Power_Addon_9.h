#pragma once

#include "CoreMinimal.h"
#include "K40Power_NearSurvivorWithAttachedProjectileAddon.h"
#include "UObject/WeakObjectPtr.h"
#include "K40Power_Addon_9.generated.h"

class AVELPlayer;

// A K40 power add-on near a survivor carrying the projectile; it keeps the survivors who see an aura.
UCLASS(Abstract, Blueprintable, meta = (BlueprintSpawnableComponent))
class UK40Power_Addon_9 : public UK40Power_NearSurvivorWithAttachedProjectileAddon
{
	GENERATED_BODY()

public:
	CHARK40_API UK40Power_Addon_9();

protected:
	UPROPERTY(EditInstanceOnly, Transient, Category = "K40Power_Addon_9")
	TSet<TWeakObjectPtr<AVELPlayer>> _survivorsSeeingAura;
};
