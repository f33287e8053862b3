/*
 * Names one special behaviour and carries its parameters as bindable strings.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "ChallengeSpecialBehaviourVM.generated.h"

// One special behaviour of an objective.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UChallengeSpecialBehaviourVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UChallengeSpecialBehaviourVM();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FString _id;

	// One string, so interpreting its contents falls to whoever applies the behaviour.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FString _params;
};
