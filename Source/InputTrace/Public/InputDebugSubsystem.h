#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "InputDebugSubsystem.generated.h"

// The input-flow debugger's place in each game instance.
UCLASS(Blueprintable, BlueprintType)
class INPUTTRACE_API UInputDebugSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	UInputDebugSubsystem();
};
