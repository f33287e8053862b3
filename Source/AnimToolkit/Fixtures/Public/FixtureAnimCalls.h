#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "FixtureAnimCalls.generated.h"

// Native code that reaches the module's interfaces and events the ways their
// users do, called through reflection by the tests.
UCLASS()
class ANIMTOOLKITFIXTURES_API UFixtureAnimCalls : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable)
	static bool HandleEvent(UObject* Target, FName EventName);

	// Calls the event on the I side directly, which the interface forbids.
	UFUNCTION(BlueprintCallable)
	static bool HandleEventDirectly(UObject* Target, FName EventName);

	// Whether the object's notify-handler side leads back to the object.
	UFUNCTION(BlueprintCallable)
	static bool ReachesObjectThroughInterface(UObject* Target);

	// Whether the native side of each interface, implemented by no object, leads nowhere.
	UFUNCTION(BlueprintCallable)
	static bool BareInterfacesReachNothing();
};
