#pragma once

#include "CoreMinimal.h"
#include "EQRCodeErrorCorrectionLevel.generated.h"

// How much of a QR code can be damaged and still be read (levels L, M, Q and H).
UENUM(BlueprintType)
enum class EQRCodeErrorCorrectionLevel : uint8
{
	Low = 0,
	Medium = 1,
	Quartile = 2,
	High = 3,
};
