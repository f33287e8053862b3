#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "K39BaseTentacleSwingState.h"
#include "K39TentacleSwingCooldownState.generated.h"

// The state of a tentacle swing in which the swing cools down.
UCLASS(Blueprintable)
class CHARK39_API UK39TentacleSwingCooldownState : public UK39BaseTentacleSwingState
{
	GENERATED_BODY()

public:
	UK39TentacleSwingCooldownState();

protected:
	// The state that follows the cooldown.
	UPROPERTY(EditAnywhere, Category = "K39TentacleSwingCooldownState")
	FGameplayTag _transitionToStateTag;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingCooldownState", meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTagContainer _allowedInteractionSemanticTagsDuringAdjustingGracePeriod;
};
