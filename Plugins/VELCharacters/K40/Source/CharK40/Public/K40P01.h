#pragma once

#include "CompromiseGeneratorPerk.h"
#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "K40P01.generated.h"

class UStatusEffect;

// The K40's first perk: an attack-cooldown reduction for a time per perk level.
UCLASS(Abstract, Blueprintable, meta = (BlueprintSpawnableComponent))
class CHARK40_API UK40P01 : public UCompromiseGeneratorPerk
{
	GENERATED_BODY()

public:
	UK40P01();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40P01", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _attackCooldownReductionStatusEffectClass;

	// One value per perk level, level 1 first.
	UPROPERTY(EditAnywhere, Category = "K40P01")
	float _statusEffectDuration[3];
};
