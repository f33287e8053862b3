/*
 * Pairs a status effect class with its duration; being Abstract, the add-on has to be used through
 * a Blueprint subclass that sets both.
 */
#pragma once

#include "CoreMinimal.h"
#include "ItemAddon.h"
#include "Templates/SubclassOf.h"
#include "K39PowerAddon10.generated.h"

class UStatusEffect;

// A K39 add-on: an exhausted status effect for a time.
UCLASS(Abstract, Blueprintable, meta = (BlueprintSpawnableComponent))
class UK39PowerAddon10 : public UItemAddon
{
	GENERATED_BODY()

public:
	CHARK39_API UK39PowerAddon10();

private:
	// TSubclassOf limits the editor's choice to UStatusEffect and its subclasses.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39PowerAddon10", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _exhaustedEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39PowerAddon10", meta = (AllowPrivateAccess = "TRUE"))
	float _exhaustedEffectDuration;
};
