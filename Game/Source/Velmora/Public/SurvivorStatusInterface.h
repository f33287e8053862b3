#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "SurvivorStatusInterface.generated.h"

// A component that reports a status of its survivor.
UINTERFACE()
class VELMORA_API USurvivorStatusInterface : public UInterface
{
	GENERATED_BODY()
};

class VELMORA_API ISurvivorStatusInterface
{
	GENERATED_BODY()
};
