/*
 * Groups the hook limit, the current count and the assisted hooks into one value that can be
 * copied whole.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "HookCountData.generated.h"

// The hook counts of the match objectives display.
USTRUCT(BlueprintType)
struct VIEWMODELKIT_API FHookCountData
{
	GENERATED_BODY()

	FHookCountData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 MaxHooks;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 CurrentHooks;

	// A set, so adding an index twice keeps one entry.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSet<int32> AssistedHookIndices;
};
