/*
 * Declares a game-instance subsystem whose date checks are static, so C++ and Blueprint callers
 * need no subsystem instance to use them. The class adds no state of its own.
 */
#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "VELTimeKit.generated.h"

// Checks dates against the current date.
UCLASS(BlueprintType, Blueprintable)
class TIMEKIT_API UVELTimeKit : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	UVELTimeKit();

	UFUNCTION(BlueprintCallable)
	static bool IsCurrentDateInValidSpan(const FDateTime startTime, const FDateTime endTime);

	UFUNCTION(BlueprintCallable)
	static bool IsDateAfterCurrentDateWithEpsilon(const FDateTime date);

	UFUNCTION(BlueprintCallable)
	static bool IsDateTimeValid(const FDateTime& dateTime);
};
