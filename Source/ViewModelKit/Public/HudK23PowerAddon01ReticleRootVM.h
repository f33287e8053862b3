/*
 * Tells the reticle widget about aiming and targeting through two separate flags, so the type
 * allows all four combinations and the widget must handle each.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "HudK23PowerAddon01ReticleRootVM.generated.h"

// The reticle of the K23 killer's power add-on 01.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudK23PowerAddon01ReticleRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudK23PowerAddon01ReticleRootVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isAiming;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isTargeting;
};
