#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KilnDynamicContentUtil.generated.h"

// Base of the utility class that the settings choose.
UCLASS(Abstract, BlueprintType, Blueprintable)
class KILNDYNAMICCONTENT_API UKilnDynamicContentUtil : public UObject
{
	GENERATED_BODY()

public:
	UKilnDynamicContentUtil();
};
