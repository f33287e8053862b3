#pragma once

#include "CoreMinimal.h"
#include "EProviderFlag.generated.h"

// The account providers a player can sign in with, one bit each so that they combine into masks.
// Values up to 32768 need all sixteen bits.
UENUM()
enum class EProviderFlag : uint16
{
	None = 0,
	Google = 1,
	Facebook = 4,
	Nintendo = 8,
	PSN = 16,
	Steam = 32,
	WinGDK = 64,
	Xbox = 128,
	Apple = 256,
	Halcyon = 512,
	QPX3 = 16384,
	Epic = 32768,
};
