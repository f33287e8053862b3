/*
 * Extends the general quick-time event component with one run-time reference.
 */
#pragma once

#include "CoreMinimal.h"
#include "QuickTimeEventPlayerComponent.h"
#include "K39QuickTimeEventPlayerComponent.generated.h"

class UKillerPowerElementsSpawnedDelegate;

// The K39 variant of the quick-time event of a grabbed survivor.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class CHARK39_API UK39QuickTimeEventPlayerComponent : public UQuickTimeEventPlayerComponent
{
	GENERATED_BODY()

public:
	UK39QuickTimeEventPlayerComponent();

private:
	// Transient, so it is not saved and has to be set anew at run time; being a UPROPERTY, it also
	// keeps the object from garbage collection.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39QuickTimeEventPlayerComponent",
		meta = (AllowPrivateAccess = "TRUE"))
	UKillerPowerElementsSpawnedDelegate* _killerElementsSpawnedDelegate;
};
