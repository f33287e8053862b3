#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "VELChildActorInterface.generated.h"

// An actor that another actor spawns and owns as its child.
UINTERFACE()
class VELMORA_API UVELChildActorInterface : public UInterface
{
	GENERATED_BODY()
};

class VELMORA_API IVELChildActorInterface
{
	GENERATED_BODY()
};
