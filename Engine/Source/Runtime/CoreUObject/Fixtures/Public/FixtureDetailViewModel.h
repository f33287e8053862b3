/*
 * Declares a view model that adds a text and a float field, both notifying, beneath a parent with
 * none of its own.
 */
#pragma once

#include "CoreMinimal.h"
#include "FixtureQuietViewModel.h"
#include "FixtureDetailViewModel.generated.h"

// Its fields continue the indices of its grandparent's.
UCLASS(BlueprintType, Blueprintable)
class COREUOBJECTFIXTURES_API UFixtureDetailViewModel : public UFixtureQuietViewModel
{
	GENERATED_BODY()

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FString _detail;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	float _progress;
};
