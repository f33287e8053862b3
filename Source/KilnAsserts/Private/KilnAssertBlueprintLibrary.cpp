#include "KilnAssertBlueprintLibrary.h"

UKilnAssertBlueprintLibrary::UKilnAssertBlueprintLibrary() : Super(FObjectInitializer::Get())
{
}

bool UKilnAssertBlueprintLibrary::Ensure(UObject* WorldContextObject, const bool bCondition, const FString& Message)
{
	return false;
}
