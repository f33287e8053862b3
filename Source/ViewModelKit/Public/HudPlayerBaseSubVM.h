#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "HudPlayerBaseSubVM.generated.h"

// The base of the displays that hang off one player in the in-match display;
// the player's view model keeps them and looks them up by class.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudPlayerBaseSubVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudPlayerBaseSubVM();
};
