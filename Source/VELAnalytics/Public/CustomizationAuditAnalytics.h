/*
 * Pairs the verdict of a customization audit with the ids found missing.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "CustomizationAuditAnalytics.generated.h"

// The result of an audit of a customization.
USTRUCT(BlueprintType)
struct FCustomizationAuditAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CustomizationAuditAnalytics")
	bool HasPassedAudit;

	// Starts out empty; the struct itself does not tie an empty list to HasPassedAudit.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CustomizationAuditAnalytics")
	TArray<FString> MissingIds;
};
