/*
 * Defines the particle switches with empty bodies, so components keep their state.
 */
#include "VfxToolkit.h"

UVfxToolkit::UVfxToolkit() {}

void UVfxToolkit::SetParticleSystemActive(UFXSystemComponent* particleSystem, bool active, bool reset) {}

void UVfxToolkit::SetParticleSystemsActive(TSet<UFXSystemComponent*> particleSystems, bool active, bool reset) {}
