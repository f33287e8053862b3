#pragma once

#include "CoreMinimal.h"
#include "DLCCheatComponent.h"
#include "Templates/SubclassOf.h"
#include "K39CheatComponent.generated.h"

class UStatusEffect;

// The K39 killer's debugging component: a console command that a Blueprint may also call.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UK39CheatComponent : public UDLCCheatComponent
{
	GENERATED_BODY()

public:
	CHARK39_API UK39CheatComponent();

	UFUNCTION(Exec, BlueprintCallable)
	void VEL_K39ActivatePowerupEffect();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39CheatComponent")
	TSubclassOf<UStatusEffect> _k39KillerPowerupModeEffectClass;
};
