/*
 * Declares the settings of a rule task node: a target, a stop type, an interrupt switch, and the
 * priority and ids that go with the stop type.
 */
#pragma once

#include "CoreMinimal.h"
#include "EVELBarkConversationStopType.h"
#include "EVELBarkTargetObject.h"
#include "KVTask.h"
#include "KVTask_StopVOConversation.generated.h"

// Stops the voice-over conversations of a target that its stop type selects.
UCLASS(BlueprintType, Blueprintable)
class VELBARKAUDIO_API UKVTask_StopVOConversation : public UKVTask
{
	GENERATED_BODY()

public:
	UKVTask_StopVOConversation();
	~UKVTask_StopVOConversation() override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_StopVOConversation")
	EVELBarkTargetObject Target;

	// Starts at None, value 0; the other entries run from All (1) to HigherPriority (5).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_StopVOConversation")
	EVELBarkConversationStopType Type;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_StopVOConversation")
	bool IsInterrupt;

	// A byte, like Priority in FVELBarkPossibleConversationVOInfo, so both cover 0-255.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_StopVOConversation")
	uint8 SpecificPriority;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_StopVOConversation")
	TArray<FName> SpecificIds;
};
