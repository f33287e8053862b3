/*
 * Groups child widgets under a header that can be expanded and collapsed. Two editable flags cover
 * the empty list and the starting state, and the friends tab uses one such list per group of
 * friends.
 */
#pragma once

#include "CoreMinimal.h"
#include "MobileBaseUserWidget.h"
#include "UMGExpandableListWidget.generated.h"

class UExpandableArea;
class UTextBlock;
class UUMGBaseButtonWidget;
class UVerticalBox;

// A category: a header with its title, name and item count over a body that opens and closes.
UCLASS(Abstract, Blueprintable, BlueprintType)
class UUMGExpandableListWidget : public UMobileBaseUserWidget
{
	GENERATED_BODY()

public:
	// Only the constructor is exported, so a C++ method added here needs the module's API macro
	// before other modules can link to it.
	VELUIVIEWSMOBILE_API UUMGExpandableListWidget();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGExpandableListWidget")
	bool ShouldHideExpandableListIfEmpty;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGExpandableListWidget")
	bool IsExtendedAtStart;

protected:
	UPROPERTY(BlueprintReadWrite, Category = "UMGExpandableListWidget", meta = (BindWidgetOptional))
	UUMGBaseButtonWidget* ExpansionButton;

	UPROPERTY(BlueprintReadWrite, Category = "UMGExpandableListWidget", meta = (BindWidgetOptional))
	UVerticalBox* ItemContainer;

	// Binding goes by exact name, so the text block in the widget Blueprint must be spelled
	// CategorieName as well.
	UPROPERTY(BlueprintReadWrite, Category = "UMGExpandableListWidget", meta = (BindWidgetOptional))
	UTextBlock* CategorieName;

	UPROPERTY(BlueprintReadWrite, Category = "UMGExpandableListWidget", meta = (BindWidgetOptional))
	UTextBlock* ItemCount;

	UPROPERTY(BlueprintReadWrite, Category = "UMGExpandableListWidget", meta = (BindWidgetOptional))
	UExpandableArea* ExpandableArea;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGExpandableListWidget")
	FText HeaderTitle;

	// Takes no target state, so its outcome depends on the current one and calling it twice is not
	// the same as calling it once.
	UFUNCTION(BlueprintCallable)
	void ToggleExpansion();

private:
	// These references keep the widgets alive even after they leave ItemContainer, so an entry
	// must be dropped from the array for its widget to be collected.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGExpandableListWidget", meta = (AllowPrivateAccess = "TRUE"))
	TArray<UUserWidget*> _childWidgets;
};
