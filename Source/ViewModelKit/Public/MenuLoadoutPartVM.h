#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "MenuLoadoutPartVM.generated.h"

// The state of a loadout slot in the menus, which each menu loadout part owns.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UMenuLoadoutPartVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UMenuLoadoutPartVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isLocked;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isRandomSlot;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isEnabled;
};
