#pragma once

#include "CoreMinimal.h"
#include "DataRegistryType.h"
#include "GameplayTagContainer.h"
#include "KilnDefinitionDataSlot.generated.h"

// A kind of data an owner wants: which registry, and which slot of it.
USTRUCT(BlueprintType)
struct KILNDATAMANAGEMENT_API FKilnDefinitionDataSlot
{
	GENERATED_BODY()

	FKilnDefinitionDataSlot();

	// Every slot hashes alike, so sets and maps of slots tell them apart by this alone.
	bool operator==(const FKilnDefinitionDataSlot& Other) const { return RegistryType == Other.RegistryType && Tag == Other.Tag; }
	friend KILNDATAMANAGEMENT_API uint32 GetTypeHash(const FKilnDefinitionDataSlot& Slot);

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FDataRegistryType RegistryType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FGameplayTag Tag;
};
