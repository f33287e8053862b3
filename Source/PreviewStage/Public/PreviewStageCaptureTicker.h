#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "PreviewStageCaptureTicker.generated.h"

// The actor that ticks the preview stage's captures; it behaves as a plain actor.
UCLASS(Blueprintable, BlueprintType)
class PREVIEWSTAGE_API APreviewStageCaptureTicker : public AActor
{
	GENERATED_BODY()

public:
	APreviewStageCaptureTicker();
};
