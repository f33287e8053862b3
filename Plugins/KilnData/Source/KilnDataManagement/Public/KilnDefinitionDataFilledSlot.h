/*
 * Puts a full item id, which names a registry type and an item in it, next to a gameplay tag.
 */
#pragma once

#include "CoreMinimal.h"
#include "DataRegistryId.h"
#include "GameplayTagContainer.h"
#include "KilnDefinitionDataFilledSlot.generated.h"

// The registry item chosen for a slot.
USTRUCT(BlueprintType)
struct KILNDATAMANAGEMENT_API FKilnDefinitionDataFilledSlot
{
	GENERATED_BODY()

	FKilnDefinitionDataFilledSlot();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FDataRegistryId RegistryId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FGameplayTag Tag;
};
