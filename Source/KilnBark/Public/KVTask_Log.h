#pragma once

#include "CoreMinimal.h"
#include "EKilnBarkLogVerbosity.h"
#include "KVTask.h"
#include "KVTask_Log.generated.h"

// Writes a message to the log, and to the screen if asked.
UCLASS(BlueprintType, Blueprintable, MinimalAPI)
class UKVTask_Log : public UKVTask
{
	GENERATED_BODY()

public:
	KILNBARK_API UKVTask_Log();
	KILNBARK_API ~UKVTask_Log() override = default;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_Log")
	EKilnBarkLogVerbosity Verbosity;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_Log")
	bool PrintToScreen;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_Log")
	FString Message;
};
