#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "FrameHikeMonitor.generated.h"

// Watches for frames that take much longer than those before them.
UCLASS(BlueprintType, Blueprintable)
class TICKKIT_API UFrameHikeMonitor : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	UFrameHikeMonitor();
};
