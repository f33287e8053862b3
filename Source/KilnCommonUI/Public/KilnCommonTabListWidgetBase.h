/*
 * Extends the common tab list with a Blueprint-assignable event whose two parameters are a tab's
 * id and its button.
 */
#pragma once

#include "CoreMinimal.h"
#include "CommonTabListWidgetBase.h"
#include "KilnCommonTabListWidgetBase.generated.h"

class UCommonButtonBase;

// A common tab list that names the selected tab together with its button.
UCLASS(Blueprintable, BlueprintType)
class KILNCOMMONUI_API UKilnCommonTabListWidgetBase : public UCommonTabListWidgetBase
{
	GENERATED_BODY()

public:
	// Declared inside the class, so the class owns the signature and reflection finds it as
	// KilnCommonTabListWidgetBase.KilnOnTabSelectedWithButton.
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FKilnOnTabSelectedWithButton, FName, TabId, UCommonButtonBase*, TabButton);

	UKilnCommonTabListWidgetBase();

	UPROPERTY(BlueprintAssignable, Category = "KilnCommonTabListWidgetBase")
	FKilnOnTabSelectedWithButton OnTabSelectedWithButton;

private:
	UFUNCTION(BlueprintCallable)
	void OnHandleTabButtonSelected(UCommonButtonBase* SelectedTabButton, int32 ButtonIndex);
};
