#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "ChallengeConditionVM.generated.h"

// One condition of an objective, as its key and values.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UChallengeConditionVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UChallengeConditionVM();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FString _key;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	TArray<FString> _value;
};
