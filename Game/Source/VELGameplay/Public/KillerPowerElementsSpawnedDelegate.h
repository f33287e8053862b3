#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KillerPowerElementsSpawnedDelegate.generated.h"

// Tells its listeners that the elements of a killer's power were spawned.
UCLASS(BlueprintType, Blueprintable)
class VELGAMEPLAY_API UKillerPowerElementsSpawnedDelegate : public UObject
{
	GENERATED_BODY()
};
