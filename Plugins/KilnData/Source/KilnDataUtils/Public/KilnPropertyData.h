#pragma once

#include "CoreMinimal.h"
#include "DataRegistryId.h"
#include "KilnPropertyData.generated.h"

// One aliased property of one registry item, its value held as text.
USTRUCT(BlueprintType)
struct KILNDATAUTILS_API FKilnPropertyData
{
	GENERATED_BODY()

	FKilnPropertyData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FDataRegistryId RegistryId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName Alias;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString Data;
};
