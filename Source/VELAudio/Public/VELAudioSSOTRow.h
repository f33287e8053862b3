#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "UObject/SoftObjectPtr.h"
#include "VELAudioSSOTRow.generated.h"

class UAkAudioEvent;

// A row of an SSOT data table: one Wwise event.
USTRUCT(BlueprintType)
struct VELAUDIO_API FVELAudioSSOTRow : public FTableRowBase
{
	GENERATED_BODY()

	FVELAudioSSOTRow();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELAudioSSOTRow")
	TSoftObjectPtr<UAkAudioEvent> AudioEvent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELAudioSSOTRow")
	bool HasRoot;
};
