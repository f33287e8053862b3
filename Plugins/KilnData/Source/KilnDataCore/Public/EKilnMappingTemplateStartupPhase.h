#pragma once

#include "CoreMinimal.h"
#include "EKilnMappingTemplateStartupPhase.generated.h"

// When mapping templates are applied at start-up.
UENUM(BlueprintType)
enum class EKilnMappingTemplateStartupPhase : uint8
{
	None,
	PIE,
	Runtime,
	CommandLine,
};
