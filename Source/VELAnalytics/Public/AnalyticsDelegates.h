#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "AnalyticsDelegates.generated.h"

// A subsystem of the analytics module, made for every game instance.
UCLASS(Blueprintable)
class UAnalyticsDelegates : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	VELANALYTICS_API UAnalyticsDelegates();
};
