/*
 * Bundles two localizable texts and an end date into a value struct; its members do not notify, so
 * a copy already handed out keeps its old values.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "TrialCharacterDescriptionData.generated.h"

// What the description of a trial character shows.
USTRUCT(BlueprintType)
struct VIEWMODELKIT_API FTrialCharacterDescriptionData
{
	GENERATED_BODY()

	FTrialCharacterDescriptionData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FText EventName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FText RoleText;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FDateTime EndDate;
};
