#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "FixtureListener.generated.h"

// Functions to bind to the broadcasters' delegates; each notes what it received.
UCLASS()
class COREUOBJECTFIXTURES_API UFixtureListener : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	int32 Calls;

	UPROPERTY()
	int32 LastValue;

	UPROPERTY()
	FString LastMessage;

	UFUNCTION()
	void HandleChanged(int32 NewValue);

	UFUNCTION()
	void HandlePinged(const FString& Message);

	UFUNCTION()
	void HandleOtherPinged(int32 Count, bool bLoud);

	// Answers true.
	UFUNCTION()
	void AnswerQuery(bool& ReturnValue);

	// Sets Bonus to 10 and answers the text's length.
	UFUNCTION()
	int32 ScoreText(const FString& Text, int32& Bonus);
};
