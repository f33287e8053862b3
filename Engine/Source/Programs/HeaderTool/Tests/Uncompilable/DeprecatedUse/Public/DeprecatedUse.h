#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DeprecatedUse.generated.h"

// The registry makes and copies these values, so the compiler writes their
// constructor and copy, which name the deprecated members: that does not warn,
// and an author's own use still does.

USTRUCT()
struct FRetiring
{
	GENERATED_BODY()

	UPROPERTY() [[deprecated("use Y")]] int32 X;
	UPROPERTY()
	int32 Y = 1;
};

UCLASS()
class URetiringProbe : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY() [[deprecated("use Value")]] int32 Old = 2;
	UPROPERTY()
	FRetiring Value;
};

inline int32 ReadRetired(const FRetiring& Retiring)
{
	return Retiring.X;
}
