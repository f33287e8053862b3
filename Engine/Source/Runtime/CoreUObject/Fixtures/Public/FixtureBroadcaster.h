#pragma once

#include "CoreMinimal.h"
#include "FixtureChangedDelegate.h"
#include "FixtureQueryDelegate.h"
#include "FixtureScoreDelegate.h"
#include "UObject/Object.h"
#include "FixtureBroadcaster.generated.h"

// Holds a delegate of each form and calls them from native code.
UCLASS()
class COREUOBJECTFIXTURES_API UFixtureBroadcaster : public UObject
{
	GENERATED_BODY()

public:
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnFixturePinged, const FString&, Message);

	UPROPERTY(BlueprintAssignable)
	FOnFixturePinged OnPinged;

	UPROPERTY(BlueprintAssignable, BlueprintCallable)
	FFixtureChangedDelegate OnChanged;

	UPROPERTY()
	FFixtureQueryDelegate Query;

	UPROPERTY()
	FFixtureScoreDelegate Scorer;

	UFUNCTION(BlueprintCallable)
	void Ping(const FString& Message);

	UFUNCTION(BlueprintCallable)
	void Change(int32 Value);

	// The query's answer, false while nothing answers.
	UFUNCTION(BlueprintCallable)
	bool Ask();

	UFUNCTION(BlueprintCallable)
	int32 Score(const FString& Text, int32& Bonus);
};
