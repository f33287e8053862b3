#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "BaseVFX.generated.h"

// Base of the actors that play a visual effect.
UCLASS(BlueprintType, Blueprintable)
class VFXTOOLKIT_API ABaseVFX : public AActor
{
	GENERATED_BODY()

public:
	ABaseVFX();

protected:
	// Read by content only: the actor's own loading on servers does not depend on it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseVFX")
	bool _shouldLoadOnServer;
};
