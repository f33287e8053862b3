/*
 * Declares a bare asset class that, unlike components, is not instanced by default.
 */
#pragma once

#include "UObject/Object.h"
#include "StaticMesh.generated.h"

UCLASS(BlueprintType, HideCategories=Object)
class ENGINE_API UStaticMesh : public UObject
{
	GENERATED_BODY()
};
