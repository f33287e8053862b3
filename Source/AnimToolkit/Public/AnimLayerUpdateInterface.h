#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "AnimLayerUpdateInterface.generated.h"

// An animation instance that receives animation layer updates. Only whether a class implements it matters.
UINTERFACE()
class ANIMTOOLKIT_API UAnimLayerUpdateInterface : public UInterface
{
	GENERATED_BODY()
};

class ANIMTOOLKIT_API IAnimLayerUpdateInterface
{
	GENERATED_BODY()
};
