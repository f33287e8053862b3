#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "FixtureEventful.generated.h"

// Blueprint events with and without a native default, for script classes to
// override. The Call functions are native code calling the generated wrappers.
UCLASS(Blueprintable)
class COREUOBJECTFIXTURES_API UFixtureEventful : public UObject
{
	GENERATED_BODY()

public:
	UFixtureEventful();

	UPROPERTY(EditAnywhere, Category = "FixtureEventful")
	int32 Level;

	UPROPERTY(EditAnywhere, Category = "FixtureEventful")
	FString Label;

	UFUNCTION(BlueprintImplementableEvent)
	void OnPinged(int32 Times);

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable)
	bool ShouldTick() const;

	UFUNCTION(BlueprintImplementableEvent)
	FString Describe(const FString& Prefix, int32& OutCount);

	// Twice Base unless a script class overrides it.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	int32 Score(int32 Base) const;

	// Only named like the native side of an event: an ordinary function that sets Level to 0.
	UFUNCTION(BlueprintCallable)
	void Reset_Implementation();

	UFUNCTION(BlueprintCallable)
	void CallOnPinged(int32 Times);

	UFUNCTION(BlueprintCallable)
	bool CallShouldTick() const;

	UFUNCTION(BlueprintCallable)
	FString CallDescribe(const FString& Prefix, int32& OutCount);

	UFUNCTION(BlueprintCallable)
	int32 CallScore(int32 Base) const;
};
