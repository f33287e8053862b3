#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "RouterSubsystem.generated.h"

// Routes requests of the game instance to their handlers.
UCLASS(BlueprintType, Blueprintable)
class VELROUTER_API URouterSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	URouterSubsystem();
};
