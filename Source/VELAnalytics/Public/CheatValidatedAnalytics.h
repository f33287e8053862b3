#pragma once

#include "CoreMinimal.h"
#include "BaseCheatAnalytics.h"
#include "CheatValidatedAnalytics.generated.h"

// A cheat command that was submitted for validation, its type and whether it was validated.
USTRUCT(BlueprintType)
struct FCheatValidatedAnalytics : public FBaseCheatAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CheatValidatedAnalytics")
	FString Command;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CheatValidatedAnalytics")
	FString Type;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CheatValidatedAnalytics")
	bool Validated;
};
