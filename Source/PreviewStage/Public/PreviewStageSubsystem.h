#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "PreviewStageSubsystem.generated.h"

// The preview stage's place in each game instance.
UCLASS(Blueprintable, BlueprintType)
class PREVIEWSTAGE_API UPreviewStageSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	UPreviewStageSubsystem();
};
