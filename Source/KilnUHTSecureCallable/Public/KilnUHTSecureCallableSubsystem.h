#pragma once

#include "CoreMinimal.h"
#include "Subsystems/EngineSubsystem.h"
#include "KilnUHTSecureCallableSubsystem.generated.h"

// The engine's entry point for secure calls.
UCLASS(BlueprintType, Blueprintable)
class KILNUHTSECURECALLABLE_API UKilnUHTSecureCallableSubsystem : public UEngineSubsystem
{
	GENERATED_BODY()

public:
	UKilnUHTSecureCallableSubsystem();
};
