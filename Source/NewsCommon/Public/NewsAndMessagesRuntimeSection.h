/*
 * Holds one received section, with room for text, image, rewards and QR code whatever its type.
 * Values and flags are set independently, so whoever fills an optional member has to set its flag
 * as well, and a reader should go by the flag, not by whether the value is empty.
 */
#pragma once

#include "CoreMinimal.h"
#include "ENewsAndMessagesSectionType.h"
#include "NewsAndMessagesImage.h"
#include "NewsAndMessagesRuntimeShowcasedItem.h"
#include "NewsAndMessagesRuntimeSection.generated.h"

// One section of a received body; each member a payload may omit has a flag saying whether it came.
USTRUCT(BlueprintType)
struct FNewsAndMessagesRuntimeSection
{
	GENERATED_BODY()

	NEWSCOMMON_API FNewsAndMessagesRuntimeSection();

	// Has no flag: a section that was never given a type reads as None.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "NewsAndMessagesRuntimeSection")
	ENewsAndMessagesSectionType Type;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "NewsAndMessagesRuntimeSection")
	FString Text;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, SkipSerialization, Category = "NewsAndMessagesRuntimeSection")
	bool Text_IsSet;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "NewsAndMessagesRuntimeSection")
	FNewsAndMessagesImage Image;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, SkipSerialization, Category = "NewsAndMessagesRuntimeSection")
	bool Image_IsSet;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "NewsAndMessagesRuntimeSection")
	TArray<FNewsAndMessagesRuntimeShowcasedItem> Rewards;

	// When true, an empty list was received as such; when false, no list came.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, SkipSerialization, Category = "NewsAndMessagesRuntimeSection")
	bool Rewards_IsSet;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "NewsAndMessagesRuntimeSection")
	FString QRCode;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, SkipSerialization, Category = "NewsAndMessagesRuntimeSection")
	bool QRCode_IsSet;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "NewsAndMessagesRuntimeSection")
	bool SwitchKillSwitch;

	// Needed because false is also the default: it separates a received false from no value.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, SkipSerialization, Category = "NewsAndMessagesRuntimeSection")
	bool SwitchKillSwitch_IsSet;
};
