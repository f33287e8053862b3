#pragma once

#include "CoreMinimal.h"
#include "KVDecorator.h"
#include "KVDecorator_VOConversation.generated.h"

// Tests the flags of a voice-over conversation. Flags is a plain byte: any value 0-255 is accepted.
UCLASS(BlueprintType, Blueprintable)
class VELBARKAUDIO_API UKVDecorator_VOConversation : public UKVDecorator
{
	GENERATED_BODY()

public:
	UKVDecorator_VOConversation();
	~UKVDecorator_VOConversation() override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVDecorator_VOConversation")
	FName Id;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVDecorator_VOConversation")
	uint8 Flags;
};
