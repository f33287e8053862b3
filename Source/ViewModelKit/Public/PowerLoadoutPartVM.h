#pragma once

#include "CoreMinimal.h"
#include "BaseLoadoutPartVM.h"
#include "PowerLoadoutPartVM.generated.h"

class UPowerAbilityVM;

// The killer's power as a loadout part, with the abilities it shows.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UPowerLoadoutPartVM : public UBaseLoadoutPartVM
{
	GENERATED_BODY()

public:
	UPowerLoadoutPartVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UPowerAbilityVM*> _powerAbilities;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UPowerAbilityVM*> _extendedPowerAbilities;
};
