#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "KilnAssetViewCameraSequence.generated.h"

class ALevelSequenceActor;
class ULevelSequence;

// A camera sequence the viewer can play. The sequence and its player exist only at
// run time, so a saved entry keeps its display name alone.
USTRUCT(BlueprintType)
struct KILNASSETVIEWER_API FKilnAssetViewCameraSequence
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCameraSequence")
	FString DisplayName;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewCameraSequence")
	ULevelSequence* Sequence = nullptr;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewCameraSequence")
	ALevelSequenceActor* SequenceActor = nullptr;
};
