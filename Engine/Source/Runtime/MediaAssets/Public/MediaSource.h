#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MediaSource.generated.h"

// Where a media player takes its media from; each kind of source derives from it.
UCLASS(Abstract, BlueprintType)
class MEDIAASSETS_API UMediaSource : public UObject
{
	GENERATED_BODY()
};
