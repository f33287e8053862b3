#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "NetSynchedClock.generated.h"

// Keeps the owning client's idea of the server's time: the client asks, the server answers.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class NETTOOLKIT_API UNetSynchedClock : public UActorComponent
{
	GENERATED_BODY()

public:
	UNetSynchedClock();

private:
	UFUNCTION(BlueprintCallable, Client, Reliable)
	void Client_ReportServerTime(float serverTime);

	// Declared without validation and kept so: it carries nothing to check.
	UFUNCTION(BlueprintCallable, Server, Reliable)
	void Server_RequestServerTime();

	// Seconds between two requests for the server's time.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NetSynchedClock", meta = (AllowPrivateAccess = "TRUE"))
	float _serverTimeUpdateDelay;
};
