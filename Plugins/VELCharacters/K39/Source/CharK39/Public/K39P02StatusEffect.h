#pragma once

#include "CoreMinimal.h"
#include "StatusEffect.h"
#include "K39P02StatusEffect.generated.h"

// The status effect of the K39 killer's second perk, stronger by a fixed amount per token.
UCLASS(Abstract, Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK39_API UK39P02StatusEffect : public UStatusEffect
{
	GENERATED_BODY()

public:
	UK39P02StatusEffect();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39P02StatusEffect", meta = (AllowPrivateAccess = "TRUE"))
	float _effectAmountPerToken;
};
