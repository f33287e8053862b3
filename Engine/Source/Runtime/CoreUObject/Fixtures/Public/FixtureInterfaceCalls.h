#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "FixtureInterfaceCalls.generated.h"

// Native code that reaches interfaces the ways the engine's users do, called
// through reflection by the tests.
UCLASS()
class COREUOBJECTFIXTURES_API UFixtureInterfaceCalls : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable)
	static bool HandleEvent(UObject* Target, FName EventName);

	UFUNCTION(BlueprintCallable)
	static int32 GetPriority(UObject* Target);

	// Calls the event on the I side directly, which the interface forbids.
	UFUNCTION(BlueprintCallable)
	static bool HandleEventDirectly(UObject* Target, FName EventName);

	// The handler's name through a TScriptInterface, or None.
	UFUNCTION(BlueprintCallable)
	static FName GetHandlerName(UObject* Target);

	// Whether the object's I side leads back to the object.
	UFUNCTION(BlueprintCallable)
	static bool ReachesObjectThroughInterface(UObject* Target);
};
