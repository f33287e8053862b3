/*
 * Stores one survivor tutorial run in the same shape as the killer tutorial record: a flag per
 * step, a time per area, an overall time and the onboarding setup. It has four areas where the
 * killer record has three, and each area's flags are declared just before its time. No constructor
 * or setter links these values, so the producer has to keep flags and times in agreement.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "NewSurvivorTutorialAnalytics.generated.h"

// A player's progress through the new survivor tutorial.
USTRUCT(BlueprintType)
struct FNewSurvivorTutorialAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	bool IsLookAroundComplete;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	bool IsWalkAroundComplete;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	bool IsRunningComplete;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	bool IsCrouchComplete;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	bool IsFirstVaultComplete;

	// Closes the first area. The integer type drops fractions, so 9.9 would be stored as 9.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	int32 TimeToCompleteAreaOne;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	bool IsGeneratorComplete;

	// A separate flag from the first vault, because the same action is recorded in two areas and
	// one flag could not tell which was done.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	bool IsSecondVaultComplete;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	int32 TimeToCompleteAreaTwo;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	bool IsBeartrapComplete;

	// The third area holds a single step, the bear trap, so this time describes that step's area
	// alone.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	int32 TimeToCompleteAreaThree;

	// The fourth area starts here and is the largest, with eight flags before its time.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	bool IsPalletComplete;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	bool IsUnhookRozComplete;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	bool IsLockerComplete;

	// Being unhooked and unhooking another character are different steps with their own flags, and
	// healing is split in the same way below.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	bool IsGetUnhookedComplete;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	bool IsHealRozComplete;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	bool IsGetHealedComplete;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	bool IsOpenGateComplete;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	bool IsEscapeComplete;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	int32 TimeToCompleteAreaFour;

	// An independent value, not a sum made by this struct; area times of 10, 20, 30 and 40 do not
	// set it to 100 by themselves.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	int32 TotalTimeInTutorial;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	FString TutorialId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	FString OnboardingModeId;

	// This onboarding block has the same names and types as the one in the killer tutorial record,
	// so changing one without the other makes the two records differ.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	int32 OnboardingEnabled;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	int32 OnboardingABTestingEnabled;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	int32 OnboardingNumberActiveModes;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewSurvivorTutorialAnalytics")
	int32 OnboardingNewAssignedMode;
};
