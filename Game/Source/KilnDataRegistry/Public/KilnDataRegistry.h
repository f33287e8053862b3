#pragma once

#include "CoreMinimal.h"
#include "DataRegistry.h"
#include "KilnDataRegistry.generated.h"

// A registry of the game's definition data; the editor needs only the type.
UCLASS(BlueprintType)
class KILNDATAREGISTRY_API UKilnDataRegistry : public UDataRegistry
{
	GENERATED_BODY()

public:
	UKilnDataRegistry();
};
