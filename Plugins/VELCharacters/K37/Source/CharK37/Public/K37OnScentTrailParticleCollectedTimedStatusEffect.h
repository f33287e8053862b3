#pragma once

#include "CoreMinimal.h"
#include "ActivateOnEventTimedStatusEffect.h"
#include "K37OnScentTrailParticleCollectedTimedStatusEffect.generated.h"

// The timed effect given to the wolf when it collects a scent-trail particle.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37OnScentTrailParticleCollectedTimedStatusEffect : public UActivateOnEventTimedStatusEffect
{
	GENERATED_BODY()
};
