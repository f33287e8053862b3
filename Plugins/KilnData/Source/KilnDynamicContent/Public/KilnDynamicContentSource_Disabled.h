#pragma once

#include "CoreMinimal.h"
#include "KilnDynamicContentSource.h"
#include "KilnDynamicContentSource_Disabled.generated.h"

// The source to choose when dynamic content is switched off.
UCLASS(BlueprintType, Blueprintable)
class KILNDYNAMICCONTENT_API UKilnDynamicContentSource_Disabled : public UKilnDynamicContentSource
{
	GENERATED_BODY()

public:
	UKilnDynamicContentSource_Disabled();
};
