#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DataRegistry.generated.h"

class UDataRegistrySource;

// A named collection of items gathered from its sources; the sources are owned
// by the registry asset and saved with it.
UCLASS(BlueprintType)
class DATAREGISTRY_API UDataRegistry : public UObject
{
	GENERATED_BODY()

public:
	UDataRegistry();

protected:
	UPROPERTY(EditAnywhere, Instanced, Category = DataRegistry)
	TArray<UDataRegistrySource*> DataSources;
};
