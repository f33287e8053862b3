/*
 * Groups the settings that go with a string when a QR code is requested. Every property is
 * transient, so its value is not saved with the object that holds the structure.
 */
#pragma once

#include "CoreMinimal.h"
#include "EQRCodeErrorCorrectionLevel.h"
#include "EQRCodeMask.h"
#include "QRCodeGenerationParams.generated.h"

// How to draw a QR code: colours, quiet zone, cell size, error correction and mask.
USTRUCT(BlueprintType)
struct FQRCodeGenerationParams
{
	GENERATED_BODY()

	QRCODEKIT_API FQRCodeGenerationParams();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "QRCodeGenerationParams")
	FColor LightColor;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "QRCodeGenerationParams")
	FColor DarkColor;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "QRCodeGenerationParams")
	FColor BorderColor;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "QRCodeGenerationParams")
	int32 BorderSize;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "QRCodeGenerationParams")
	int32 PixelsPerCell;

	// Has no BlueprintReadWrite, unlike its neighbours, so Blueprint graphs can neither read nor
	// set it.
	UPROPERTY(EditInstanceOnly, Transient, Category = "QRCodeGenerationParams")
	EQRCodeErrorCorrectionLevel ErrorCorrectionLevel;

	// Starts at Mask0, which is a fixed pattern; automatic choice has to be asked for with Auto,
	// 255.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "QRCodeGenerationParams")
	EQRCodeMask Mask;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "QRCodeGenerationParams")
	bool BoostErrorCorrectionLevel;
};
