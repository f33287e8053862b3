/*
 * Holds one authored time window for scoring hits on survivors; the component declares no
 * replicated state, so the value comes from its defaults.
 */
#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "K39ScoringComponent.generated.h"

// The K39 killer's scoring settings.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UK39ScoringComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	CHARK39_API UK39ScoringComponent();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39ScoringComponent", meta = (AllowPrivateAccess = "TRUE"))
	float _windowToHitSurvivorDuration;
};
