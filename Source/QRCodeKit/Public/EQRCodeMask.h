#pragma once

#include "CoreMinimal.h"
#include "EQRCodeMask.generated.h"

// The mask pattern laid over a QR code's data; pattern n has the value n.
UENUM(BlueprintType)
enum class EQRCodeMask : uint8
{
	Mask0 = 0,
	Mask1 = 1,
	Mask2 = 2,
	Mask3 = 3,
	Mask4 = 4,
	Mask5 = 5,
	Mask6 = 6,
	Mask7 = 7,
	// Lets the encoder choose; not one of the eight patterns, hence outside their range.
	Auto = 255,
};
