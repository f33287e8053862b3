#pragma once

#include "Components/PrimitiveComponent.h"
#include "FXSystemComponent.generated.h"

// The base of particle-effect components.
UCLASS(Abstract)
class ENGINE_API UFXSystemComponent : public UPrimitiveComponent
{
	GENERATED_BODY()
};
