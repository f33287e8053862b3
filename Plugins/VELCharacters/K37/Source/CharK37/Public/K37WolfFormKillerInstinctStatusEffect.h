#pragma once

#include "CoreMinimal.h"
#include "ActivateOnEventTimedStatusEffect.h"
#include "K37WolfFormKillerInstinctStatusEffect.generated.h"

// The killer instinct that the wolf form gains after a loud noise.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37WolfFormKillerInstinctStatusEffect : public UActivateOnEventTimedStatusEffect
{
	GENERATED_BODY()
};
