#include "VfxToolkit.h"

UVfxToolkit::UVfxToolkit() : Super(FObjectInitializer::Get())
{
}

void UVfxToolkit::SetParticleSystemActive(UFXSystemComponent* particleSystem, bool active, bool reset)
{
}

void UVfxToolkit::SetParticleSystemsActive(TSet<UFXSystemComponent*> particleSystems, bool active, bool reset)
{
}
