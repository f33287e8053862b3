#pragma once

#include "CoreMinimal.h"
#include "ItemAddon.h"
#include "K37PowerAddon14.generated.h"

// A K37 add-on that removes a share of a value.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37PowerAddon14 : public UItemAddon
{
	GENERATED_BODY()

public:
	UK37PowerAddon14();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37PowerAddon14", meta = (AllowPrivateAccess = "TRUE"))
	float _percentageToRemove;
};
