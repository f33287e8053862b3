#pragma once

#include "CoreMinimal.h"
#include "TimerHandle.generated.h"

// Names a timer of a timer manager; 0 names none.
USTRUCT(BlueprintType)
struct ENGINE_API FTimerHandle
{
	GENERATED_BODY()

	FTimerHandle() : Handle(0) {}

	bool IsValid() const { return Handle != 0; }

private:
	// Not saved: a timer lives no longer than the world that runs it.
	UPROPERTY(Transient)
	uint64 Handle;
};
