#pragma once

#include "CoreMinimal.h"
#include "Float_NetQuantize8.generated.h"

// A float meant to travel in 8 bits; it replicates whole, as any reflected member does.
USTRUCT(BlueprintType)
struct FFloat_NetQuantize8
{
	GENERATED_BODY()

	NETTOOLKIT_API FFloat_NetQuantize8();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Float_NetQuantize8", meta = (AllowPrivateAccess = "TRUE"))
	float _value;
};
