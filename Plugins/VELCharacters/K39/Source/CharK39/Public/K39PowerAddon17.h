#pragma once

#include "CoreMinimal.h"
#include "ItemAddon.h"
#include "K39PowerAddon17.generated.h"

// A K39 add-on: a block of a given duration.
UCLASS(Abstract, Blueprintable, meta = (BlueprintSpawnableComponent))
class UK39PowerAddon17 : public UItemAddon
{
	GENERATED_BODY()

public:
	CHARK39_API UK39PowerAddon17();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39PowerAddon17", meta = (AllowPrivateAccess = "TRUE"))
	float _blockDuration;
};
