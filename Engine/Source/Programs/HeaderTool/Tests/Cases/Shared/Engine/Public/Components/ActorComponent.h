/*
 * Declares a bare component base whose DefaultToInstanced passes on to the component classes below
 * it.
 */
#pragma once

#include "UObject/Object.h"
#include "ActorComponent.generated.h"

UCLASS(DefaultToInstanced, BlueprintType, abstract, HideCategories=(Object, ComponentReplication), config=Engine, HasInstancedReference)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()
};
