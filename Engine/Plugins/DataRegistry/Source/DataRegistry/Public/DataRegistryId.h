/*
 * Pairs a registry type with an item name to identify one item, for comparing and hashing as a
 * single value.
 */
#pragma once

#include "CoreMinimal.h"
#include "DataRegistryType.h"
#include "DataRegistryId.generated.h"

// One item of one data registry.
USTRUCT(BlueprintType)
struct DATAREGISTRY_API FDataRegistryId
{
	GENERATED_BODY()

	FDataRegistryId() = default;
	FDataRegistryId(FDataRegistryType InRegistryType, FName InItemName) : RegistryType(InRegistryType), ItemName(InItemName) {}

	// Both halves must be set, so a default id, or one with only a registry or only an item, is
	// invalid.
	bool IsValid() const { return RegistryType.IsValid() && !ItemName.IsNone(); }
	bool operator==(const FDataRegistryId& Other) const { return RegistryType == Other.RegistryType && ItemName == Other.ItemName; }
	// Hashes the same two fields that operator== compares; the two must change together or equal
	// ids could hash apart.
	friend uint32 GetTypeHash(const FDataRegistryId& Id) { return HashCombine(GetTypeHash(Id.RegistryType), GetTypeHash(Id.ItemName)); }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = DataRegistryId)
	FDataRegistryType RegistryType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = DataRegistryId)
	FName ItemName;
};
