/*
 * Declares an actor whose single field is a transient array of operations; being a reflected
 * property, the array also keeps those operations from being garbage collected.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "KilnAssetViewerOperationSystem.generated.h"

class UKilnAssetViewerOperation;

// Holds the viewer's active operations.
UCLASS(BlueprintType, Blueprintable)
class KILNASSETVIEWER_API AKilnAssetViewerOperationSystem : public AActor
{
	GENERATED_BODY()

private:
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewerOperationSystem", meta = (AllowPrivateAccess = "TRUE"))
	TArray<UKilnAssetViewerOperation*> ActiveOperations;
};
