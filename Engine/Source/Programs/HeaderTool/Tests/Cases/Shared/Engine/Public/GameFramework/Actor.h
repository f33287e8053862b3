/*
 * Declares a bare actor with a replicated Owner, whose changes call OnRep_Owner, a virtual
 * function that subclasses can also name for their properties.
 */
#pragma once

#include "UObject/Object.h"
#include "Actor.generated.h"

UCLASS(BlueprintType, Blueprintable, config=Engine, meta=(ShortTooltip="An object placed in a level."))
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor();

	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	UFUNCTION()
	virtual void OnRep_Owner();

	UPROPERTY(ReplicatedUsing=OnRep_Owner)
	AActor* Owner;
};
