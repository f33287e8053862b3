#pragma once

#include "CoreMinimal.h"
#include "EOwnNamesProbeKind.h"
#include "OwnNamesProbeInterface.h"
#include "OwnNamesProbeValue.h"
#include "UObject/Object.h"
#include "OwnNamesProbe.generated.h"

// A package-level signature: the package's record lists it among its singletons.
DECLARE_DYNAMIC_DELEGATE(FOwnNamesProbeSignal);

// Its registration declares the class's record, the module's property counts
// and the name under which the event's wrapper finds its function; its tables
// use every kind of registration table, whose names the module uses for its own.
UCLASS()
class HEADERTOOLFIXTURES_API UOwnNamesProbe : public UObject, public IOwnNamesProbeInterface
{
	GENERATED_BODY()

public:
	UPROPERTY()
	int32 Count;

	UPROPERTY()
	EOwnNamesProbeKind Kind;

	UPROPERTY()
	FOwnNamesProbeValue Value;

	UPROPERTY()
	FOwnNamesProbeSignal Signal;

	UFUNCTION(BlueprintImplementableEvent)
	void OnProbed();
};
