#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
// The generated include, its path spliced.
#include "SplicedProbe.gen\
erated.h"

// Reflection macros and names split by line splices, which the compiler joins
// before it reads a token: every member registers.
UCLASS()
class HEADERTOOLFIXTURES_API USplicedProbe : public UObject
{
	GENERATED_\
BODY()

public:
	UPROP\
ERTY()
	int32 Spli\
ced = 0;

	UFUNC\
TION(BlueprintCallable)
	int32 Called() const;
};
