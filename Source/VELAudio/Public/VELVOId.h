#pragma once

#include "CoreMinimal.h"
#include "VELVOId.generated.h"

// Identifies a voice line (voice-over) by its name.
USTRUCT(BlueprintType)
struct VELAUDIO_API FVELVOId
{
	GENERATED_BODY()

	FVELVOId();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELVOId")
	FName Id;
};
