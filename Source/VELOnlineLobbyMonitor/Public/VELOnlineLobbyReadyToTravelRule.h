#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VELOnlineLobbyReadyToTravelRule.generated.h"

// One condition a lobby must meet before it travels; content subclasses give it.
UCLASS(Abstract, Blueprintable, BlueprintType)
class VELONLINELOBBYMONITOR_API UVELOnlineLobbyReadyToTravelRule : public UObject
{
	GENERATED_BODY()

public:
	UVELOnlineLobbyReadyToTravelRule();
};
