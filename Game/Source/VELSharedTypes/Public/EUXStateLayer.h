#pragma once

#include "CoreMinimal.h"
#include "EUXStateLayer.generated.h"

// A layer of the interface's UX state.
UENUM(BlueprintType)
enum class EUXStateLayer : uint8
{
	GameFlow,
	Navigation,
	LowOverlay,
	Overlay,
	SystemPrompt,
};
