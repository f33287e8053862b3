#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VELOnlineLobbyMonitor.generated.h"

class UVELOnlineLobbyReadyToTravelRule;

// Watches an online lobby; content subclasses decide when it is ready to travel.
UCLASS(Abstract, Blueprintable, BlueprintType)
class VELONLINELOBBYMONITOR_API UVELOnlineLobbyMonitor : public UObject
{
	GENERATED_BODY()

public:
	UVELOnlineLobbyMonitor();

private:
	// The rules made for this lobby; they live elsewhere and are never saved with the monitor.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "VELOnlineLobbyMonitor", meta = (AllowPrivateAccess = "TRUE"))
	TArray<UVELOnlineLobbyReadyToTravelRule*> _ruleInstances;
};
