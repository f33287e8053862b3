/*
 * Takes the available kind of surrender as an event argument and holds the level-ready wrapper; it
 * has no field that remembers the kind.
 */
#pragma once

#include "CoreMinimal.h"
#include "ESurrenderType.h"
#include "UIModelBase.h"
#include "HudSurrenderNotificationRootUIModel.generated.h"

class UHUDLevelReadyToPlayEventWrapper;

// The display of the notice that the survivors may surrender.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UHudSurrenderNotificationRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UHudSurrenderNotificationRootUIModel();

private:
	UFUNCTION(BlueprintCallable)
	void OnLevelReady();

	// Since the type comes with the call, a handler that needs it later has to store it.
	UFUNCTION(BlueprintCallable)
	void OnSurrenderTypeAvailable(ESurrenderType surrenderType);

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHUDLevelReadyToPlayEventWrapper* _levelReadyWrapper;
};
