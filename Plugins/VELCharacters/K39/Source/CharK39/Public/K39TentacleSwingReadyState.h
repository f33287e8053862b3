#pragma once

#include "CoreMinimal.h"
#include "K39BaseTentacleSwingState.h"
#include "K39TentacleSwingReadyState.generated.h"

// The state of a tentacle swing in which the killer can charge a swing.
UCLASS(Blueprintable)
class CHARK39_API UK39TentacleSwingReadyState : public UK39BaseTentacleSwingState
{
	GENERATED_BODY()

public:
	UK39TentacleSwingReadyState();
};
