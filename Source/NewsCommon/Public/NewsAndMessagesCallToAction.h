/*
 * Holds a link, its text, an optional extra text and two QR code switches. Only ExtraText has a
 * presence flag here; whether the call to action itself came is recorded by the body that holds
 * it.
 */
#pragma once

#include "CoreMinimal.h"
#include "NewsAndMessagesCallToAction.generated.h"

// The call to action of a received body. The link is data for whoever presents it.
USTRUCT(BlueprintType)
struct FNewsAndMessagesCallToAction
{
	GENERATED_BODY()

	NEWSCOMMON_API FNewsAndMessagesCallToAction();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "NewsAndMessagesCallToAction")
	FString Link;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "NewsAndMessagesCallToAction")
	FString Text;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "NewsAndMessagesCallToAction")
	FString ExtraText;

	// Tells an absent extra text from one that was received empty.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, SkipSerialization, Category = "NewsAndMessagesCallToAction")
	bool ExtraText_IsSet;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "NewsAndMessagesCallToAction")
	bool ShouldPresentAsQRCode;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "NewsAndMessagesCallToAction")
	bool QRCodeIsApprovedOnSwitch;
};
