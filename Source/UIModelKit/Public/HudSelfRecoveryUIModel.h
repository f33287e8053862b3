/*
 * Extends the common element of a player's entry with one typed view model and no handlers of its
 * own.
 */
#pragma once

#include "CoreMinimal.h"
#include "HudPlayerBaseSubUIModel.h"
#include "HudSelfRecoveryUIModel.generated.h"

class UHudSelfRecoveryVM;

// The meter of a survivor's recovery on their own.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UHudSelfRecoveryUIModel : public UHudPlayerBaseSubUIModel
{
	GENERATED_BODY()

public:
	UHudSelfRecoveryUIModel();

private:
	// Blueprint can read and replace this pointer, so C++ code should not assume that it is set.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHudSelfRecoveryVM* _hudSelfRecoveryVM;
};
