/*
 * Declares static functions that Blueprints and C++ call without creating an instance. UFUNCTION
 * makes each one findable by name at run time, together with its parameters, so renaming a
 * function or parameter also breaks lookups by string. BlueprintPure functions become nodes
 * without execution pins, while BlueprintCallable ones run when execution reaches them.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/SlateWrapperTypes.h"
#include "ECustomizationSpecialProperty.h"
#include "EEmblemQuality.h"
#include "EInventoryItemType.h"
#include "EItemRarity.h"
#include "EItemSourceTag.h"
#include "ERemainingTimeFormat.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "UITextKit.generated.h"

// Only a pointer to the widget appears below, so its full definition isn't needed here.
class UWidget;

// Turns game values into display text for the user interface.
UCLASS(BlueprintType, Blueprintable)
class UITEXTKIT_API UUITextKit : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UUITextKit();

	UFUNCTION(BlueprintPure)
	static FText AddBoldTextTag(const FText& text);

	// The non-const reference makes remainder an output: Blueprint shows it as a second result pin
	// beside the return value.
	UFUNCTION(BlueprintPure)
	static int32 DivideWithRemainder(const int32 dividend, const int32 divisor, int32& remainder);

	UFUNCTION(BlueprintPure)
	static FString GetBeautifiedNumericString(const int32 value);

	UFUNCTION(BlueprintPure)
	static FText GetBeautifiedNumericText(const int32 value);

	UFUNCTION(BlueprintPure)
	static float GetDPIScale();

	UFUNCTION(BlueprintPure)
	static FText GetEmblemQualityText(const EEmblemQuality emblemQuality);

	// A const reference to a structure is an input, yet reflection still marks the function as
	// having out parameters.
	UFUNCTION(BlueprintCallable)
	static FString GetHexNoAlphaFromColor(const FColor& color);

	UFUNCTION(BlueprintPure)
	static FText GetItemTypeName(EInventoryItemType itemType);

	UFUNCTION(BlueprintCallable)
	static float GetNextUpdateRate(const FDateTime& endTime);

	UFUNCTION(BlueprintPure)
	static FText GetRemainingTimeText(const FDateTime& endDateTime, ERemainingTimeFormat timeFormat, const int32 numberOfDigits);

	UFUNCTION(BlueprintPure)
	static TArray<FText> GetTextArrayBasedOnSourceTags(const EItemSourceTag tags);

	UFUNCTION(BlueprintPure)
	static TArray<FText> GetTextArrayBasedOnSpecialProperties(const ECustomizationSpecialProperty propertyFlags);

	UFUNCTION(BlueprintPure)
	static FText GetTextBasedOnRarity(const EItemRarity rarity);

	UFUNCTION(BlueprintPure)
	static FText GetTextBasedOnSourceTag(const EItemSourceTag tag);

	UFUNCTION(BlueprintPure)
	static FText GetTextBasedOnSpecialProperty(const ECustomizationSpecialProperty propertyFlag);

	// The const covers the object pointed to, not the pointer, while root is taken as a pointer to
	// a mutable object.
	UFUNCTION(BlueprintPure)
	static bool HasOuter(const UObject* object, UObject* root);

	UFUNCTION(BlueprintCallable)
	static void SetConditionalWidgetVisibility(
		UWidget* widget, const bool condition, const ESlateVisibility trueVisibility, const ESlateVisibility falseVisibility);

	UFUNCTION(BlueprintPure)
	static FString Truncate(const FString& str, int32 characterLimit, bool truncateOnSpace);

	UFUNCTION(BlueprintPure)
	static FText WrapTextWithStyleTag(const FText& text, const FText& style);
};
