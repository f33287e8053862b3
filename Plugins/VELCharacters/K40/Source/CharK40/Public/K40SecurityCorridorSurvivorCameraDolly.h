#pragma once

#include "CoreMinimal.h"
#include "K40SecurityCorridorCameraDolly.h"
#include "K40SecurityCorridorSurvivorCameraDolly.generated.h"

// A survivor's camera dolly in the K40 security corridor.
UCLASS(Blueprintable)
class AK40SecurityCorridorSurvivorCameraDolly : public AK40SecurityCorridorCameraDolly
{
	GENERATED_BODY()

public:
	CHARK40_API AK40SecurityCorridorSurvivorCameraDolly();
};
