#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "UObject/SoftObjectPtr.h"
#include "VELAudioGroupSSOTRow.generated.h"

class UAkAudioEvent;

// A row of an SSOT data table of a group: one Wwise event, and the event once loaded.
USTRUCT(BlueprintType)
struct VELAUDIO_API FVELAudioGroupSSOTRow : public FTableRowBase
{
	GENERATED_BODY()

	FVELAudioGroupSSOTRow();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELAudioGroupSSOTRow")
	TSoftObjectPtr<UAkAudioEvent> AudioEvent;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "VELAudioGroupSSOTRow")
	UAkAudioEvent* LoadedAudioEvent;
};
