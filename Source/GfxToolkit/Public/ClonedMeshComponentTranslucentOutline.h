#pragma once

#include "CoreMinimal.h"
#include "ClonedMeshComponent.h"
#include "ClonedMeshComponentTranslucentOutline.generated.h"

// The cloned mesh component of a translucent outline.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class GFXTOOLKIT_API UClonedMeshComponentTranslucentOutline : public UClonedMeshComponent
{
	GENERATED_BODY()

public:
	UClonedMeshComponentTranslucentOutline();
};
