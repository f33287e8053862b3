/*
 * Declares a node with one input and two outputs without data, one for going on at once and one
 * for the end of the sequence.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnFlowNode.h"
#include "KilnFlowOutputDelegate.h"
#include "KilnFlowNode_PlayLevelSequence.generated.h"

class ALevelSequenceActor;

// Plays the sequence of a level-sequence actor and reports when it is done.
UCLASS(Blueprintable, BlueprintType)
class KILNFLOW_API UKilnFlowNode_PlayLevelSequence : public UKilnFlowNode
{
	GENERATED_BODY()

public:
	UKilnFlowNode_PlayLevelSequence();

	UPROPERTY(BlueprintAssignable, Category = "KilnFlowNode_PlayLevelSequence")
	FKilnFlowOutputDelegate Then;

	UPROPERTY(BlueprintAssignable, Category = "KilnFlowNode_PlayLevelSequence")
	FKilnFlowOutputDelegate Completed;

	// InPlayRate has no default, so a Blueprint pin left unset passes 0.
	UFUNCTION(BlueprintCallable)
	void PlaySequence(ALevelSequenceActor* InLevelSequenceActor, float InPlayRate);

private:
	// Takes no parameters, like the sequence player's finished event, and must stay a UFUNCTION to
	// be bindable.
	UFUNCTION(BlueprintCallable)
	void OnFinished();

	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnFlowNode_PlayLevelSequence", meta = (AllowPrivateAccess = "TRUE"))
	ALevelSequenceActor* LevelSequenceActor;
};
