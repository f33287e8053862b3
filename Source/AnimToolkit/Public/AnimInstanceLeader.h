#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "AnimInstanceLeader.generated.h"

// An animation instance that others follow. Only whether a class implements it matters.
UINTERFACE()
class ANIMTOOLKIT_API UAnimInstanceLeader : public UInterface
{
	GENERATED_BODY()
};

class ANIMTOOLKIT_API IAnimInstanceLeader
{
	GENERATED_BODY()
};
