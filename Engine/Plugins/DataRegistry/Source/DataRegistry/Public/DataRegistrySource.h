#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DataRegistrySource.generated.h"

// Where a data registry takes its items from; registries list their sources.
UCLASS(Abstract)
class DATAREGISTRY_API UDataRegistrySource : public UObject
{
	GENERATED_BODY()

public:
	UDataRegistrySource();
};
