/*
 * Brings together changes of control mode and the level becoming ready, and holds the wrapper
 * object for the latter.
 */
#pragma once

#include "CoreMinimal.h"
#include "EControlMode.h"
#include "UIModelBase.h"
#include "InputMappingRootUIModel.generated.h"

class UHUDLevelReadyToPlayEventWrapper;

// Input mapping.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UInputMappingRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UInputMappingRootUIModel();

private:
	// Receives the mode as an argument; the class has no field that keeps it between calls.
	UFUNCTION(BlueprintCallable)
	void OnControlModeChanged(EControlMode controlMode);

	UFUNCTION(BlueprintCallable)
	void OnLevelReadyToPlay();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHUDLevelReadyToPlayEventWrapper* _levelReadyToPlayEventWrapper;
};
