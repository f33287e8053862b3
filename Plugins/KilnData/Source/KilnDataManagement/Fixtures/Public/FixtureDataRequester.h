#pragma once

#include "CoreMinimal.h"
#include "KilnDataRequesterActorComponent.h"
#include "FixtureDataRequester.generated.h"

// A native requester whose own code raises the protected events, as a game
// component does; tests call these through reflection.
UCLASS(Blueprintable)
class KILNDATAMANAGEMENTFIXTURES_API UFixtureDataRequester : public UKilnDataRequesterActorComponent
{
	GENERATED_BODY()

public:
	UFixtureDataRequester();

	// The requested slots, added to a set that already holds Existing.
	UFUNCTION(BlueprintCallable)
	TSet<FKilnDefinitionDataSlot> RequestSlots(const FKilnDefinitionDataSlot& Existing) const;

	UFUNCTION(BlueprintCallable)
	bool ExpectsPreCachedData() const;

	UFUNCTION(BlueprintCallable)
	void UpdateData(const FKilnDefinitionDataSlot& Slot, EKilnDataChangeState StateChange);
};
