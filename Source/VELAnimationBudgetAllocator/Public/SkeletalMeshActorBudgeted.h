#pragma once

#include "CoreMinimal.h"
#include "Animation/SkeletalMeshActor.h"
#include "SkeletalMeshActorBudgeted.generated.h"

// A skeletal-mesh actor placed for budgeted animation.
UCLASS(BlueprintType, Blueprintable)
class VELANIMATIONBUDGETALLOCATOR_API ASkeletalMeshActorBudgeted : public ASkeletalMeshActor
{
	GENERATED_BODY()

public:
	ASkeletalMeshActorBudgeted();
};
