/*
 * Maps custom-match tabs to their setup, so the widget class, icon and default options of a tab
 * are found from its enum value.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/PrimaryDataAsset.h"
#include "ECustomMatchTab.h"
#include "MatchConfigTabData.h"
#include "MatchConfigTabsDataAsset.generated.h"

// Describes each tab of the custom-match configuration screen.
UCLASS(Blueprintable, BlueprintType)
class UMatchConfigTabsDataAsset : public UPrimaryDataAsset
{
	GENERATED_BODY()

public:
	VELUIVIEWSMOBILE_API UMatchConfigTabsDataAsset();

	// Has at most one entry per tab; a tab without an entry yields no data on lookup.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchConfigTabsDataAsset")
	TMap<ECustomMatchTab, FMatchConfigTabData> Data;
};
