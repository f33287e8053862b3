/*
 * Feeds the connection indicator with ready-made grades for the local player and the killer, plus
 * the number of survivors.
 */
#pragma once

#include "CoreMinimal.h"
#include "EConnectionQuality.h"
#include "ViewModelBase.h"
#include "HudPingStatusRootVM.generated.h"

// The connection-quality indicator of the in-match display.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudPingStatusRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudPingStatusRootVM();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	EConnectionQuality _localConnectionQuality;

	// Packet loss is a grade of the same enum as the connection quality, not a percentage, so the
	// feeder converts before writing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	EConnectionQuality _localPacketLoss;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	EConnectionQuality _killerConnectionQuality;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _numberOfSurvivors;
};
