#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "FixtureNotifyHandler.generated.h"

// An interface with an implementable event, a native event and a native function.
UINTERFACE(Blueprintable)
class UFixtureNotifyHandler : public UInterface
{
	GENERATED_BODY()
};

class COREUOBJECTFIXTURES_API IFixtureNotifyHandler
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintImplementableEvent)
	bool AttemptToHandleEvent(const FName& EventName);

	// 1 unless the implementer overrides Priority_Implementation.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	int32 Priority() const;

	UFUNCTION()
	virtual FName GetHandlerName() const = 0;
};
