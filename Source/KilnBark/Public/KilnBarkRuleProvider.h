#pragma once

#include "CoreMinimal.h"
#include "KilnBarkProvider.h"
#include "KilnBarkRuleProvider.generated.h"

// Base of the providers of voice-line rules.
UCLASS(Abstract, BlueprintType, Blueprintable)
class KILNBARK_API UKilnBarkRuleProvider : public UKilnBarkProvider
{
	GENERATED_BODY()

public:
	UKilnBarkRuleProvider();
	~UKilnBarkRuleProvider() override;
};
