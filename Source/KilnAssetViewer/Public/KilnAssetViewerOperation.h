#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KilnAssetViewerOperation.generated.h"

// An operation of the viewer, linked to the operations it waits for and to those that
// wait for it, so that operations form a dependency graph.
UCLASS(Abstract, BlueprintType, Blueprintable)
class KILNASSETVIEWER_API UKilnAssetViewerOperation : public UObject
{
	GENERATED_BODY()

private:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewerOperation", meta = (AllowPrivateAccess = "TRUE"))
	TArray<UKilnAssetViewerOperation*> Dependencies;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewerOperation", meta = (AllowPrivateAccess = "TRUE"))
	TArray<UKilnAssetViewerOperation*> Dependents;
};
