#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KilnBarkProvider.generated.h"

// The root of every voice-line provider.
UCLASS(Abstract, BlueprintType, Blueprintable)
class KILNBARK_API UKilnBarkProvider : public UObject
{
	GENERATED_BODY()

public:
	UKilnBarkProvider();
	~UKilnBarkProvider() override;
};
