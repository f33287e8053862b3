/*
 * Holds the match, reward, onboarding and connection values that the killer's and the survivor's
 * records have in common. The struct is plain data without methods, so code that fills a derived
 * record writes these inherited members directly. They are reflected properties, which Blueprints
 * reach by name, so renaming one also affects the Blueprints that use it.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "PostGameAnalyticsBase.generated.h"

// Intermediate base of the killer's and the survivor's post-game records.
USTRUCT(BlueprintType)
struct FPostGameAnalyticsBase : public FUniquelyIdentifiedAnalytic
{
	// Pulls in the code that Unreal Header Tool writes for this struct, which is why the generated
	// header must stay the last include above.
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	FString MatchId;

	// A second text id beside MatchId. The struct does not derive one from the other, so each has
	// to be written.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	FString HalcyonMatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	FString GameMode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	int32 ZovidezePoints;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	int32 BonusEvent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	int32 SpecialEventPoints;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	int32 SpecialEventPointsBonus;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	int32 MiscPoints;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	int32 MatchIncentive;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	int32 GoNextSystemBonus;

	// A factor, hence a float, while GoNextSystemBonus is a whole number. The struct does not
	// apply the one to the other.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	float GoNextSystemMultiplier;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	int32 AntiTunnelingBonus;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	int32 LteIncentive;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	float MatchmakingIncentivePercentage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	float BaseIncentivePercentage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	float HiddenBaseIncentivePercentage;

	// Stored on its own, not computed from the percentages above. The float type does not say
	// whether one half is 0.5 or 50, so writer and reader must share a scale.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	float MatchmakingIncentiveRatio;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	float GameDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	bool IsABot;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	FString CharacterName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	int32 Rank;

	// Signed, so one field covers both directions: 2 for two pips gained, -1 for one lost, 0 for
	// no change.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	int32 PipsGainedOrLost;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	FString MatchEndReason;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	bool UsedSurrenderOption;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	bool IsTutorialBotMatch;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	FString OnboardingModeId;

	// An int32 rather than a bool, so it can hold values other than 0 and 1, and a test for 1
	// differs from a test for non-zero.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	int32 OnboardingEnabled;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	int32 OnboardingABTestingEnabled;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	int32 OnboardingNumberActiveModes;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	int32 OnboardingNewAssignedMode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	float ExactPing;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	FString ServerSessionId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	FString ServerRegion;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	bool IsPwyw;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGameAnalyticsBase")
	bool IsPriorityMatchmakingMatch;
};
