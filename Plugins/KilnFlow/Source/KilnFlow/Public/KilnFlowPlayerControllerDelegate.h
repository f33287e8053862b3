#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KilnFlowPlayerControllerDelegate.generated.h"

class APlayerController;

// A player controller that logged in or out.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FKilnFlowPlayerControllerDelegate, APlayerController*, PlayerController);
