#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "FixtureDataManagerCalls.generated.h"

class UKilnDataManagerComponent;

// Native callers of the owner interface, called through reflection by the tests.
UCLASS()
class KILNDATAMANAGEMENTFIXTURES_API UFixtureDataManagerCalls : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable)
	static UKilnDataManagerComponent* GetDataManager(UObject* Target);

	// Calls the event on the I side directly, which the interface forbids.
	UFUNCTION(BlueprintCallable)
	static UKilnDataManagerComponent* GetDataManagerDirectly(UObject* Target);
};
