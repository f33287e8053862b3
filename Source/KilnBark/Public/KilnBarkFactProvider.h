#pragma once

#include "CoreMinimal.h"
#include "KilnBarkProvider.h"
#include "KilnBarkFactProvider.generated.h"

// Base of the providers of the facts that voice-line rules test.
UCLASS(Abstract, BlueprintType, Blueprintable)
class KILNBARK_API UKilnBarkFactProvider : public UKilnBarkProvider
{
	GENERATED_BODY()

public:
	UKilnBarkFactProvider();
	~UKilnBarkFactProvider() override;
};
