#pragma once

#include "CoreMinimal.h"
#include "Perk.h"
#include "Templates/SubclassOf.h"
#include "K39P02.generated.h"

class UStatusEffect;

// The K39 killer's second perk: tokens up to a maximum per perk level, each strengthening its status effect.
UCLASS(Abstract, Blueprintable, meta = (BlueprintSpawnableComponent))
class UK39P02 : public UPerk
{
	GENERATED_BODY()

public:
	CHARK39_API UK39P02();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39P02", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _K39P02StatusEffectClass;

	// One value per perk level, level 1 first.
	UPROPERTY(EditAnywhere, Category = "K39P02")
	int32 _maxTokenAmount[3];
};
