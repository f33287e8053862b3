#pragma once

#include "CoreMinimal.h"
#include "KillerInstinctStatusEffect.h"
#include "K40KillerInstinctEffect.generated.h"

class UFloatValueStrategy;

// Grants the K40 killer the killer instinct, for an area effect or after a near miss.
UCLASS(Abstract, Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40KillerInstinctEffect : public UKillerInstinctStatusEffect
{
	GENERATED_BODY()

public:
	CHARK40_API UK40KillerInstinctEffect();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K40KillerInstinctEffect", meta = (AllowPrivateAccess = "TRUE"))
	UFloatValueStrategy* _killerInstinctAOEDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K40KillerInstinctEffect", meta = (AllowPrivateAccess = "TRUE"))
	UFloatValueStrategy* _killerInstinctNearMissDuration;
};
