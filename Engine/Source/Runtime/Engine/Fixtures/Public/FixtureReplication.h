// Replicated properties: a component whose notification receives the value from
// before the update and whose structures hold members that are not sent, and a
// plain object that replicates with nothing above it.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "FixtureReplication.generated.h"

USTRUCT()
struct FFixtureSlotMark
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Shown = 0;

	UPROPERTY(NotReplicated)
	int32 Seen = 0;
};

USTRUCT()
struct FFixtureSlot
{
	GENERATED_BODY()

	UPROPERTY()
	AActor* Actor = nullptr;

	UPROPERTY()
	int32 Rank = 0;

	// Each side's own; a default that zero is not, so that a new element shows it.
	UPROPERTY(NotReplicated)
	int32 LocalNote = -1;

	UPROPERTY()
	FFixtureSlotMark Mark;
};

UCLASS(meta = (BlueprintSpawnableComponent))
class ENGINEFIXTURES_API UFixtureReplicatedComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UFixtureReplicatedComponent();

	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	UPROPERTY(ReplicatedUsing = OnRep_Score)
	int32 Score;

	UPROPERTY(Replicated)
	float Samples[3];

	UPROPERTY(ReplicatedUsing = OnRep_Target)
	AActor* Target;

	UPROPERTY(Replicated)
	TArray<FFixtureSlot> Slots;

	UPROPERTY()
	int32 LocalOnly;

	// What this copy's notifications saw: the scores it held before each update.
	UPROPERTY()
	TArray<int32> PreviousScores;

	UPROPERTY()
	int32 TargetNotifications;

	UFUNCTION()
	void OnRep_Score(int32 OldScore);

	UFUNCTION()
	void OnRep_Target();

	UFUNCTION(Server, Reliable)
	void Server_AddScore(int32 Amount);
};

UCLASS()
class ENGINEFIXTURES_API UFixtureNetObject : public UObject
{
	GENERATED_BODY()

public:
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	UPROPERTY(Replicated)
	bool bFlag;

	UPROPERTY()
	int32 TouchCount;

	UFUNCTION(Server, Reliable)
	void Server_Touch();
};

// A replicated structure that holds an array of itself, with a member of its own
// to each side after the array.
USTRUCT()
struct FFixtureReplicatedNode
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Value = 0;

	UPROPERTY()
	TArray<FFixtureReplicatedNode> Children;

	UPROPERTY(NotReplicated)
	int32 LocalMark = 0;
};

UCLASS(meta = (BlueprintSpawnableComponent))
class ENGINEFIXTURES_API UFixtureTreeComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	UPROPERTY(Replicated)
	FFixtureReplicatedNode Root;
};

UENUM()
enum class EFixtureStance : uint8
{
	Standing,
	Crouching,
	Prone,
};

// Stances as a fixed array holds them: who took them, the last two and those
// before, and a member that each side keeps.
USTRUCT()
struct FFixtureStanceTaken
{
	GENERATED_BODY()

	UPROPERTY()
	AActor* By = nullptr;

	UPROPERTY()
	EFixtureStance Last[2];

	UPROPERTY()
	TArray<EFixtureStance> Before;

	UPROPERTY(NotReplicated)
	int32 Seen = 0;
};

// Enumerations that replicate: one value, an array of them, structures that hold
// them in a fixed array, and a call that takes one.
UCLASS(meta = (BlueprintSpawnableComponent))
class ENGINEFIXTURES_API UFixtureStanceComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	UPROPERTY(Replicated)
	EFixtureStance Stance;

	UPROPERTY(Replicated)
	TArray<EFixtureStance> History;

	UPROPERTY(Replicated)
	FFixtureStanceTaken Taken[2];

	UFUNCTION(Server, Reliable)
	void Server_SetStance(EFixtureStance NewStance);

	UFUNCTION(Client, Reliable)
	void Client_SetStance(EFixtureStance NewStance);
};
