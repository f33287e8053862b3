#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BaseReplicatedState.generated.h"

// A state of a machine whose current state every machine of the match knows.
UCLASS(BlueprintType, Blueprintable)
class GAMEPLAYAIDS_API UBaseReplicatedState : public UObject
{
	GENERATED_BODY()
};
