#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "ServerTimeProviderComponent.generated.h"

// Marks its actor as the one that provides the server's time.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class NETTOOLKIT_API UServerTimeProviderComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UServerTimeProviderComponent();
};
