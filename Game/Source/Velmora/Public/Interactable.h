#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "ObjectStateProvider.h"
#include "Interactable.generated.h"

// An actor that players interact with.
UCLASS(BlueprintType, Blueprintable)
class VELMORA_API AInteractable : public AActor, public IObjectStateProvider
{
	GENERATED_BODY()
};
