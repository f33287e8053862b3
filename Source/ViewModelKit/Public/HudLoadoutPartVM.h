#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "HudLoadoutPartVM.generated.h"

// The in-match state of one loadout part, which the in-match loadout parts share.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudLoadoutPartVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudLoadoutPartVM();
};
