#pragma once

#include "CoreMinimal.h"
#include "Components/SkeletalMeshComponent.h"
#include "CustomizedSkeletalMesh.generated.h"

// A player's skeletal mesh, dressed in the parts of the player's customisation.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UCustomizedSkeletalMesh : public USkeletalMeshComponent
{
	GENERATED_BODY()

public:
	UCustomizedSkeletalMesh();
};
