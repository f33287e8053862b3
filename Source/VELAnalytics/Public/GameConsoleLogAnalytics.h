/*
 * Plain data for one log line, with no logic of its own. The fields are reflected, so engine code
 * can walk them by name, and renaming one changes the name that such code sees.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "GameConsoleLogAnalytics.generated.h"

// Records one line of the game's console log.
USTRUCT(BlueprintType)
struct FGameConsoleLogAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameConsoleLogAnalytics")
	FString Verbosity;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameConsoleLogAnalytics")
	FString Category;

	// Kept out of Blueprint because uint64 is not a type Blueprint supports; the value is still
	// reflected and editable.
	UPROPERTY(EditAnywhere, Category = "GameConsoleLogAnalytics")
	uint64 FrameCounter;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameConsoleLogAnalytics")
	FString Message;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameConsoleLogAnalytics")
	FString StackTrace;

	// Blueprint does not support uint32 either, so adding BlueprintReadWrite here would be
	// rejected by the header tool.
	UPROPERTY(EditAnywhere, Category = "GameConsoleLogAnalytics")
	uint32 Repeated;
};
