#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.generated.h"

// A key, button or axis of an input device, known by its name. The default is no key.
USTRUCT(BlueprintType)
struct INPUTCORE_API FKey
{
	GENERATED_BODY()

	FKey() : KeyName(NAME_None) {}
	explicit FKey(FName InKeyName) : KeyName(InKeyName) {}

	bool IsValid() const { return !KeyName.IsNone(); }
	FName GetFName() const { return KeyName; }

private:
	UPROPERTY(EditAnywhere, Category = "Input")
	FName KeyName;
};
