#pragma once

#include "CoreMinimal.h"
#include "ItemLoadoutPartVM.h"
#include "MenuItemLoadoutPartVM.generated.h"

class UMenuLoadoutPartVM;

// An item as the menus show it, with the state of its slot.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UMenuItemLoadoutPartVM : public UItemLoadoutPartVM
{
	GENERATED_BODY()

public:
	UMenuItemLoadoutPartVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UMenuLoadoutPartVM* _menuLoadoutPartVM;
};
