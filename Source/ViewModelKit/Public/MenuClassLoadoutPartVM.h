#pragma once

#include "CoreMinimal.h"
#include "ClassLoadoutPartVM.h"
#include "MenuClassLoadoutPartVM.generated.h"

class UMenuLoadoutPartVM;

// A character class as the menus show it; a new one starts with a full stack.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UMenuClassLoadoutPartVM : public UClassLoadoutPartVM
{
	GENERATED_BODY()

public:
	UMenuClassLoadoutPartVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isStackFull;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UMenuLoadoutPartVM* _menuLoadoutPartVM;
};
