#pragma once

#include "CoreMinimal.h"
#include "KilnBarkProvider.h"
#include "KilnBarkQueryProvider.generated.h"

// Base of the providers of voice-line queries.
UCLASS(Abstract, BlueprintType, Blueprintable)
class KILNBARK_API UKilnBarkQueryProvider : public UKilnBarkProvider
{
	GENERATED_BODY()

public:
	UKilnBarkQueryProvider();
	~UKilnBarkQueryProvider() override;
};
