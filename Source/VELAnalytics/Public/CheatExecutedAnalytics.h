#pragma once

#include "CoreMinimal.h"
#include "BaseCheatAnalytics.h"
#include "CheatExecutedAnalytics.generated.h"

// A cheat command that was executed, its type and whether it succeeded.
USTRUCT(BlueprintType)
struct FCheatExecutedAnalytics : public FBaseCheatAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CheatExecutedAnalytics")
	FString Command;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CheatExecutedAnalytics")
	FString Type;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CheatExecutedAnalytics")
	bool Successful;
};
