/*
 * Adds a health component and a typed view model to the common element of a player's entry.
 */
#pragma once

#include "CoreMinimal.h"
#include "HudPlayerBaseSubUIModel.h"
#include "HudDeepWoundMeterUIModel.generated.h"

class UHealthComponent;
class UHudDeepWoundMeterVM;

// The meter of a survivor's deep wound, read from the player's health.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UHudDeepWoundMeterUIModel : public UHudPlayerBaseSubUIModel
{
	GENERATED_BODY()

public:
	UHudDeepWoundMeterUIModel();

private:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, meta = (AllowPrivateAccess = "TRUE"))
	UHealthComponent* _playerHealthComponent;

	// The base class keeps its _subVM private, so C++ code in this class reaches the meter's view
	// model through this typed pointer.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHudDeepWoundMeterVM* _hudDeepWoundMeterVM;
};
