/*
 * Adds no fields, so a record holds just what FUniquelyIdentifiedAnalytic gives it.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "CustomerSupportAnalytics.generated.h"

// A customer-support event.
USTRUCT(BlueprintType)
struct FCustomerSupportAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()
};
