#pragma once

#include "CoreMinimal.h"
#include "EFileOperation.h"
#include "StringPathFileMove.generated.h"

// One operation on a file between two paths, the target first.
USTRUCT(BlueprintType)
struct VELAUDIO_API FStringPathFileMove
{
	GENERATED_BODY()

	FStringPathFileMove();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StringPathFileMove")
	FString TargetPath;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StringPathFileMove")
	FString SourcePath;

	UPROPERTY(EditAnywhere, Category = "StringPathFileMove")
	EFileOperation FileOperation;
};
