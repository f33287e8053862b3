#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "AnimTagProvider.generated.h"

// Gives the animation graph tags that describe what its owner is doing.
UINTERFACE()
class VELANIMATION_API UAnimTagProvider : public UInterface
{
	GENERATED_BODY()
};

class VELANIMATION_API IAnimTagProvider
{
	GENERATED_BODY()
};
