#pragma once

#include "CoreMinimal.h"
#include "UMGBaseButtonWidget.h"
#include "UMGMarlowRequestRoleButton.generated.h"

class UWidgetSwitcher;

// A button that requests a role and shows whether it is active by its icon.
UCLASS(Abstract, Blueprintable, BlueprintType)
class VELUIVIEWSMOBILE_API UUMGMarlowRequestRoleButton : public UUMGBaseButtonWidget
{
	GENERATED_BODY()

public:
	UUMGMarlowRequestRoleButton();

protected:
	UPROPERTY(BlueprintReadWrite, Category = "UMGMarlowRequestRoleButton", meta = (BindWidgetOptional))
	UWidgetSwitcher* IconSwitcher;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool GetIsActive() const;

	UFUNCTION(BlueprintCallable, BlueprintImplementableEvent)
	void OnToggleActiveState(bool isActive);

	UFUNCTION(BlueprintCallable)
	void SetIsActive(bool isActive);
};
