#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "ActionPredictionKey.h"
#include "VELAttack.generated.h"

class ACharacter;

// An attack of a killer, predicted on the attacker's machine and confirmed by the server.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UVELAttack : public UActorComponent
{
	GENERATED_BODY()

protected:
	UFUNCTION(Client, Reliable)
	void Client_ReceiveHitResult(ACharacter* target, bool isHit, FActionPredictionKey predictionKey);

	UFUNCTION(Server, Reliable)
	void Server_HitTarget(ACharacter* target, float hitTime, FActionPredictionKey predictionKey);
};
