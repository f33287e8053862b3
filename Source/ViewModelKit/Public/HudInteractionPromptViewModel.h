/*
 * Carries what a widget needs to draw one interaction prompt, from the text and keys to its
 * visibility. Being available and being visible are separate, so a prompt can stay on screen while
 * its interaction is disabled. An object can be emptied with ClearData.
 */
#pragma once

#include "CoreMinimal.h"
#include "EInputInteractionType.h"
#include "EInteractionPromptType.h"
#include "InputCoreTypes.h"
#include "ViewModelBase.h"
#include "HudInteractionPromptViewModel.generated.h"

// One interaction prompt: its message, input keys and kind of input, and whether
// the interaction is available. Filled at run time: never saved.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudInteractionPromptViewModel : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudInteractionPromptViewModel();

	UFUNCTION(BlueprintCallable)
	void ClearData();

protected:
	// RemovePrompt on the container takes a name of this same type.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify)
	FName Id;

	// An FString does not follow a change of language by itself, as the FText in Description can.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify)
	FString Message;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify)
	EInteractionPromptType Type;

	// Each key has its own field, so each can be bound separately. An FKey that was not set is not
	// valid; check it before drawing an icon.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify)
	FKey InputKey1;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify)
	FKey InputKey2;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify)
	FKey InputKey3;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify)
	FKey InputKey4;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify)
	bool PlaceInCenter;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify)
	bool IsAvailable;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify)
	FString DisabledMessage;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify)
	EInputInteractionType InputInteractionType;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify)
	bool IsVisible;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify)
	bool IsVisibilityOverridden;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify)
	FText Description;
};
