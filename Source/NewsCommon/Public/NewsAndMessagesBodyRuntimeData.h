/*
 * Holds a received body: its sections, and an optional call to action and image that are each
 * paired with a flag. Sections has no flag, so an empty list may mean that none came or that the
 * list itself was empty.
 */
#pragma once

#include "CoreMinimal.h"
#include "NewsAndMessagesCallToAction.h"
#include "NewsAndMessagesImage.h"
#include "NewsAndMessagesRuntimeSection.h"
#include "NewsAndMessagesBodyRuntimeData.generated.h"

// A body received at run time; never saved.
USTRUCT(BlueprintType)
struct FNewsAndMessagesBodyRuntimeData
{
	GENERATED_BODY()

	NEWSCOMMON_API FNewsAndMessagesBodyRuntimeData();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "NewsAndMessagesBodyRuntimeData")
	TArray<FNewsAndMessagesRuntimeSection> Sections;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "NewsAndMessagesBodyRuntimeData")
	FNewsAndMessagesCallToAction CallToAction;

	// Decides presence on its own: CallToAction can hold values while this is false.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, SkipSerialization, Category = "NewsAndMessagesBodyRuntimeData")
	bool CallToAction_IsSet;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "NewsAndMessagesBodyRuntimeData")
	FNewsAndMessagesImage Image;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, SkipSerialization, Category = "NewsAndMessagesBodyRuntimeData")
	bool Image_IsSet;
};
