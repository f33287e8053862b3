// Remote calls of every routing, and the functions that only run on some machines.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "FixtureRemoteCalls.generated.h"

UCLASS()
class ENGINEFIXTURES_API AFixtureRpcActor : public AActor
{
	GENERATED_BODY()

public:
	AFixtureRpcActor();

	UFUNCTION(Server, Reliable)
	void Server_SetValue(int32 NewValue);

	// Refuses negative values.
	UFUNCTION(Server, Reliable, WithValidation)
	void Server_SetChecked(int32 NewValue);

	UFUNCTION(Client, Reliable)
	void Client_Report(int32 Report);

	UFUNCTION(Client, Unreliable)
	void Client_Hint(int32 Hint);

	UFUNCTION(NetMulticast, Reliable)
	void Multicast_Ping(AActor* From);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	void ShowEffect();

	UFUNCTION(BlueprintCallable, BlueprintAuthorityOnly)
	void ResetValue();

	// A library-style function: static, called from an actor's Blueprint.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	static void PlaySound();
	static int32 Sounds;

	// What reached this copy of the actor.
	UPROPERTY()
	int32 Value;

	UPROPERTY()
	int32 LastReport;

	UPROPERTY()
	int32 LastHint;

	UPROPERTY()
	int32 Pings;

	UPROPERTY()
	AActor* LastPingFrom;

	UPROPERTY()
	int32 Effects;

	UPROPERTY()
	int32 Resets;
};
