#pragma once

#include "Animation/AnimInstance.h"
#include "AnimSingleNodeInstance.generated.h"

// An animation instance that plays one animation asset, without a graph.
UCLASS(Transient)
class ENGINE_API UAnimSingleNodeInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	UAnimSingleNodeInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
