#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "OwnNamesProbeInterface.generated.h"

// An interface's event is looked up by a name of its own, apart from a class's.
UINTERFACE()
class HEADERTOOLFIXTURES_API UOwnNamesProbeInterface : public UInterface
{
	GENERATED_BODY()
};

class HEADERTOOLFIXTURES_API IOwnNamesProbeInterface
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintImplementableEvent)
	void OnInterfaceProbed();
};
