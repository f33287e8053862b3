#pragma once

#include "CoreMinimal.h"
#include "Subsystems/Subsystem.h"
#include "GameInstanceSubsystem.generated.h"

// A subsystem that lives as long as the game instance, inside it.
UCLASS(Abstract, MinimalAPI, Within = GameInstance)
class UGameInstanceSubsystem : public USubsystem
{
	GENERATED_BODY()

public:
	ENGINE_API UGameInstanceSubsystem();
};
