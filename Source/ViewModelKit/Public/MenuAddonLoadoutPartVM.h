#pragma once

#include "CoreMinimal.h"
#include "AddonLoadoutPartVM.h"
#include "MenuAddonLoadoutPartVM.generated.h"

class UMenuLoadoutPartVM;

// An add-on as the menus show it, with the state of its slot.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UMenuAddonLoadoutPartVM : public UAddonLoadoutPartVM
{
	GENERATED_BODY()

public:
	UMenuAddonLoadoutPartVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _parentTypeDisplayName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UMenuLoadoutPartVM* _menuLoadoutPartVM;
};
