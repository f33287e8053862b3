/*
 * Pairs a name with its tally; nothing in the struct stops two rows from carrying the same name.
 */
#pragma once

#include "CoreMinimal.h"
#include "NamedRPCCount.generated.h"

// One row of AllNamedCounts.
USTRUCT(BlueprintType)
struct FNamedRPCCount
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NamedRPCCount")
	FString Name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NamedRPCCount")
	int32 Count;
};
