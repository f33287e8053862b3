#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "FixtureOtherBroadcaster.generated.h"

// Owns a delegate type named as UFixtureBroadcaster's, with another signature.
UCLASS()
class COREUOBJECTFIXTURES_API UFixtureOtherBroadcaster : public UObject
{
	GENERATED_BODY()

public:
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnFixturePinged, int32, Count, bool, bLoud);

	UPROPERTY(BlueprintAssignable)
	FOnFixturePinged OnPinged;

	UFUNCTION(BlueprintCallable)
	void Ping(int32 Count, bool bLoud);
};
