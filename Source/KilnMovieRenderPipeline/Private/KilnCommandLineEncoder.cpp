/*
 * Gives each new encoder setting its starting values, which content then overrides field by field
 * and saves.
 */
#include "KilnCommandLineEncoder.h"

UKilnCommandLineEncoder::UKilnCommandLineEncoder()
{
	VideoCodec = FString();
	AudioCodec = FString();
	OutputFileExtension = FString();
	EncodeQualitySettings = TEXT("-crf 16");
	AddtionalCommandLineArgs = FString();
	bDeleteSourceFiles = true;
	bSkipEncodeOnRenderCanceled = true;
	bWriteEachFrameDuration = true;
}
