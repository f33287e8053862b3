#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SkeletalMesh.generated.h"

// A mesh asset skinned to a skeleton.
UCLASS(BlueprintType)
class ENGINE_API USkeletalMesh : public UObject
{
	GENERATED_BODY()
};
