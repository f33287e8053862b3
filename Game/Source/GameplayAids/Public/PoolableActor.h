#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "PoolableActor.generated.h"

// An actor that a pool hands out and takes back instead of spawning and destroying it.
UINTERFACE()
class GAMEPLAYAIDS_API UPoolableActor : public UInterface
{
	GENERATED_BODY()
};

class GAMEPLAYAIDS_API IPoolableActor
{
	GENERATED_BODY()
};
