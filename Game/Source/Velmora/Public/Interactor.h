#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Interactor.generated.h"

// Starts and runs the interactions of its owner.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UInteractor : public UActorComponent
{
	GENERATED_BODY()
};
