#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "K40AttachedTerrorRadius.generated.h"

class UTerrorRadiusEmitterComponent;

// Carries the terror radius that an attached K40 projectile emits.
UCLASS(Blueprintable)
class AK40AttachedTerrorRadius : public AActor
{
	GENERATED_BODY()

public:
	CHARK40_API AK40AttachedTerrorRadius();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K40AttachedTerrorRadius", meta = (AllowPrivateAccess = "TRUE"))
	UTerrorRadiusEmitterComponent* _terrorRadiusEmitter;
};
