#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KillerForm.generated.h"

// One of the forms a killer switches between.
UCLASS(BlueprintType, Blueprintable)
class VELKILLERABILITIES_API UKillerForm : public UObject
{
	GENERATED_BODY()
};
