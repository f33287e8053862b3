#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "KeywordDescriptionVM.generated.h"

// One keyword description of a loadout entry's texts.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UKeywordDescriptionVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UKeywordDescriptionVM();
};
