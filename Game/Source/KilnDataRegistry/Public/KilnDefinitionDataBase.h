#pragma once

#include "CoreMinimal.h"
#include "KilnDefinitionDataBase.generated.h"

// Base of the game's definition data. Polymorphic, so that a derived value keeps
// its own type behind a base reference.
USTRUCT(BlueprintType)
struct KILNDATAREGISTRY_API FKilnDefinitionDataBase
{
	GENERATED_BODY()

	FKilnDefinitionDataBase();
	virtual ~FKilnDefinitionDataBase();
};
