/*
 * Declares a private, transient map from event name to event reference. A map holds one entry per
 * name, so adding an existing name replaces its reference.
 */
#pragma once

#include "CoreMinimal.h"
#include "AudioEventReference.h"
#include "UObject/Object.h"
#include "AudioEventMapper.generated.h"

// Keeps Wwise events by name.
UCLASS(BlueprintType, Blueprintable)
class VELAUDIO_API UAudioEventMapper : public UObject
{
	GENERATED_BODY()

public:
	UAudioEventMapper();

private:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "AudioEventMapper", meta = (AllowPrivateAccess = "TRUE"))
	TMap<FName, FAudioEventReference> _eventsByName;
};
