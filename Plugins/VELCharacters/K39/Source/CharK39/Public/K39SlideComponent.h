/*
 * Carries what a slide after a swing draws on: the ability data, state tags and a speed curve,
 * which are authored, and the killer, which is filled in at run time.
 */
#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "UObject/WeakObjectPtr.h"
#include "K39SlideComponent.generated.h"

class AKiller;
class UCurveFloat;
class UK39TentacleSwingAbilityData;

// The data of the killer's slide after a swing.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UK39SlideComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	CHARK39_API UK39SlideComponent();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39SlideComponent")
	UK39TentacleSwingAbilityData* _abilityData;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39SlideComponent", meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTagContainer _slidingStateTags;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39SlideComponent", meta = (AllowPrivateAccess = "TRUE"))
	UCurveFloat* _slidingSpeedCurve;

	// Weak, so it does not keep the killer alive; it reads as null once the killer is destroyed
	// and needs a check before use.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39SlideComponent", meta = (AllowPrivateAccess = "TRUE"))
	TWeakObjectPtr<AKiller> _killer;
};
