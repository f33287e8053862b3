/*
 * Defines the constructors of the player classes, their controller and three components. The
 * bodies are empty; only the power widget component hands an object initializer to its base.
 */
#include "CustomizedAudioComponent.h"
#include "CustomizedSkeletalMesh.h"
#include "Killer.h"
#include "PowerWidgetPresentationComponent.h"
#include "Survivor.h"
#include "VELPlayer.h"
#include "VELPlayerController.h"

AVELPlayer::AVELPlayer() {}

ASurvivor::ASurvivor() {}

AKiller::AKiller() {}

AVELPlayerController::AVELPlayerController() {}

UCustomizedSkeletalMesh::UCustomizedSkeletalMesh() {}

UCustomizedAudioComponent::UCustomizedAudioComponent() {}

UPowerWidgetPresentationComponent::UPowerWidgetPresentationComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}
