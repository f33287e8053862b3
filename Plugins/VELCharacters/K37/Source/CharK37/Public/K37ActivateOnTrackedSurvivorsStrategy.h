#pragma once

#include "CoreMinimal.h"
#include "ActivateOnEventBaseActivationStrategy.h"
#include "K37ActivateOnTrackedSurvivorsStrategy.generated.h"

// Activates an effect on the survivors that the wolf tracks.
UCLASS(Blueprintable, EditInlineNew)
class CHARK37_API UK37ActivateOnTrackedSurvivorsStrategy : public UActivateOnEventBaseActivationStrategy
{
	GENERATED_BODY()
};
