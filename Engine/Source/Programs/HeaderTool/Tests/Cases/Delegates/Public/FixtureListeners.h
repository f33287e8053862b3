// Class-owned delegates seen from outside their owner and from a subclass.
#pragma once

#include "FixtureDelegates.h"
#include "FixtureListeners.generated.h"

UCLASS()
class UFixtureListener : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	UFixtureSpawner::FOnSpawned Forwarded;

	UFUNCTION()
	void HandleSpawned(AActor* Actor);
};

UCLASS()
class UFixtureChildSpawner : public UFixtureSpawner
{
	GENERATED_BODY()

public:
	UPROPERTY()
	FOnSpawned ChildSpawned;
};
