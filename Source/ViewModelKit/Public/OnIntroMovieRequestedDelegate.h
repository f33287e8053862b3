#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "OnIntroMovieRequestedDelegate.generated.h"

// Asks to play the intro movie.
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnIntroMovieRequestedDelegate);
