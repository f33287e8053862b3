#pragma once

#include "CoreMinimal.h"
#include "KilnBarkProvider.h"
#include "KilnBarkCheatProvider.generated.h"

// Base of the providers of voice-line cheats. Partly exported like the node classes
// (see KilnBarkNode.h), GetPrivateStaticClass included: VELBarkAudio derives from it.
UCLASS(Abstract, BlueprintType, Blueprintable, MinimalAPI)
class UKilnBarkCheatProvider : public UKilnBarkProvider
{
	GENERATED_BODY()

public:
	KILNBARK_API UKilnBarkCheatProvider();
	KILNBARK_API ~UKilnBarkCheatProvider() override = default;
};
