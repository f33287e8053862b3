/*
 * Event record that keeps the entered code with its validity and an end date; the date is a
 * string, so its format is not fixed by the type.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "SupportACreatorCodeEntryAnalytics.generated.h"

// The entry of a support-a-creator code.
USTRUCT(BlueprintType)
struct FSupportACreatorCodeEntryAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SupportACreatorCodeEntryAnalytics")
	bool IsValid;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SupportACreatorCodeEntryAnalytics")
	FString ActiveUntil;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SupportACreatorCodeEntryAnalytics")
	FString Code;
};
