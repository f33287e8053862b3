#pragma once

#include "CoreMinimal.h"
#include "KVTask.h"
#include "KVTask_PostAudioEvent.generated.h"

// Posts an audio event. It names no event: rule content saves only its class.
UCLASS(BlueprintType, Blueprintable)
class VELBARKAUDIO_API UKVTask_PostAudioEvent : public UKVTask
{
	GENERATED_BODY()

public:
	UKVTask_PostAudioEvent();
	~UKVTask_PostAudioEvent() override;
};
