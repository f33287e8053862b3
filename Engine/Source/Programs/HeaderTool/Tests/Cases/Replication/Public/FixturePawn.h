// Replicated properties and remote calls.
#pragma once

#include "GameFramework/Actor.h"
#include "FixturePawn.generated.h"

USTRUCT()
struct FFixtureReplicatedState
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Sequence;

	// Left out when a replicated property such as AFixturePawn::State sends this struct.
	UPROPERTY(NotReplicated)
	float LocalTime;
};

UCLASS()
class AFixturePawn : public AActor
{
	GENERATED_BODY()

public:
	// The specifiers alone send nothing: each replicated property also has to be registered in
	// this function.
	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	UPROPERTY(Replicated)
	int32 Score;

	// The notification may take the previous value as a parameter, as OnRep_Health does with a
	// float.
	UPROPERTY(ReplicatedUsing=OnRep_Health, BlueprintReadOnly, Category=State)
	float Health;

	// OnRep_Owner is declared in AActor, so the name has to be looked up in the base classes too.
	UPROPERTY(ReplicatedUsing=OnRep_Owner)
	FFixtureReplicatedState State;

	UPROPERTY(Replicated)
	TArray<AActor*> Targets;

	UFUNCTION()
	void OnRep_Health(float OldHealth);

	// WithValidation requires a ServerFire_Validate beside ServerFire_Implementation.
	UFUNCTION(Server, Reliable, WithValidation)
	void ServerFire(FVector Direction, uint8 Mode);

	// Unreliable calls may be dropped and are not sent again.
	UFUNCTION(Client, Unreliable)
	void ClientNotify(const FString& Message);

	UFUNCTION(NetMulticast, Reliable, BlueprintCallable, Category=Effects)
	void MulticastExplode(const TArray<FName>& Effects);

	UFUNCTION(BlueprintCallable, BlueprintAuthorityOnly, Category=State)
	void ResetScore();

	// Declared virtual, the remote call itself stays open to overrides.
	UFUNCTION(Client, Reliable)
	virtual void ClientRewind(float Seconds);
};
