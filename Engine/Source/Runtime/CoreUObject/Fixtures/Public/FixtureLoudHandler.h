#pragma once

#include "CoreMinimal.h"
#include "FixtureNotifyHandler.h"
#include "FixtureLoudHandler.generated.h"

// An interface that extends another: its implementers implement both.
UINTERFACE(Blueprintable)
class UFixtureLoudHandler : public UFixtureNotifyHandler
{
	GENERATED_BODY()
};

class COREUOBJECTFIXTURES_API IFixtureLoudHandler : public IFixtureNotifyHandler
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintImplementableEvent)
	void Shout(int32 Volume);
};
