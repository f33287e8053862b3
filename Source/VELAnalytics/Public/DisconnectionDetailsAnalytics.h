/*
 * Freezes the state of a match around a player's disconnection: the player's role and health, what
 * was happening to the character, the generators, hatch and doors, and whether a penalty was
 * active. Enums limit the game states to fixed sets, while platform and reason stay open text.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "EPlayerRole.h"
#include "EHealthStatus.h"
#include "ECharacterStatus.h"
#include "EHatchStatus.h"
#include "EDoorStatus.h"
#include "EGameState.h"
#include "DisconnectionDetailsAnalytics.generated.h"

// Details of a player's disconnection from a match.
USTRUCT(BlueprintType)
struct FDisconnectionDetailsAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DisconnectionDetailsAnalytics")
	FString PlayerPlatform;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DisconnectionDetailsAnalytics")
	FString MatchId;

	// Holds whole units only, so a fractional time loses its fraction when stored here.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DisconnectionDetailsAnalytics")
	int32 InGameTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DisconnectionDetailsAnalytics")
	EPlayerRole Role;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DisconnectionDetailsAnalytics")
	FString Reason;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DisconnectionDetailsAnalytics")
	EHealthStatus Health;

	// An array because states can overlap, for example Crawling together with BeingHealed. The
	// enum has no entry for none, so an empty array is the way to say that no listed state
	// applies.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DisconnectionDetailsAnalytics")
	TArray<ECharacterStatus> CharacterStatus;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DisconnectionDetailsAnalytics")
	int32 GeneratorActivated;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DisconnectionDetailsAnalytics")
	EHatchStatus HatchStatus;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DisconnectionDetailsAnalytics")
	EDoorStatus DoorStatus;

	// Typed as a game state and not as a list of causes; the cause itself goes into Reason as
	// text.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DisconnectionDetailsAnalytics")
	EGameState DisconnectionType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DisconnectionDetailsAnalytics")
	bool IsPenaltyActive;
};
