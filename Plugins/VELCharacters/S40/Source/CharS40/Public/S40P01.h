#pragma once

#include "CoreMinimal.h"
#include "Perk.h"
#include "Templates/SubclassOf.h"
#include "S40P01.generated.h"

class UStatusEffect;

// The first perk of the survivor S40: a haste, then a hindrance, with a cooldown per perk level.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class CHARS40_API US40P01 : public UPerk
{
	GENERATED_BODY()

public:
	US40P01();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "S40P01", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _S40P01HasteEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "S40P01", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _hinderedEffectClass;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "S40P01", meta = (AllowPrivateAccess = "TRUE"))
	UStatusEffect* _S40P01HasteEffect;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "S40P01", meta = (AllowPrivateAccess = "TRUE"))
	float _hasteEffectPercent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "S40P01", meta = (AllowPrivateAccess = "TRUE"))
	float _hinderedEffectTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "S40P01", meta = (AllowPrivateAccess = "TRUE"))
	float _hinderedEffectPercent;

	// One value per perk level, level 1 first.
	UPROPERTY(EditAnywhere, Category = "S40P01")
	float _cooldownTriggerTime[3];
};
