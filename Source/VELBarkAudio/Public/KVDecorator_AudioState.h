/*
 * Pairs an audio state group with the state name expected of it, as editable fields on a rule
 * decorator. The class declares no test of its own, only construction and destruction.
 */
#pragma once

#include "CoreMinimal.h"
#include "EVELAudioStateGroup.h"
#include "KVDecorator.h"
#include "KVDecorator_AudioState.generated.h"

// Tests that an audio state group is in the expected state.
UCLASS(BlueprintType, Blueprintable)
class VELBARKAUDIO_API UKVDecorator_AudioState : public UKVDecorator
{
	GENERATED_BODY()

public:
	UKVDecorator_AudioState();
	~UKVDecorator_AudioState() override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVDecorator_AudioState")
	EVELAudioStateGroup StateGroup;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVDecorator_AudioState")
	FName ExpectedState;
};
