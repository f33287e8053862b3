/*
 * Defines a Blueprint assertion call that returns false without reading its arguments.
 */
#include "KilnAssertBlueprintLibrary.h"

UKilnAssertBlueprintLibrary::UKilnAssertBlueprintLibrary() {}

bool UKilnAssertBlueprintLibrary::Ensure(UObject* WorldContextObject, const bool bCondition, const FString& Message)
{
	return false;
}
