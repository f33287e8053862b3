/*
 * Declares the game instance subsystem through which a QR code is requested.
 */
#pragma once

#include "CoreMinimal.h"
#include "QRCodeGenerationParams.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "QRCodeKitSubsystem.generated.h"

class UTexture2D;

// Renders strings as QR codes into textures.
UCLASS(BlueprintType, Blueprintable)
class QRCODEKIT_API UQRCodeKitSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	UQRCodeKitSubsystem();

	// The const reference keeps params an input pin; a non-const one would show as an output.
	UFUNCTION(BlueprintCallable)
	UTexture2D* GenerateQrCode(const FString& stringToEncode, const FQRCodeGenerationParams& params);
};
