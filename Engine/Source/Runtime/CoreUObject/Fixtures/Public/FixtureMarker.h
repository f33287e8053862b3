#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "FixtureMarker.generated.h"

// An interface without functions: only whether a class implements it matters.
UINTERFACE()
class UFixtureMarker : public UInterface
{
	GENERATED_BODY()
};

class COREUOBJECTFIXTURES_API IFixtureMarker
{
	GENERATED_BODY()
};
