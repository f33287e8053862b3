#pragma once

#include "AnimEffectHandler.h"
#include "CoreMinimal.h"
#include "FixtureEffectHandler.generated.h"

// Reaches the effect handler's event through its generated native caller.
UCLASS(Blueprintable)
class ANIMTOOLKITFIXTURES_API UFixtureEffectHandler : public UAnimEffectHandler
{
	GENERATED_BODY()

public:
	UFixtureEffectHandler();

	UFUNCTION(BlueprintCallable)
	bool CallHandleAnimNotify(AActor* Player, FName NotifyName) const;
};
