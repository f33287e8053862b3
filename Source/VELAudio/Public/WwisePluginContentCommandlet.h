#pragma once

#include "CoreMinimal.h"
#include "Commandlets/Commandlet.h"
#include "WwisePluginContentCommandlet.generated.h"

// The commandlet for the Wwise content of plug-ins. It keeps the base's behaviour: it
// reads no parameter, touches no file and succeeds.
UCLASS(BlueprintType, Blueprintable)
class UWwisePluginContentCommandlet : public UCommandlet
{
	GENERATED_BODY()

public:
	VELAUDIO_API UWwisePluginContentCommandlet(const FObjectInitializer& ObjectInitializer);
};
