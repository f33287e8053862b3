#pragma once

#include "CoreMinimal.h"
#include "SkillLoadoutPartVM.h"
#include "MenuSkillLoadoutPartVM.generated.h"

class UMenuLoadoutPartVM;

// A skill as the menus show it, with the state of its slot.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UMenuSkillLoadoutPartVM : public USkillLoadoutPartVM
{
	GENERATED_BODY()

public:
	UMenuSkillLoadoutPartVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UMenuLoadoutPartVM* _menuLoadoutPartVM;
};
