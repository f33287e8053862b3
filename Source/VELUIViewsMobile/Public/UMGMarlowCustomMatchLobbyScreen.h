/*
 * Shows a custom match's rules in a vertical box, under optional titles, and handles the click
 * that leads to editing them.
 */
#pragma once

#include "CoreMinimal.h"
#include "MobileBaseUserWidget.h"
#include "UMGMarlowCustomMatchLobbyScreen.generated.h"

class UTextBlock;
class UUMGBaseButtonWidget;
class UVerticalBox;

// The custom-match lobby: the list of the match's rules and a button that edits them.
UCLASS(Abstract, Blueprintable, BlueprintType)
class VELUIVIEWSMOBILE_API UUMGMarlowCustomMatchLobbyScreen : public UMobileBaseUserWidget
{
	GENERATED_BODY()

public:
	UUMGMarlowCustomMatchLobbyScreen();

protected:
	UPROPERTY(BlueprintReadWrite, Category = "UMGMarlowCustomMatchLobbyScreen", meta = (BindWidgetOptional))
	UUMGBaseButtonWidget* EditButton;

	// A vertical box stacks its children in the order they are added, so that order decides how
	// the rules read; clear old lines before refilling it.
	UPROPERTY(BlueprintReadWrite, Category = "UMGMarlowCustomMatchLobbyScreen", meta = (BindWidgetOptional))
	UVerticalBox* RulesBox;

	UPROPERTY(BlueprintReadWrite, Category = "UMGMarlowCustomMatchLobbyScreen", meta = (BindWidgetOptional))
	UTextBlock* CustomMatchTitle;

	UPROPERTY(BlueprintReadWrite, Category = "UMGMarlowCustomMatchLobbyScreen", meta = (BindWidgetOptional))
	UTextBlock* MatchRulesTitle;

	// Takes no argument, so it fits the base button's parameterless click event.
	UFUNCTION(BlueprintCallable)
	void HandleEditConfigButtonClicked();
};
