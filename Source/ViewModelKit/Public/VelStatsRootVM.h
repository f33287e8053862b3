/*
 * Holds a request that Blueprints can broadcast and two notifying flags for the screen.
 */
#pragma once

#include "CoreMinimal.h"
#include "OnVelStatsUpdateRequestedDelegate.h"
#include "ViewModelBase.h"
#include "VelStatsRootVM.generated.h"

// The statistics screen, with the request to update the statistics.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UVelStatsRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UVelStatsRootVM();

	// BlueprintCallable lets Blueprints broadcast; without BlueprintAssignable they get no event
	// to assign.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, BlueprintCallable, FieldNotify)
	FOnVelStatsUpdateRequestedDelegate OnVelStatsUpdateRequestedDelegate;

private:
	// Both flags start true, unlike a zeroed bool.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _hasCampaignSeen;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _hasCampaignDataSet;
};
