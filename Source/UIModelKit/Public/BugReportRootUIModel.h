/*
 * Adds a type of its own to UUIModelBase, with no further state or handlers.
 */
#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "BugReportRootUIModel.generated.h"

// The bug report.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UBugReportRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UBugReportRootUIModel();
};
