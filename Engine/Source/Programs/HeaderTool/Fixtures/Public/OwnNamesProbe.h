#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "OwnNamesProbe.generated.h"

// Its registration declares the class's record, the module's property counts
// and the name under which the event's wrapper finds its function.
UCLASS()
class HEADERTOOLFIXTURES_API UOwnNamesProbe : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	int32 Count;

	UFUNCTION(BlueprintImplementableEvent)
	void OnProbed();
};
