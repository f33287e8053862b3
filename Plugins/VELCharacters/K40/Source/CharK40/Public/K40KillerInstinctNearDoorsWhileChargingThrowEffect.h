#pragma once

#include "CoreMinimal.h"
#include "KillerInstinctStatusEffect.h"
#include "K40KillerInstinctNearDoorsWhileChargingThrowEffect.generated.h"

class UFloatValueStrategy;

// Grants the K40 killer the killer instinct near security doors while charging a throw.
UCLASS(Abstract, Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40KillerInstinctNearDoorsWhileChargingThrowEffect : public UKillerInstinctStatusEffect
{
	GENERATED_BODY()

public:
	CHARK40_API UK40KillerInstinctNearDoorsWhileChargingThrowEffect();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K40KillerInstinctNearDoorsWhileChargingThrowEffect",
		meta = (AllowPrivateAccess = "TRUE"))
	UFloatValueStrategy* _distanceFromDoor;
};
