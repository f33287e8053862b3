#pragma once

#include "CoreMinimal.h"
#include "KilnBarkProvider.h"
#include "KilnBarkCheatProvider.generated.h"

// Base of the providers of voice-line cheats.
UCLASS(Abstract, BlueprintType, Blueprintable, MinimalAPI)
class UKilnBarkCheatProvider : public UKilnBarkProvider
{
	GENERATED_BODY()

public:
	KILNBARK_API UKilnBarkCheatProvider();
	KILNBARK_API ~UKilnBarkCheatProvider() override = default;
};
