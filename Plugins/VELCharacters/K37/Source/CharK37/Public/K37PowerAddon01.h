#pragma once

#include "CoreMinimal.h"
#include "ItemAddon.h"
#include "K37PowerAddon01.generated.h"

// A K37 add-on that gives a bonus per token.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37PowerAddon01 : public UItemAddon
{
	GENERATED_BODY()

public:
	UK37PowerAddon01();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37PowerAddon01", meta = (AllowPrivateAccess = "TRUE"))
	float _bonusPercentagePerToken;
};
