#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "PhysicalMaterial.generated.h"

// What a surface is made of, as collisions and traces report it.
UCLASS(BlueprintType, Blueprintable)
class PHYSICSCORE_API UPhysicalMaterial : public UObject
{
	GENERATED_BODY()
};
