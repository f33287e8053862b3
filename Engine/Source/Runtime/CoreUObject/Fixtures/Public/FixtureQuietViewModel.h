#pragma once

#include "CoreMinimal.h"
#include "FixtureViewModel.h"
#include "FixtureQuietViewModel.generated.h"

// No notifying member of its own: it answers with its parent's descriptor.
UCLASS(BlueprintType, Blueprintable)
class COREUOBJECTFIXTURES_API UFixtureQuietViewModel : public UFixtureViewModel
{
	GENERATED_BODY()
};
