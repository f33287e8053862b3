/*
 * Derives a Blueprint-extendable model that relies on UUIModelBase for its behaviour and declares
 * no fields.
 */
#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "ChallengeRootUIModel.generated.h"

// Challenges.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UChallengeRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UChallengeRootUIModel();
};
