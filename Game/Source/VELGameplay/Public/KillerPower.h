#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "AnimTagProvider.h"
#include "PresentablePower.h"
#include "KillerPower.generated.h"

class AKiller;

// A killer's power: the abilities it grants and how they are presented.
UCLASS(BlueprintType, Blueprintable)
class VELGAMEPLAY_API AKillerPower : public AActor, public IAnimTagProvider, public IPresentablePower
{
	GENERATED_BODY()

public:
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	UPROPERTY(Transient, Replicated)
	AKiller* _powerOwner;
};
