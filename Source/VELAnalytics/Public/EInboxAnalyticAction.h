/*
 * Lists the ways a player can act on inbox messages, from reading to following a link, as a
 * one-byte enum.
 */
#pragma once

#include "CoreMinimal.h"
#include "EInboxAnalyticAction.generated.h"

// What the player did with an inbox message.
UENUM(BlueprintType)
enum class EInboxAnalyticAction : uint8
{
	Read UMETA(Name = "EInboxAnalyticAction::Read"),
	ReadInPopup UMETA(Name = "EInboxAnalyticAction::ReadInPopup"),
	Claim UMETA(Name = "EInboxAnalyticAction::Claim"),
	// A value of its own, so a bulk action is not mistaken for a single Read or Claim.
	ReadAndClaimAll UMETA(Name = "EInboxAnalyticAction::ReadAndClaimAll"),
	ClickLink UMETA(Name = "EInboxAnalyticAction::ClickLink"),
};
