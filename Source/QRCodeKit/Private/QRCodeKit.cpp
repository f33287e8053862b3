#include "QRCodeGenerationParams.h"
#include "QRCodeKitSubsystem.h"

// All zero, which an encoder cannot draw: callers set colours and cell size before a request.
FQRCodeGenerationParams::FQRCodeGenerationParams()
	: LightColor(0, 0, 0, 0), DarkColor(0, 0, 0, 0), BorderColor(0, 0, 0, 0), BorderSize(0), PixelsPerCell(0),
	  ErrorCorrectionLevel(EQRCodeErrorCorrectionLevel::Low), Mask(EQRCodeMask::Mask0), BoostErrorCorrectionLevel(false)
{
}

UQRCodeKitSubsystem::UQRCodeKitSubsystem() {}

UTexture2D* UQRCodeKitSubsystem::GenerateQrCode(const FString& stringToEncode, const FQRCodeGenerationParams& params)
{
	return nullptr;
}
