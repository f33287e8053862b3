#pragma once

#include "CoreMinimal.h"
#include "StatusEffect.h"
#include "K40SurvivorInOfficeStatusEffect.generated.h"

// On a survivor who is in the K40 security office.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40SurvivorInOfficeStatusEffect : public UStatusEffect
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SurvivorInOfficeStatusEffect();
};
