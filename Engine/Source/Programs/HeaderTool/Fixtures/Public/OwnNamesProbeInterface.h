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

	// Named as Execute_ names its object and locals.
	UFUNCTION(BlueprintImplementableEvent)
	void OnInterfaceNamed(int32 O, int32 Function, int32 Parms);
};
