#pragma once

#include "CoreMinimal.h"
#include "HashedProbeKey.h"
#include "UObject/Object.h"
#include "HashedProbeHolder.generated.h"

// Holds keys whose hash their header writes after their body; its constructor
// fills them from C++.
UCLASS()
class HEADERTOOLFIXTURES_API UHashedProbeHolder : public UObject
{
	GENERATED_BODY()

public:
	UHashedProbeHolder();

	UPROPERTY()
	TSet<FHashedProbeKey> Keys;

	UPROPERTY()
	TMap<FHashedProbeKey, int32> Counts;
};
