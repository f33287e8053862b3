/*
 * Event record that keeps a numeric privilege result beside a list of platform results as text,
 * which may hold any number of entries, including none.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "UnknownPrivilegeErrorAnalytics.generated.h"

// An unknown privilege error.
USTRUCT(BlueprintType)
struct FUnknownPrivilegeErrorAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UnknownPrivilegeErrorAnalytics")
	int32 PrivilegeResults;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UnknownPrivilegeErrorAnalytics")
	TArray<FString> PlatformResults;
};
