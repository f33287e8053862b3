#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KilnWaitForPlayerStateDelegate.generated.h"

class APlayerState;

// The object that waited, and the player state it waited for.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FKilnWaitForPlayerStateDelegate, UObject*, OutRequester, APlayerState*, OutPlayerState);
