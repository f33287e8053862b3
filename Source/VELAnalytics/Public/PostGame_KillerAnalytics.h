/*
 * Extends the shared post-game record with the values of the killer's side: category scores, the
 * survivors' fates, generator progress and input devices. It adds no logic of its own, so code
 * that fills the record sets both these members and the inherited ones. No member is computed from
 * another, and related values have to be kept consistent by the writer.
 */
#pragma once

#include "CoreMinimal.h"
#include "PostGameAnalyticsBase.h"
#include "PostGame_KillerAnalytics.generated.h"

// The killer's post-game record.
USTRUCT(BlueprintType)
struct FPostGame_KillerAnalytics : public FPostGameAnalyticsBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	int32 Brutality;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	int32 Deviousness;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	int32 Hunter;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	int32 Sacrifice;

	// The four Bonus fields pair with the four scores above by name. A Brutality of 5000 with a
	// BrutalityBonus of 2500 stays two numbers, because the struct does not add them up.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	int32 BrutalityBonus;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	int32 DeviousnessBonus;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	int32 HunterBonus;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	int32 SacrificeBonus;

	// The counts from here to BotCount are independent integers; the struct does not force them to
	// add up to the number of survivors.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	int32 EscapeesCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	int32 SacrificedCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	int32 KilledCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	int32 DisconnectCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	int32 BotCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	int32 TimeOpenGate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	FString SurvivorSpawningPosition;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	int32 GeneratorsDone;

	// Free text rather than an enum, so records group correctly by this value only if its writers
	// spell it alike.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	FString EGS_starter;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	float EGS_time;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	float EGS_duration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	int32 EGS_sacrifice;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	bool EGS_reachEnd;

	// Two flags instead of one choice, so a match played with both devices can be recorded. The
	// survivor's record declares the same flags; Unreal Header Tool rejects a property that
	// shadows an inherited one, so moving them to the base means deleting both copies.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	bool UsedController;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	bool UsedKeyboard;

	// Five numbered properties keep the record flat; a sixth timestamp needs a new property.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	float GeneratorRepairTimestamp1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	float GeneratorRepairTimestamp2;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	float GeneratorRepairTimestamp3;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	float GeneratorRepairTimestamp4;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	float GeneratorRepairTimestamp5;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	int32 GeneratorsMaxRegressionCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	int32 GeneratorKicksCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_KillerAnalytics")
	bool UsedHapticsVibration;
};
