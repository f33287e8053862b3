#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "PresentablePower.generated.h"

// A power, or a part of one, that the player's screen presents.
UINTERFACE()
class VELMORA_API UPresentablePower : public UInterface
{
	GENERATED_BODY()
};

class VELMORA_API IPresentablePower
{
	GENERATED_BODY()
};
