/*
 * Declares an engine subsystem that adds no properties or functions of its own, only a
 * constructor.
 */
#pragma once

#include "CoreMinimal.h"
#include "Subsystems/EngineSubsystem.h"
#include "KilnDataProcessorSubsystem.generated.h"

// Processes loaded game data.
UCLASS(BlueprintType, Blueprintable)
class KILNDATALOADER_API UKilnDataProcessorSubsystem : public UEngineSubsystem
{
	GENERATED_BODY()

public:
	UKilnDataProcessorSubsystem();
};
