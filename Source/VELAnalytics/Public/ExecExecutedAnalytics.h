/*
 * Adds a command's text and a flag to the base cheat record, so a command that did not run can be
 * logged as well.
 */
#pragma once

#include "CoreMinimal.h"
#include "BaseCheatAnalytics.h"
#include "ExecExecutedAnalytics.generated.h"

// An exec command and whether it was executed.
USTRUCT(BlueprintType)
struct FExecExecutedAnalytics : public FBaseCheatAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ExecExecutedAnalytics")
	FString Command;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ExecExecutedAnalytics")
	bool Executed;
};
