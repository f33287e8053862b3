#pragma once

#include "CoreMinimal.h"
#include "DataRegistryType.generated.h"

// The name of a data registry; items are looked up within one type.
USTRUCT(BlueprintType)
struct DATAREGISTRY_API FDataRegistryType
{
	GENERATED_BODY()

	FDataRegistryType() = default;
	explicit FDataRegistryType(FName InName) : Name(InName) {}

	bool IsValid() const { return !Name.IsNone(); }
	bool operator==(const FDataRegistryType& Other) const { return Name == Other.Name; }
	friend uint32 GetTypeHash(const FDataRegistryType& Type) { return GetTypeHash(Type.Name); }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = DataRegistryType)
	FName Name;
};
