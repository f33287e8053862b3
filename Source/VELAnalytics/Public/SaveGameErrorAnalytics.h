/*
 * Carries one save-game failure as an analytics event, pairing two numeric codes with text for the
 * category, the details and the state.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "SaveGameErrorAnalytics.generated.h"

// Records an error of the saved game.
USTRUCT(BlueprintType)
struct FSaveGameErrorAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SaveGameErrorAnalytics")
	int32 ErrorCode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SaveGameErrorAnalytics")
	FString Category;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SaveGameErrorAnalytics")
	FString ErrorDetails;

	// Blueprints have no unsigned 32-bit integer type, so this field is editable but carries no
	// BlueprintReadWrite.
	UPROPERTY(EditAnywhere, Category = "SaveGameErrorAnalytics")
	uint32 HalcyonErrorCode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SaveGameErrorAnalytics")
	FString StateName;
};
