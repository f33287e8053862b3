#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "PrestigeVM.generated.h"

// A character's prestige level and progress.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UPrestigeVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UPrestigeVM();
};
