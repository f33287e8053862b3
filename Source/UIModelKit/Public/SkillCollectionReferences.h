#pragma once

#include "CoreMinimal.h"
#include "SkillCollectionReferences.generated.h"

// A player's entry in the cache of skill collections; it carries nothing beyond its key.
USTRUCT(BlueprintType)
struct UIMODELKIT_API FSkillCollectionReferences
{
	GENERATED_BODY()
};
