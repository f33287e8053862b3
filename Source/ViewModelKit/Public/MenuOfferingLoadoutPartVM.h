#pragma once

#include "CoreMinimal.h"
#include "OfferingLoadoutPartVM.h"
#include "MenuOfferingLoadoutPartVM.generated.h"

class UMenuLoadoutPartVM;

// An offering as the menus show it, with the state of its slot.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UMenuOfferingLoadoutPartVM : public UOfferingLoadoutPartVM
{
	GENERATED_BODY()

public:
	UMenuOfferingLoadoutPartVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UMenuLoadoutPartVM* _menuLoadoutPartVM;
};
