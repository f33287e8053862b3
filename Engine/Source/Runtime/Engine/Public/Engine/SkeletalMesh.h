#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SkeletalMesh.generated.h"

// A mesh deformed by a skeleton, the asset that skeletal-mesh components draw.
UCLASS(BlueprintType, MinimalAPI)
class USkeletalMesh : public UObject
{
	GENERATED_BODY()
};
