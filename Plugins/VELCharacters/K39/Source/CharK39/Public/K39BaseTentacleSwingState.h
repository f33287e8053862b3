/*
 * Gives the swing states a common base on top of the replicated state class.
 */
#pragma once

#include "BaseReplicatedState.h"
#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "K39BaseTentacleSwingState.generated.h"

class UK39TentacleSwingAbilityData;

// A state of the tentacle swing: its tags, its modifier flags and the power's tunables.
UCLASS(Blueprintable)
class CHARK39_API UK39BaseTentacleSwingState : public UBaseReplicatedState
{
	GENERATED_BODY()

public:
	UK39BaseTentacleSwingState();

protected:
	// Protected, so derived C++ states can read the tunables directly.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39BaseTentacleSwingState")
	UK39TentacleSwingAbilityData* _abilityData;

private:
	// Both tag containers are private: derived C++ states cannot touch them, while Blueprints can
	// through AllowPrivateAccess.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39BaseTentacleSwingState", meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTagContainer _stateTags;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39BaseTentacleSwingState", meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTagContainer _modifierFlags;
};
