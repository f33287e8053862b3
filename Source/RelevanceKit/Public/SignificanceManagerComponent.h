/*
 * Declares an actor component that holds one strategy object and a replicated list of other
 * actors.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "SignificanceManagerComponent.generated.h"

class AActor;
class USignificanceStrategy;

// Rates its actor's significance with a strategy, together with the actors that depend on it.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class RELEVANCEKIT_API USignificanceManagerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USignificanceManagerComponent();

	// Has to name each property marked Replicated below, or that property is not sent.
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	// Instanced, so the strategy is created inside this component and edited in place.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "SignificanceManagerComponent", meta = (AllowPrivateAccess = "TRUE"))
	USignificanceStrategy* _significanceStrategy;

	// Transient keeps the list out of saved data.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Replicated, Transient, Category = "SignificanceManagerComponent",
		meta = (AllowPrivateAccess = "TRUE"))
	TArray<AActor*> _dependentActorsToCheckSignficance;
};
