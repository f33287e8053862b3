/*
 * Gives the mobile widgets a shared way to start, finish and query a tutorial highlight, and to
 * report a click on it.
 */
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "MobileBaseUserWidget.generated.h"

class UWidget;
class UWidgetAnimation;

// Root of the mobile widgets: a user widget that can play a tutorial highlight.
UCLASS(Abstract, Blueprintable, BlueprintType)
class VELUIVIEWSMOBILE_API UMobileBaseUserWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UMobileBaseUserWidget();

	UFUNCTION(BlueprintCallable)
	void FinishTutorialVisuals();

	UFUNCTION(BlueprintCallable)
	bool IsInTutorialState();

	// Has no C++ body: a Blueprint subclass supplies it, and a call does nothing where none is
	// supplied.
	UFUNCTION(BlueprintCallable, BlueprintImplementableEvent)
	void OnSynchronizeProperties();

	UFUNCTION(BlueprintCallable)
	void PropagateOnHighlightWidgetClicked(const FName onBoardingID);

	UFUNCTION(BlueprintCallable)
	void TriggerTutorialVisuals();

protected:
	// Optional binding: it is null when the widget Blueprint has no child of this name, so check
	// it before use.
	UPROPERTY(BlueprintReadWrite, Category = "MobileBaseUserWidget", meta = (BindWidgetOptional))
	UWidget* HighlightWidget;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MobileBaseUserWidget")
	FName _tutorialAnimationName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MobileBaseUserWidget")
	int32 _tutorialNumberOfLoops;

	UFUNCTION(BlueprintCallable)
	void TryBroadcastOnHighlightWidgetClicked();

private:
	// Finds animations by name, the same type as _tutorialAnimationName. Being a reflected
	// property, the map keeps its animations referenced for the garbage collector.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "MobileBaseUserWidget", meta = (AllowPrivateAccess = "TRUE"))
	TMap<FName, UWidgetAnimation*> _animationMap;

	UFUNCTION(BlueprintCallable)
	void TutorialAnimationFinished();
};
