// One class at the end of each replicating game chain that the character modules
// derive from, each adding one replicated value: its index is the chain's length.
#pragma once

#include "CoreMinimal.h"
#include "BaseTrap.h"
#include "ChargeableInteractionDefinition.h"
#include "KillerAbilityComponent.h"
#include "PlayersInRangePerk.h"
#include "FixtureChainProbes.generated.h"

UCLASS()
class GAMEFIXTURES_API UFixtureAbilityProbe : public UKillerAbilityComponent
{
	GENERATED_BODY()

public:
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	UPROPERTY(Replicated)
	int32 Probe;
};

UCLASS()
class GAMEFIXTURES_API AFixtureTrapProbe : public ABaseTrap
{
	GENERATED_BODY()

public:
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	UPROPERTY(Replicated)
	int32 Probe;
};

UCLASS()
class GAMEFIXTURES_API UFixtureInteractionProbe : public UChargeableInteractionDefinition
{
	GENERATED_BODY()

public:
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	UPROPERTY(Replicated)
	int32 Probe;
};

UCLASS()
class GAMEFIXTURES_API UFixturePerkProbe : public UPlayersInRangePerk
{
	GENERATED_BODY()

public:
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	UPROPERTY(Replicated)
	int32 Probe;
};
