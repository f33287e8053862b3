/*
 * An abstract widget for Blueprints to derive from, which gathers the screen's child widgets as
 * bound pointers and its tab layout as editable fields. The child pointers are marked
 * BindWidgetOptional, so a widget Blueprint without one of them still compiles and that pointer
 * stays null. The back button's handler is callable from Blueprint, so a layout can route the
 * click to it.
 */
#pragma once

#include "CoreMinimal.h"
#include "MobileBaseUserWidget.h"
#include "Styling/SlateBrush.h"
#include "UMGMarlowMatchConfigScreen.generated.h"

class UHorizontalBox;
class UMatchConfigTabsDataAsset;
class UTextBlock;
class UUMGBaseButtonWidget;
class UUMGMarlowMatchConfigPageScroll;
class UVerticalBox;

// The custom-match configuration screen: its tabs, described by a data asset, over the options' page list.
UCLASS(Abstract, Blueprintable, BlueprintType)
class VELUIVIEWSMOBILE_API UUMGMarlowMatchConfigScreen : public UMobileBaseUserWidget
{
	GENERATED_BODY()

public:
	UUMGMarlowMatchConfigScreen();

protected:
	// Binding goes by name and type: the Blueprint's widget has to be called MatchConfigPageScroll
	// and be of this class, so renaming the field unbinds existing layouts.
	UPROPERTY(BlueprintReadWrite, Category = "UMGMarlowMatchConfigScreen", meta = (BindWidgetOptional))
	UUMGMarlowMatchConfigPageScroll* MatchConfigPageScroll;

	UPROPERTY(BlueprintReadWrite, Category = "UMGMarlowMatchConfigScreen", meta = (BindWidgetOptional))
	UHorizontalBox* TabsBox;

	UPROPERTY(BlueprintReadWrite, Category = "UMGMarlowMatchConfigScreen", meta = (BindWidgetOptional))
	UVerticalBox* BotsTabsBox;

	UPROPERTY(BlueprintReadWrite, Category = "UMGMarlowMatchConfigScreen", meta = (BindWidgetOptional))
	UUMGBaseButtonWidget* BackButton;

	UPROPERTY(BlueprintReadWrite, Category = "UMGMarlowMatchConfigScreen", meta = (BindWidgetOptional))
	UTextBlock* MatchConfigTitle;

	UPROPERTY(BlueprintReadWrite, Category = "UMGMarlowMatchConfigScreen", meta = (BindWidgetOptional))
	UTextBlock* InventoryTitle;

	UPROPERTY(BlueprintReadWrite, Category = "UMGMarlowMatchConfigScreen", meta = (BindWidgetOptional))
	UTextBlock* SelectedTabTitle;

	// A reference to an asset and not to a child widget; it is null until a Blueprint or instance
	// sets it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGMarlowMatchConfigScreen")
	UMatchConfigTabsDataAsset* TabsDataAsset;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGMarlowMatchConfigScreen")
	FSlateBrush SmallTabSeparation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGMarlowMatchConfigScreen")
	FSlateBrush BigTabSeparation;

	// Zero by default, like the horizontal padding.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGMarlowMatchConfigScreen")
	float TabsVerticalPadding;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGMarlowMatchConfigScreen")
	float TabsHorizontalPadding;

	UFUNCTION(BlueprintCallable)
	void HandleBackButtonClicked();
};
