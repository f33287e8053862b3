#pragma once

#include "CoreMinimal.h"
#include "EVELBarkTargetObject.h"
#include "KVTask.h"
#include "VELBarkAudioSoftVOEvent.h"
#include "KVTask_PostVO.generated.h"

// Posts one of its voice-over events about a target, on the target itself if asked.
UCLASS(BlueprintType, Blueprintable)
class VELBARKAUDIO_API UKVTask_PostVO : public UKVTask
{
	GENERATED_BODY()

public:
	UKVTask_PostVO();
	~UKVTask_PostVO() override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_PostVO")
	EVELBarkTargetObject Target;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_PostVO")
	TArray<FVELBarkAudioSoftVOEvent> Events;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_PostVO")
	bool PostOnTarget;
};
