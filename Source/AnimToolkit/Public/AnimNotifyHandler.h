#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "AnimNotifyHandler.generated.h"

// An object that can be offered a named animation-notify event.
UINTERFACE(Blueprintable, BlueprintType)
class ANIMTOOLKIT_API UAnimNotifyHandler : public UInterface
{
	GENERATED_BODY()
};

class ANIMTOOLKIT_API IAnimNotifyHandler
{
	GENERATED_BODY()

public:
	// True when the implementer handled the event; only a Blueprint body can say so.
	UFUNCTION(BlueprintCallable, BlueprintImplementableEvent)
	bool AttemptToHandleEvent(const FName& animNotifyEventName);
};
