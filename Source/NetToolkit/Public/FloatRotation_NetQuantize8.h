/*
 * Declares a rotation value that wraps another value structure and so takes its storage and zero
 * default from it.
 */
#pragma once

#include "CoreMinimal.h"
#include "Float_NetQuantize8.h"
#include "FloatRotation_NetQuantize8.generated.h"

// A rotation angle held as a quantised float.
USTRUCT(BlueprintType)
struct FFloatRotation_NetQuantize8
{
	GENERATED_BODY()

	NETTOOLKIT_API FFloatRotation_NetQuantize8();

private:
	// AllowPrivateAccess is what permits BlueprintReadWrite on a private member; the header tool
	// rejects the pair without it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FloatRotation_NetQuantize8", meta = (AllowPrivateAccess = "TRUE"))
	FFloat_NetQuantize8 _value;
};
