/*
 * Defines the library's static functions, each of which ignores its arguments and answers a fixed
 * value: empty text, an empty string, an empty array, zero or false. No function calls another and
 * no state is kept between calls, so the order of calls doesn't matter.
 */
#include "UITextKit.h"

UUITextKit::UUITextKit() {}

FText UUITextKit::AddBoldTextTag(const FText& text)
{
	return FText::GetEmpty();
}

int32 UUITextKit::DivideWithRemainder(const int32 dividend, const int32 divisor, int32& remainder)
{
	// The divisor isn't read, so 17 by 0 answers 0 just as 17 by 3 does, without a division fault.
	// The remainder isn't written either: a caller must give it a value before the call if it
	// reads it afterwards.
	return 0;
}

FString UUITextKit::GetBeautifiedNumericString(const int32 value)
{
	return FString(TEXT(""));
}

FText UUITextKit::GetBeautifiedNumericText(const int32 value)
{
	return FText::GetEmpty();
}

float UUITextKit::GetDPIScale()
{
	// Zero here means a caller can't divide by the result.
	return 0.0f;
}

FText UUITextKit::GetEmblemQualityText(const EEmblemQuality emblemQuality)
{
	return FText::GetEmpty();
}

FString UUITextKit::GetHexNoAlphaFromColor(const FColor& color)
{
	return FString(TEXT(""));
}

FText UUITextKit::GetItemTypeName(EInventoryItemType itemType)
{
	return FText::GetEmpty();
}

float UUITextKit::GetNextUpdateRate(const FDateTime& endTime)
{
	return 0.0f;
}

FText UUITextKit::GetRemainingTimeText(const FDateTime& endDateTime, ERemainingTimeFormat timeFormat, const int32 numberOfDigits)
{
	return FText::GetEmpty();
}

TArray<FText> UUITextKit::GetTextArrayBasedOnSourceTags(const EItemSourceTag tags)
{
	return TArray<FText>();
}

TArray<FText> UUITextKit::GetTextArrayBasedOnSpecialProperties(const ECustomizationSpecialProperty propertyFlags)
{
	return TArray<FText>();
}

FText UUITextKit::GetTextBasedOnRarity(const EItemRarity rarity)
{
	return FText::GetEmpty();
}

FText UUITextKit::GetTextBasedOnSourceTag(const EItemSourceTag tag)
{
	return FText::GetEmpty();
}

FText UUITextKit::GetTextBasedOnSpecialProperty(const ECustomizationSpecialProperty propertyFlag)
{
	return FText::GetEmpty();
}

bool UUITextKit::HasOuter(const UObject* object, UObject* root)
{
	return false;
}

// The pointer isn't followed, so null is accepted, and the widget keeps the visibility it had.
void UUITextKit::SetConditionalWidgetVisibility(
	UWidget* widget, const bool condition, const ESlateVisibility trueVisibility, const ESlateVisibility falseVisibility)
{
}

FString UUITextKit::Truncate(const FString& str, int32 characterLimit, bool truncateOnSpace)
{
	return FString(TEXT(""));
}

FText UUITextKit::WrapTextWithStyleTag(const FText& text, const FText& style)
{
	return FText::GetEmpty();
}
