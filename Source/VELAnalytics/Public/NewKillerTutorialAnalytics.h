/*
 * Stores one tutorial run as a completion flag per step, a time for each of three areas and an
 * overall time, followed by the onboarding setup. Declaration order follows the areas: the flags
 * of an area come first and its time closes the group. The flags are independent, so a later step
 * can be true while an earlier one is false, and the struct does not reject that.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "NewKillerTutorialAnalytics.generated.h"

// A player's progress through the new killer tutorial.
USTRUCT(BlueprintType)
struct FNewKillerTutorialAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewKillerTutorialAnalytics")
	bool IsKickGeneratorComplete;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewKillerTutorialAnalytics")
	bool IsFollowSurvivorComplete;

	// Whole numbers only: a measured 12.7 assigned here becomes 12, since C++ conversion to an
	// integer drops the fraction.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewKillerTutorialAnalytics")
	int32 TimeToCompleteAreaOne;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewKillerTutorialAnalytics")
	bool IsDestroyPalletComplete;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewKillerTutorialAnalytics")
	int32 TimeToCompleteAreaTwo;

	// The third area is the longest group, running from this flag to the time field that closes
	// it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewKillerTutorialAnalytics")
	bool IsBeartrapComplete;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewKillerTutorialAnalytics")
	bool IsHitSurvivorComplete;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewKillerTutorialAnalytics")
	bool IsKoSurvivorComplete;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewKillerTutorialAnalytics")
	bool IsPickupSurvivorComplete;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewKillerTutorialAnalytics")
	bool IsHookSurvivorComplete;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewKillerTutorialAnalytics")
	bool IsCloseHatchComplete;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewKillerTutorialAnalytics")
	bool IsKillSurvivorComplete;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewKillerTutorialAnalytics")
	int32 TimeToCompleteAreaThree;

	// Stored separately and not computed from the three area times, so code that changes one of
	// them must also keep this one up to date.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewKillerTutorialAnalytics")
	int32 TotalTimeInTutorial;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewKillerTutorialAnalytics")
	FString TutorialId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewKillerTutorialAnalytics")
	FString OnboardingModeId;

	// An int32 where the tutorial steps use bool, so readers must compare numbers here.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewKillerTutorialAnalytics")
	int32 OnboardingEnabled;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewKillerTutorialAnalytics")
	int32 OnboardingABTestingEnabled;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewKillerTutorialAnalytics")
	int32 OnboardingNumberActiveModes;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewKillerTutorialAnalytics")
	int32 OnboardingNewAssignedMode;
};
