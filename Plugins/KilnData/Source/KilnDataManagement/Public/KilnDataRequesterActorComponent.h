/*
 * Declares three protected events that native subclasses raise and Blueprints can override. Two
 * are const queries and the third delivers a change. Each is a BlueprintNativeEvent, so a call by
 * its plain name runs the override if there is one, or else the _Implementation function.
 */
#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "EKilnDataChangeState.h"
#include "KilnDataRequester.h"
#include "KilnDataWeakPtr.h"
#include "KilnDefinitionDataSlot.h"
#include "KilnDataRequesterActorComponent.generated.h"

// Base of components that request game data: Blueprints say which slots they
// want and receive the updates.
UCLASS(Abstract, BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class KILNDATAMANAGEMENT_API UKilnDataRequesterActorComponent : public UActorComponent, public IKilnDataRequester
{
	GENERATED_BODY()

public:
	UKilnDataRequesterActorComponent();

protected:
	// Slots is a non-const reference: the event receives the caller's set and hands back what it
	// made of it.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, BlueprintPure)
	void AddRequestedSlotsInternal(TSet<FKilnDefinitionDataSlot>& Slots) const;

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, BlueprintPure)
	bool IsExpectingPreCachedDataAtInitializationInternal() const;

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void OnDataUpdatedInternal(const FKilnDefinitionDataSlot& Slot, const FKilnDataWeakPtr& Reference, EKilnDataChangeState StateChange);
};
