#pragma once

#include "CoreMinimal.h"
#include "KilnDynamicContentSourceString.h"
#include "KilnDynamicContentLocalizedText.generated.h"

// One localized text that dynamic content brings, identified by namespace and key.
USTRUCT(BlueprintType)
struct KILNDYNAMICCONTENT_API FKilnDynamicContentLocalizedText
{
	GENERATED_BODY()

	FKilnDynamicContentLocalizedText();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString Namespace;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString Key;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FKilnDynamicContentSourceString> Translations;
};
