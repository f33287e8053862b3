#pragma once

#include "CoreMinimal.h"
#include "MVVMViewModelBase.h"
#include "ViewModelBase.generated.h"

// The base of the game's view models. Each can be created inline where the
// editor edits a view model, and its descendants inherit that.
UCLASS(BlueprintType, Blueprintable, EditInlineNew)
class VIEWMODELKIT_API UViewModelBase : public UMVVMViewModelBase
{
	GENERATED_BODY()

public:
	UViewModelBase();

	// Fills the view model with sample values; content overrides it to preview widgets.
	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	void CreateDebugData();
};
