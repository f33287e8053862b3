#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "UObject/SoftObjectPtr.h"
#include "VELOnlineLobbyMonitor.h"
#include "VELOnlineLobbyMonitorRowType.generated.h"

// A row naming a lobby monitor class by its path, loaded when needed.
USTRUCT(BlueprintType)
struct FVELOnlineLobbyMonitorRowType : public FTableRowBase
{
	GENERATED_BODY()

	VELONLINELOBBYMONITOR_API FVELOnlineLobbyMonitorRowType();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELOnlineLobbyMonitorRowType")
	TSoftClassPtr<UVELOnlineLobbyMonitor> LobbyMonitorClass;
};
