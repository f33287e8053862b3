#pragma once

#include "CoreMinimal.h"
#include "VELAuraUpdateStrategy.h"
#include "K37ScentTrailParticleOutlineUpdateStrategy.generated.h"

// Updates the outline of a scent-trail particle.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37ScentTrailParticleOutlineUpdateStrategy : public UVELAuraUpdateStrategy
{
	GENERATED_BODY()
};
