#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "PawnObserverDelegate.generated.h"

class APawn;

// The pawn a player had and the one it has now.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FPawnObserverDelegate, APawn*, OldPawn, APawn*, NewPawn);
