/*
 * Declares a game instance subsystem without state of its own; the engine creates it and ties its
 * lifetime to the game instance.
 */
#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "FeatureFlagsManager.generated.h"

// Manages the game's feature flags.
UCLASS(BlueprintType, Blueprintable)
class FEATUREFLAGS_API UFeatureFlagsManager : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	UFeatureFlagsManager();
};
