// Dynamic delegates at file scope and owned by a class.
#pragma once

#include "GameFramework/Actor.h"
#include "FixtureDelegates.generated.h"

// A multicast delegate without parameters, declared at file scope, so a class can use the type
// without a qualifier.
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnFixtureReset);
DECLARE_DYNAMIC_DELEGATE_OneParam(FOnFixtureCount, int32, Count);

UDELEGATE(meta=(ToolTip="Fires when the amounts change."))
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnFixtureAmountsChanged, const TMap<FName, int32>&, Amounts, AActor*, Source);

// The return type comes first, then the delegate's name, then pairs of type and name; the
// non-const int32& carries a result back.
DECLARE_DYNAMIC_DELEGATE_RetVal_TwoParams(bool, FFixtureFilter, const FString&, Text, int32&, OutScore);

// Not a dynamic delegate, so reflection has no type for it and nothing below uses it in a
// UPROPERTY or UFUNCTION.
DECLARE_DELEGATE_OneParam(FNativeOnly, int32);

UCLASS()
class UFixtureSpawner : public UObject
{
	GENERATED_BODY()

public:
	// Scoped to the class: UFixtureListener has to write UFixtureSpawner::FOnSpawned, while a
	// subclass finds the bare name.
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSpawned, AActor*, Actor);
	DECLARE_DYNAMIC_DELEGATE_RetVal(FVector, FGetSpawnPoint);

	UPROPERTY(BlueprintAssignable, Category=Events)
	FOnSpawned OnSpawned;

	UPROPERTY(BlueprintAssignable, BlueprintCallable, Category=Events)
	FOnFixtureReset OnReset;

	// A single-cast delegate, so it cannot be BlueprintAssignable, which takes multicast ones
	// only.
	UPROPERTY()
	FOnFixtureCount CountDelegate;

	UPROPERTY()
	FGetSpawnPoint SpawnPoint;

	UFUNCTION(BlueprintCallable, Category=Events)
	void BindFilter(FFixtureFilter Filter, const FOnFixtureCount& OnCount);
};
