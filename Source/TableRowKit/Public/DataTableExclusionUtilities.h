#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DataTableExclusionUtilities.generated.h"

// Blueprint functions about the inclusion versions of rows.
UCLASS(Abstract, BlueprintType, Blueprintable)
class TABLEROWKIT_API UDataTableExclusionUtilities : public UObject
{
	GENERATED_BODY()

public:
	UDataTableExclusionUtilities();

	UFUNCTION(BlueprintCallable)
	static TArray<FString> GetInclusionVersions();
};
