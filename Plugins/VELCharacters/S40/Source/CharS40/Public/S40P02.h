#pragma once

#include "CoreMinimal.h"
#include "Perk.h"
#include "S40P02.generated.h"

// The second perk of the survivor S40; it has no data of its own.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class US40P02 : public UPerk
{
	GENERATED_BODY()

public:
	CHARS40_API US40P02();
};
