#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "K37ScoringComponent.generated.h"

// Scores the K37 killer's play: a survivor injured soon after leaving the bat form.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37ScoringComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UK37ScoringComponent();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37ScoringComponent", meta = (AllowPrivateAccess = "TRUE"))
	float _windowToFollowUpBatFormWithSurvivorInjuryDuration;
};
