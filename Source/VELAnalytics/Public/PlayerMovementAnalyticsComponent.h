#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "PlayerMovementAnalyticsComponent.generated.h"

class APawn;

// Gathers a player's movement analytics.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UPlayerMovementAnalyticsComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	VELANALYTICS_API UPlayerMovementAnalyticsComponent();

private:
	// Bound to the controller's possession change, (old pawn, new pawn).
	UFUNCTION(BlueprintCallable)
	void OnControllerPossessionChanged(APawn* oldPawn, APawn* newPawn);
};
