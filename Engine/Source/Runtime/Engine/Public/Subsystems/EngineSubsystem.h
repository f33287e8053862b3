#pragma once

#include "CoreMinimal.h"
#include "Subsystems/Subsystem.h"
#include "EngineSubsystem.generated.h"

// A subsystem that lives as long as the engine.
UCLASS(Abstract, MinimalAPI)
class UEngineSubsystem : public USubsystem
{
	GENERATED_BODY()

public:
	ENGINE_API UEngineSubsystem();
};
