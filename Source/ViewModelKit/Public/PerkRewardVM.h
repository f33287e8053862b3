#pragma once

#include "CoreMinimal.h"
#include "RewardVM.h"
#include "PerkRewardVM.generated.h"

class UMenuPerkLoadoutPartVM;

// A reward that is a perk, with the perk as the menus show it.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UPerkRewardVM : public URewardVM
{
	GENERATED_BODY()

public:
	UPerkRewardVM();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	UMenuPerkLoadoutPartVM* _menuPerkLoadoutPartVM;
};
