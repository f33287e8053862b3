#pragma once

#include "CoreMinimal.h"
#include "KilnDynamicContentLocalizedText.h"
#include "KilnDynamicContentLocalizedTextArray.generated.h"

// All localized texts of a piece of content.
USTRUCT(BlueprintType)
struct KILNDYNAMICCONTENT_API FKilnDynamicContentLocalizedTextArray
{
	GENERATED_BODY()

	FKilnDynamicContentLocalizedTextArray();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FKilnDynamicContentLocalizedText> AllLocalizedText;
};
