/*
 * Declares a single-listener dynamic delegate that returns int32 and can write Bonus.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "FixtureScoreDelegate.generated.h"

DECLARE_DYNAMIC_DELEGATE_RetVal_TwoParams(int32, FFixtureScoreDelegate, const FString&, Text, int32&, Bonus);
