#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "KilnBugReporterSubsystem.generated.h"

// The bug reporter's place in each game instance.
UCLASS(Blueprintable, BlueprintType)
class KILNBUGREPORTER_API UKilnBugReporterSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	UKilnBugReporterSubsystem();
};
