/*
 * Reports which content was installed and whether it counts as static.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "KilnDynamicContentInstalledAnalytics.generated.h"

// Records an installation of dynamic content.
USTRUCT(BlueprintType)
struct FKilnDynamicContentInstalledAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnDynamicContentInstalledAnalytics")
	FString ContentId;

	// Separates static content from the rest; unlike the download record, this one adds no version
	// or size.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnDynamicContentInstalledAnalytics")
	bool IsStatic;
};
