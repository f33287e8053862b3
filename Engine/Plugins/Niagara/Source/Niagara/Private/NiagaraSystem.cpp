/*
 * Defines the system asset's constructor, which only forwards the initializer.
 */
#include "NiagaraSystem.h"

UNiagaraSystem::UNiagaraSystem(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
