/*
 * Exposes five Blueprint functions that return nothing and take at most one argument; the class
 * adds no properties of its own.
 */
#pragma once

#include "CoreMinimal.h"
#include "VELBarkCheat_Base.h"
#include "VELBarkCheat_VO.generated.h"

// Debugging controls over voice-over conversations, for Blueprints (not console commands).
UCLASS(BlueprintType, Blueprintable)
class VELBARKAUDIO_API UVELBarkCheat_VO : public UVELBarkCheat_Base
{
	GENERATED_BODY()

public:
	UVELBarkCheat_VO();
	~UVELBarkCheat_VO() override;

	UFUNCTION(BlueprintCallable)
	void InterruptActiveConversation();

	UFUNCTION(BlueprintCallable)
	void SetIgnorePlayLimits(bool value);

	// The id is passed as text, whereas Id in FVELBarkPossibleConversationVOInfo is an FName, so
	// the two types differ.
	UFUNCTION(BlueprintCallable)
	void SetPreferredConversation(const FString& conversationId);

	UFUNCTION(BlueprintCallable)
	void SetPreferredLine(const FString& lineId);

	UFUNCTION(BlueprintCallable)
	void StopActiveConversation();
};
