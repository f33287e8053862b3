#pragma once

#include "CoreMinimal.h"
#include "ActionPredictionKey.generated.h"

// Files a predicted action under the key both machines agree on. Every key hashes
// alike, so maps keyed by keys tell them apart by comparing their members.
USTRUCT(BlueprintType)
struct FActionPredictionKey
{
	GENERATED_BODY()

	UNDOABLEACTIONS_API FActionPredictionKey();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ActionPredictionKey", meta = (AllowPrivateAccess = "TRUE"))
	int32 _keyValue;
};
