/*
 * Adds a typed property for each attached view model to the common player data, so a binding can
 * reach a meter directly without a search by class.
 */
#pragma once

#include "CoreMinimal.h"
#include "HudPlayerBaseVM.h"
#include "HudSurvivorPlayerVM.generated.h"

class UHudAntiCampSelfUnhookMeterVM;
class UHudDeepWoundMeterVM;
class UHudSelfRecoveryVM;
class UHudSurvivorActivitySubVM;

// A survivor of the in-match display; it owns the survivor's four sub view models.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudSurvivorPlayerVM : public UHudPlayerBaseVM
{
	GENERATED_BODY()

public:
	UHudSurvivorPlayerVM();

private:
	// Instanced makes each survivor object carry its own copies of these four, so copying a
	// survivor duplicates them instead of sharing one meter between two players.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UHudAntiCampSelfUnhookMeterVM* _antiCampSelfUnhookMeterVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UHudDeepWoundMeterVM* _deepWoundMeterVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UHudSelfRecoveryVM* _selfRecoveryVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UHudSurvivorActivitySubVM* _survivorActivityVM;
};
