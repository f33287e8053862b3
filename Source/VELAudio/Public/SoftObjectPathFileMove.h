/*
 * Pairs an asset path with an operation. The soft path only names the asset, so holding a record
 * does not load it.
 */
#pragma once

#include "CoreMinimal.h"
#include "EFileOperation.h"
#include "UObject/SoftObjectPtr.h"
#include "SoftObjectPathFileMove.generated.h"

// One operation on an asset.
USTRUCT(BlueprintType)
struct VELAUDIO_API FSoftObjectPathFileMove
{
	GENERATED_BODY()

	FSoftObjectPathFileMove();

	UPROPERTY(EditAnywhere, Category = "SoftObjectPathFileMove")
	FSoftObjectPath Path;

	UPROPERTY(EditAnywhere, Category = "SoftObjectPathFileMove")
	EFileOperation FileOperation;
};
