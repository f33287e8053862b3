#pragma once

#include "CoreMinimal.h"
#include "HudPlayerBaseSubVM.h"
#include "K044SinSubVM.generated.h"

// The sin charge that the K044 killer's power builds on a survivor.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UK044SinSubVM : public UHudPlayerBaseSubVM
{
	GENERATED_BODY()

public:
	UK044SinSubVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _sinChargePercent;
};
