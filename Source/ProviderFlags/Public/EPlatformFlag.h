#pragma once

#include "CoreMinimal.h"
#include "EPlatformFlag.generated.h"

// The platforms the game runs on, one bit each so that they combine into masks.
// Values up to 4096 need more than a byte.
UENUM()
enum class EPlatformFlag : uint16
{
	None = 0,
	Android = 1,
	IOS = 4,
	Switch = 8,
	PS4 = 16,
	Steam = 32,
	WinGDK = 64,
	Xbox = 128,
	PS5 = 1024,
	XSX = 2048,
	Epic = 4096,
};
