/*
 * Declares an add-on holding the class of a mangled effect and how long that effect lasts, both
 * editable in a Blueprint.
 */
#pragma once

#include "CoreMinimal.h"
#include "ItemAddon.h"
#include "Templates/SubclassOf.h"
#include "Addon_Beartrap_RustedJaws.generated.h"

class UStatusEffect;

// Mangles the survivors that a trap catches.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UAddon_Beartrap_RustedJaws : public UItemAddon
{
	GENERATED_BODY()

public:
	CHARK01_API UAddon_Beartrap_RustedJaws();

private:
	// Null until a Blueprint picks a class; the constructor sets the lifetime alone.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Addon_Beartrap_RustedJaws", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _mangledEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Addon_Beartrap_RustedJaws", meta = (AllowPrivateAccess = "TRUE"))
	float _mangledEffectLifetime;
};
