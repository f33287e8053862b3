/*
 * Collects what is known of one player in one match: mode and role, bot status, character and
 * progress, map, party and session ids, match history, and input and accessibility settings. It
 * also carries onboarding state and the settings changed in a custom match. The ids for match and
 * server session let this report be joined with the match start record, which has the same fields.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "EGameType.h"
#include "EPlayerRole.h"
#include "EAIDifficultyLevel.h"
#include "MatchInfoModifiedCustomSettings.h"
#include "MatchInfoAnalytics.generated.h"

// One player's report about a match.
USTRUCT(BlueprintType)
struct FMatchInfoAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	EGameType GameMode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	EPlayerRole Role;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	bool IsABot;

	// Meaningful together with IsABot; the struct itself doesn't clear this or BotDifficultyLevel
	// for a human player.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	FString BotId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	EAIDifficultyLevel BotDifficultyLevel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	int32 PartySize;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	FString CharacterName;

	// Text, so ownership can take more forms than yes or no.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	FString CharacterOwnership;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	int32 Rank;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	int32 Level;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	int32 Prestige;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	int32 Pips;

	// Stored beside Pips and not computed from it here, so both must be filled in.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	int32 PipsTotal;

	// Has the same name and type as in the match start record, so the two can be compared.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	int32 MapSeed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	FString MapName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	FString PartyHostFacetId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	FString LobbyId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	FString MatchId;

	// A second match id beside MatchId; the map selection record has this one but not the other,
	// so it is the link to that record.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	FString HalcyonMatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	FString PlayerName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	FString SelectedCountry;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	bool FirstTimePlaying;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	int32 CumulativeMatches;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	int32 CumulativeMatchesAsSurvivor;

	// With the survivor count, splits matches by role; the struct doesn't enforce that the two add
	// up to CumulativeMatches.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	int32 CumulativeMatchesAsKiller;

	// A time held as text, so a reader must know the format used by the code that fills it in.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	FString LastMatchTimestamp;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	float ExactPing;

	// Starts in lower case, unlike its neighbours; a case-sensitive reader of the property names
	// would notice a change.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	bool hasAnActiveArchiveQuest;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	bool IsUsingKeyboard;

	// Independent of IsUsingKeyboard as far as this struct goes, so read the two together.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	FString ControllerType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	bool InvertY;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	FString ColorblindMode;

	// Goes with ColorblindMode; the intensity says little without the mode it applies to.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	int32 ColorblindIntensity;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	bool TerrorRadiusVisualSupport;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	bool IsTutorialBotMatch;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	FString OnboardingModeId;

	// A number, not a bool, as is the A/B testing field below, so it can hold values other than 0
	// and 1.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	int32 OnboardingEnabled;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	int32 OnboardingABTestingEnabled;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	int32 OnboardingNumberActiveModes;

	// Also a number, whereas OnboardingModeId is text, so the two can't be compared directly.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	int32 OnboardingNewAssignedMode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	FString ServerSessionId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	FString ServerRegion;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	bool IsPwyw;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	bool IsPriorityMatchmakingMatch;

	// Name and value pairs, both as text, so settings of different kinds fit in one array; it is
	// empty when none were recorded.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchInfoAnalytics")
	TArray<FMatchInfoModifiedCustomSettings> CustomModeSettings;
};
