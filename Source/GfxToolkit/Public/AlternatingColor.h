/*
 * Declares a settings object with two colours and a period, which Blueprints read and write
 * directly.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AlternatingColor.generated.h"

// Two colours that take turns, each shown for one period.
UCLASS(BlueprintType, Blueprintable)
class UAlternatingColor : public UObject
{
	GENERATED_BODY()

public:
	GFXTOOLKIT_API UAlternatingColor();

private:
	// No constructor code sets the colours. A new UObject starts zeroed, so both begin black with
	// zero alpha until edited.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AlternatingColor", meta = (AllowPrivateAccess = "TRUE"))
	FLinearColor FirstColor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AlternatingColor", meta = (AllowPrivateAccess = "TRUE"))
	FLinearColor SecondColor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AlternatingColor", meta = (AllowPrivateAccess = "TRUE"))
	float ColorChangePeriod;
};
