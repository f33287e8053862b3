#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "MoviePipelineSetting.h"
#include "KilnCommandLineEncoder.generated.h"

// Describes how a render's frames and audio are handed to an outside encoder
// program. The values are content: nothing here builds a command line from
// them or starts the program.
UCLASS(Blueprintable, BlueprintType)
class KILNMOVIERENDERPIPELINE_API UKilnCommandLineEncoder : public UMoviePipelineSetting
{
	GENERATED_BODY()

public:
	UKilnCommandLineEncoder();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnCommandLineEncoder")
	FFilePath EncoderExecutablePath;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnCommandLineEncoder")
	FString VideoCodec;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnCommandLineEncoder")
	FString AudioCodec;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnCommandLineEncoder")
	FString OutputFileExtension;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnCommandLineEncoder")
	FString CommandLineFormat;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnCommandLineEncoder")
	FString VideoInputStringFormat;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnCommandLineEncoder")
	FString AudioInputStringFormat;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnCommandLineEncoder")
	FString EncodeQualitySettings;

	// Saved content and Blueprints know the field by this spelling.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnCommandLineEncoder")
	FString AddtionalCommandLineArgs;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnCommandLineEncoder")
	bool bDeleteSourceFiles;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnCommandLineEncoder")
	bool bSkipEncodeOnRenderCanceled;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnCommandLineEncoder")
	bool bWriteEachFrameDuration;
};
