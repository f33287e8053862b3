#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "SpectatingActorLinker.generated.h"

// An actor that a spectator's view can be linked to.
UINTERFACE()
class VELMORA_API USpectatingActorLinker : public UInterface
{
	GENERATED_BODY()
};

class VELMORA_API ISpectatingActorLinker
{
	GENERATED_BODY()
};
