/*
 * Creates the spline audio emitter's three components and defines the module's entry point.
 */
#include "AkComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SplineComponent.h"
#include "Modules/ModuleManager.h"
#include "SplineAudioEmitterActor.h"

ASplineAudioEmitterActor::ASplineAudioEmitterActor()
{
	// Saved data finds default subobjects by these names, so renaming one would detach values
	// already stored for it.
	_root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	_theSpline = CreateDefaultSubobject<USplineComponent>(TEXT("the Spline"));
	_emitter = CreateDefaultSubobject<UAkComponent>(TEXT("Emitter"));
}

UAkComponent* ASplineAudioEmitterActor::GetEmitterComponent()
{
	return nullptr;
}

USplineComponent* ASplineAudioEmitterActor::GetSplineComponent()
{
	return nullptr;
}

IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, SoundKit)
