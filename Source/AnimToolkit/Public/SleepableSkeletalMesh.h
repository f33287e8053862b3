#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "SleepableSkeletalMesh.generated.h"

// A skeletal mesh whose animation can be put to sleep. Only whether a class implements it matters.
UINTERFACE()
class ANIMTOOLKIT_API USleepableSkeletalMesh : public UInterface
{
	GENERATED_BODY()
};

class ANIMTOOLKIT_API ISleepableSkeletalMesh
{
	GENERATED_BODY()
};
