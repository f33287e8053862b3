#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "DLCCheatComponent.generated.h"

// The debugging component of a character that ships as downloadable content.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELGAMEPLAY_API UDLCCheatComponent : public UActorComponent
{
	GENERATED_BODY()
};
