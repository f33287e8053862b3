/*
 * Holds a status effect class and a duration as editable defaults; the abstract class cannot be
 * spawned itself, so a Blueprint child supplies both, and a class left unset reads as null.
 */
#pragma once

#include "CoreMinimal.h"
#include "ItemAddon.h"
#include "Templates/SubclassOf.h"
#include "K39PowerAddon13.generated.h"

class UStatusEffect;

// A K39 add-on: a status effect for a time.
UCLASS(Abstract, Blueprintable, meta = (BlueprintSpawnableComponent))
class UK39PowerAddon13 : public UItemAddon
{
	GENERATED_BODY()

public:
	CHARK39_API UK39PowerAddon13();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39PowerAddon13", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _effectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39PowerAddon13", meta = (AllowPrivateAccess = "TRUE"))
	float _effectDuration;
};
