/*
 * Tells bound widgets which role the observed player has, so that they can switch their layout
 * when that one value changes.
 */
#pragma once

#include "CoreMinimal.h"
#include "EPlayerRole.h"
#include "ViewModelBase.h"
#include "HudObservedPlayerRootVM.generated.h"

// The role of the player being observed.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudObservedPlayerRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudObservedPlayerRootVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EPlayerRole _playerRole;
};
