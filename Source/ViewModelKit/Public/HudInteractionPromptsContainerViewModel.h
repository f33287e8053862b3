/*
 * Collects prompt view models so that a widget can list them. Prompts are added by pointer but
 * removed by name.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "HudInteractionPromptsContainerViewModel.generated.h"

class UHudInteractionPromptViewModel;

// The interaction prompts shown at one time, and the default prompt.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudInteractionPromptsContainerViewModel : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudInteractionPromptsContainerViewModel();

	UFUNCTION(BlueprintCallable)
	void AddPrompt(UHudInteractionPromptViewModel* promptVM);

	// Returns a copy of the array: adding to it leaves the container unchanged, yet its pointers
	// lead to the same prompts. As a FieldNotify function it has to be broadcast itself when the
	// list changes.
	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	TArray<UHudInteractionPromptViewModel*> GetPromptVMArray() const;

	UFUNCTION(BlueprintCallable)
	void RemoveAllPrompts();

	UFUNCTION(BlueprintCallable)
	void RemovePrompt(FName id);

private:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UHudInteractionPromptViewModel*> _promptsViewModelKit;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UHudInteractionPromptViewModel* _defaultPromptViewModel;
};
