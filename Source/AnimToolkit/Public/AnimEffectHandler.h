#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AnimEffectHandler.generated.h"

class AActor;

// Handles a named animation notify for a player actor. Blueprints give the
// handling; the native default declines.
UCLASS(Blueprintable, BlueprintType)
class ANIMTOOLKIT_API UAnimEffectHandler : public UObject
{
	GENERATED_BODY()

public:
	UAnimEffectHandler();

protected:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, BlueprintPure)
	bool HandleAnimNotify(AActor* player, const FName& notifyName) const;
};
