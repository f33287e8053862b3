/*
 * Extends the player cosmetic actor with references to a killer and its audio component, both null
 * after construction.
 */
#pragma once

#include "CoreMinimal.h"
#include "VELPlayerCosmeticHelperActor.h"
#include "BaseKillerCosmeticHelperActor.generated.h"

class AKiller;
class UAkComponent;

// The cosmetic side of a killer, with the killer's audio.
UCLASS(BlueprintType, Blueprintable)
class VELCOSMETIC_API ABaseKillerCosmeticHelperActor : public AVELPlayerCosmeticHelperActor
{
	GENERATED_BODY()

public:
	ABaseKillerCosmeticHelperActor();

protected:
	// Instanced gives each owning actor its own component object instead of a reference shared
	// with the class defaults.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "BaseKillerCosmeticHelperActor")
	UAkComponent* _akAudioKiller;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseKillerCosmeticHelperActor")
	AKiller* _killer;
};
