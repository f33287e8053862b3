#pragma once

#include "CoreMinimal.h"
#include "KVTask.h"
#include "KilnBarkNodeTemplate.h"
#include "KVTask_Branch.generated.h"

// X11 headers define True and False as macros, which would rename the entries below.
#if defined(True) || defined(False)
#error "True or False is a macro here: include KVTask_Branch.h before any header that defines them"
#endif

// Chooses between two entries on a condition.
UCLASS(BlueprintType, Blueprintable, MinimalAPI)
class UKVTask_Branch : public UKVTask
{
	GENERATED_BODY()

public:
	KILNBARK_API UKVTask_Branch();
	KILNBARK_API ~UKVTask_Branch() override = default;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_Branch")
	FKilnBarkNodeTemplate Condition;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_Branch")
	FKilnBarkNodeTemplate True;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_Branch")
	FKilnBarkNodeTemplate False;
};
