#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "AnimationDependency.generated.h"

// An animation dependency of a budgeted skeletal mesh. Only whether a class implements it matters.
UINTERFACE()
class ANIMTOOLKIT_API UAnimationDependency : public UInterface
{
	GENERATED_BODY()
};

class ANIMTOOLKIT_API IAnimationDependency
{
	GENERATED_BODY()
};
