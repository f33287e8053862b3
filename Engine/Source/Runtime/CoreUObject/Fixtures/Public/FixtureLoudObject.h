#pragma once

#include "CoreMinimal.h"
#include "FixtureLoudHandler.h"
#include "UObject/Object.h"
#include "FixtureLoudObject.generated.h"

// Implements the extending interface only, keeping the base interface's native event default.
UCLASS(Blueprintable)
class COREUOBJECTFIXTURES_API UFixtureLoudObject : public UObject, public IFixtureLoudHandler
{
	GENERATED_BODY()

public:
	virtual FName GetHandlerName() const override;
};
