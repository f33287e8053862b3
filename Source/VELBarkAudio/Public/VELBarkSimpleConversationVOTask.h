#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "VELBarkSimpleConversationVOTask.generated.h"

// Simple voice-over conversations, one subsystem per game instance.
UCLASS(BlueprintType, Blueprintable)
class UVELBarkSimpleConversationVOTask : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	VELBARKAUDIO_API UVELBarkSimpleConversationVOTask();
};
