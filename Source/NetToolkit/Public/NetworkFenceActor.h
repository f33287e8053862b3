#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "NetworkFenceActor.generated.h"

// An actor whose remote calls order the network traffic around it.
UCLASS(Blueprintable, BlueprintType)
class NETTOOLKIT_API ANetworkFenceActor : public AActor
{
	GENERATED_BODY()

public:
	ANetworkFenceActor();
};
