#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "FixtureWorkerObject.generated.h"

// Its class default object's constructor does what VELMORA_WORKER_FIXTURE
// names for "constructor:" on a worker, and waits for it, or throws.
UCLASS()
class COREUOBJECTWORKERFIXTURES_API UFixtureWorkerObject : public UObject
{
	GENERATED_BODY()
public:
	UFixtureWorkerObject();

	UPROPERTY()
	int32 Count;
};
