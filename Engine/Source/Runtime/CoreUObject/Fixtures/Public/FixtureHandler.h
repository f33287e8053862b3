#pragma once

#include "CoreMinimal.h"
#include "FixtureMarker.h"
#include "FixtureNotifyHandler.h"
#include "UObject/Object.h"
#include "FixtureHandler.generated.h"

// Implements two interfaces, the one with functions second, so that its part
// does not start where the object does.
UCLASS(Blueprintable)
class COREUOBJECTFIXTURES_API UFixtureHandler : public UObject, public IFixtureMarker, public IFixtureNotifyHandler
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = "FixtureHandler")
	TScriptInterface<IFixtureNotifyHandler> Partner;

	virtual int32 Priority_Implementation() const override;
	virtual FName GetHandlerName() const override;
};
