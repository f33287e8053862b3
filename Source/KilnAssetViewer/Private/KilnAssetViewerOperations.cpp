/*
 * Defines the animation system, the skeletal mesh composite and the operations that take viewer
 * events. The handlers' parameters match the event types declared under Public, so an event's
 * arguments can arrive unchanged. The bodies are empty or return a constant, so no call here
 * alters what a later query answers.
 */
#include "KilnAssetViewCompositeSkeletalMeshComponent.h"
#include "KilnAssetViewerAnimationAssetWrapper.h"
#include "KilnAssetViewerAnimationSystem.h"
#include "KilnAssetViewerFlushEngineSystemsOperation.h"
#include "KilnAssetViewerNavigationOperation.h"
#include "KilnAssetViewerScreenshotOperation.h"
#include "KilnAssetViewerWarmUpClothOperation.h"

void AKilnAssetViewerAnimationSystem::ClearAnimation() {}

bool AKilnAssetViewerAnimationSystem::GetIsPlayingAnimation() const
{
	return false;
}

UAnimationAsset* AKilnAssetViewerAnimationSystem::GetSelectedAnimationAsset() const
{
	return nullptr;
}

UAnimSingleNodeInstance* AKilnAssetViewerAnimationSystem::GetSelectedAnimationInstance() const
{
	return nullptr;
}

float AKilnAssetViewerAnimationSystem::GetSelectedAnimationLength() const
{
	// Length and time are both 0.0, so a caller that shows progress as time / length must guard
	// against 0 / 0.
	return 0.0f;
}

float AKilnAssetViewerAnimationSystem::GetSelectedAnimationTime() const
{
	return 0.0f;
}

bool AKilnAssetViewerAnimationSystem::IsPlaying() const
{
	return false;
}

// Takes the old controller before the new one, the same order in which
// FAssetViewerViewControllerSelectionStateChanged carries them.
void AKilnAssetViewerAnimationSystem::OnViewControllerChanged(
	UKilnAssetViewController* OldAssetViewController, UKilnAssetViewController* NewAssetViewController)
{
}

void AKilnAssetViewerAnimationSystem::OnViewControllerLoadingStateChanged(bool bIsLoading) {}

void AKilnAssetViewerAnimationSystem::SelectAnimationAsset(UAnimationAsset* InAnimationAsset) {}

void AKilnAssetViewerAnimationSystem::SelectAnimationTime(float InAnimationTime) {}

void AKilnAssetViewerAnimationSystem::TogglePlay() {}

UKilnAssetViewerAnimationAssetWrapper::UKilnAssetViewerAnimationAssetWrapper() {}

USkeletalMeshComponent* UKilnAssetViewCompositeSkeletalMeshComponent::AddSkeletalMesh(
	USkeletalMeshComponent* ParentSkeletalMesh, USkeletalMesh* SkeletalMesh, TSubclassOf<UAnimInstance> AnimationClass, FName AttachSocket)
{
	// The result is null even for valid arguments, so test it before using it as the parent of a
	// further mesh.
	return nullptr;
}

void UKilnAssetViewerFlushEngineSystemsOperation::OnViewControllerLoadingStateChanged(bool bIsLoading) {}

void UKilnAssetViewerNavigationOperation::OnViewControllerLoadingStateChanged(bool bNewValue) {}

// Both this handler and the next take the old object first, as the two matching selection events
// do; swapping them would still compile.
void UKilnAssetViewerNavigationOperation::OnViewDataChanged(UKilnAssetViewData* OldAssetViewData, UKilnAssetViewData* NewAssetViewData) {}

void UKilnAssetViewerNavigationOperation::OnViewDataSourceChanged(
	UKilnAssetViewDataSource* OldAssetViewDataSource, UKilnAssetViewDataSource* NewAssetViewDataSource)
{
}

void UKilnAssetViewerScreenshotOperation::OnCapturedScreenshot() {}

void UKilnAssetViewerWarmUpClothOperation::OnViewControllerLoadingStateChanged(bool bIsLoading) {}
