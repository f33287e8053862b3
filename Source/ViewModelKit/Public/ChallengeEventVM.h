/*
 * Describes one quest event through an id, a repetition number and two strings, exposed for
 * binding.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "ChallengeEventVM.generated.h"

// One quest event of an objective.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UChallengeEventVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UChallengeEventVM();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FString _questEventId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _repetition;

	// Held as one plain string, so any structure inside it is left to the reader.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FString _parameters;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FString _operation;
};
