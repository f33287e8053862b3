#pragma once

#include "GameFramework/Actor.h"
#include "ReflectionCapture.generated.h"

// The base of the actors placed in a level to capture reflections.
UCLASS(Abstract)
class ENGINE_API AReflectionCapture : public AActor
{
	GENERATED_BODY()
};
