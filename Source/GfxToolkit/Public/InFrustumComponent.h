#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "InFrustumComponent.generated.h"

// Marks its actor as one whose presence in the view frustum matters.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class GFXTOOLKIT_API UInFrustumComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInFrustumComponent();
};
