#pragma once

#include "CoreMinimal.h"
#include "PowerLoadoutPartVM.h"
#include "MenuPowerLoadoutPartVM.generated.h"

class UMenuLoadoutPartVM;

// The killer's power as the menus show it, with the state of its slot.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UMenuPowerLoadoutPartVM : public UPowerLoadoutPartVM
{
	GENERATED_BODY()

public:
	UMenuPowerLoadoutPartVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UMenuLoadoutPartVM* _menuLoadoutPartVM;
};
