/*
 * Declares the settings of a rule task node: a play-once switch and an array of candidates held by
 * value.
 */
#pragma once

#include "CoreMinimal.h"
#include "KVTask.h"
#include "VELBarkPossibleConversationVOInfo.h"
#include "KVTask_StartVOConversation.generated.h"

// Starts one of its candidate voice-over conversations.
UCLASS(BlueprintType, Blueprintable)
class VELBARKAUDIO_API UKVTask_StartVOConversation : public UKVTask
{
	GENERATED_BODY()

public:
	UKVTask_StartVOConversation();
	~UKVTask_StartVOConversation() override;

	// Separate from the PlayOnce stored in each candidate; both start false, and setting one
	// leaves the other unchanged.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_StartVOConversation")
	bool PlayOnce;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_StartVOConversation")
	TArray<FVELBarkPossibleConversationVOInfo> Conversations;
};
