#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "UIModelBase.generated.h"

class UMVVMViewModelBase;
class UWorld;

// A screen's or display's model: named by a row of the UI-model table, started
// and stopped in a world, and the source of the screen's root view model.
UCLASS(Blueprintable, EditInlineNew)
class UIMODELKIT_API UUIModelBase : public UObject
{
	GENERATED_BODY()

public:
	UUIModelBase();

protected:
	// The root view model's class; content supplies it.
	UFUNCTION(BlueprintImplementableEvent, BlueprintPure)
	TSubclassOf<UMVVMViewModelBase> BP_GetRootVMClass() const;

public:
	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	void DeinitializeModel();

	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	UMVVMViewModelBase* GetOrCreateRootVM();

	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	void InitializeModel(UWorld* World);
};
