/*
 * Defines the environment, lighting, camera sequence, screenshot and watermark calls of the asset
 * viewer. Effects come from the constructors, which give light groups, screenshot structs and the
 * watermark their starting values. Outside them, no body reads or writes a member or an argument.
 * The screenshot parameters are built from the region and buffer structs, so a change to either
 * default also reaches them.
 */
#include "KilnAssetEnvironmentSystem.h"
#include "KilnAssetLightGroup.h"
#include "KilnAssetLightingRig.h"
#include "KilnAssetLightingSystem.h"
#include "KilnAssetViewCameraSequenceSystem.h"
#include "KilnAssetViewScreenshotSystem.h"
#include "KilnWatermarkComponent.h"

void AKilnAssetEnvironmentSystem::OnEnvironmentLoaded() {}

void AKilnAssetEnvironmentSystem::SelectEnvironment(const FString& InDisplayName) {}

void AKilnAssetEnvironmentSystem::SetHDRIBackdropVisible(bool Visible) {}

void AKilnAssetLightingSystem::SelectLightingRig(const FString& InDisplayName) {}

void AKilnAssetLightingRig::AddFillLight(ULightComponent* InLight) {}

void AKilnAssetLightingRig::AddFogLight(ULightComponent* InLight) {}

void AKilnAssetLightingRig::AddKeyLight(ULightComponent* InLight) {}

void AKilnAssetLightingRig::AddKickLight(ULightComponent* InLight) {}

void AKilnAssetLightingRig::AddRimLight(ULightComponent* InLight) {}

// Native half of a BlueprintNativeEvent: callers use GetDisplayName(), which the header tool
// generates, and that runs a Blueprint override if there is one and this body otherwise.
FString AKilnAssetLightingRig::GetDisplayName_Implementation() const
{
	return FString();
}

UKilnAssetLightGroup::UKilnAssetLightGroup()
{
	// Zero-filled memory would start a group disabled and with a factor of 0. A multiplier of 1.0
	// is neutral: an intensity of 5000 times 1.0 stays 5000.
	bIsEnabled = true;
	IntensityMultiplier = 1.0f;
}

float UKilnAssetLightGroup::GetIntensityMultiplier() const
{
	return 0.0f;
}

bool UKilnAssetLightGroup::GetIsEnabled() const
{
	return false;
}

bool UKilnAssetLightGroup::HasLights() const
{
	return false;
}

void UKilnAssetLightGroup::SetIntensityMultiplier(float NewIntensityMultiplier) {}

void UKilnAssetLightGroup::SetIsEnabled(bool bNewValue) {}

bool AKilnAssetViewCameraSequenceSystem::GetIsLooping() const
{
	return false;
}

int32 AKilnAssetViewCameraSequenceSystem::GetMaxPlaybackPosition() const
{
	// With the position below also 0, the playback range spans the single value 0, so a slider
	// built from it has no length to divide by.
	return 0;
}

int32 AKilnAssetViewCameraSequenceSystem::GetPlaybackPosition() const
{
	return 0;
}

FString AKilnAssetViewCameraSequenceSystem::GetSelectedCameraSequenceName() const
{
	return FString();
}

void AKilnAssetViewCameraSequenceSystem::LoadSequences(const TArray<FAssetData>& SequenceAssetDatas) {}

void AKilnAssetViewCameraSequenceSystem::OnSequenceRenderFinished(FMoviePipelineOutputData Result) {}

void AKilnAssetViewCameraSequenceSystem::PauseSequence() {}

void AKilnAssetViewCameraSequenceSystem::PlaySequence() {}

void AKilnAssetViewCameraSequenceSystem::RecordSequence(const FString& FileName, UMoviePipelinePrimaryConfig* Configuration) {}

void AKilnAssetViewCameraSequenceSystem::RestartSequence() {}

void AKilnAssetViewCameraSequenceSystem::SelectCameraSequence(const FString& DisplayName) {}

void AKilnAssetViewCameraSequenceSystem::SetIsLooping(bool bNewValue) {}

void AKilnAssetViewCameraSequenceSystem::SetPlaybackPosition(int32 NewPlaybackPosition) {}

void AKilnAssetViewCameraSequenceSystem::StopSequence() {}

FKilnBufferVisualizationMaterials::FKilnBufferVisualizationMaterials()
{
	OutputMaterialNames = {};
}

FKilnScreenshotCaptureRegion::FKilnScreenshotCaptureRegion()
{
	// A plain struct has no zero-filled memory behind it as a UObject does, so a region made on
	// the stack would hold arbitrary integers without these lines.
	OriginX = 0;
	OriginY = 0;
	Width = 0;
	Height = 0;
}

FKilnAssetViewerScreenshotParams::FKilnAssetViewerScreenshotParams()
{
	// Starts with no file name, no directory, a 0 by 0 resolution, an empty region and no extra
	// buffers, so a caller has to fill in what it needs.
	OutputFileName = FString();
	OutputPath = FDirectoryPath();
	CaptureResolution = FIntPoint(0, 0);
	CaptureRegion = FKilnScreenshotCaptureRegion();
	ExtraCaptureBuffers = FKilnBufferVisualizationMaterials();
}

void AKilnAssetViewScreenshotSystem::CaptureScreen(const FKilnAssetViewerScreenshotParams& Params) {}

// Names already in the array stay there, because the in-out parameter is neither emptied nor
// appended to.
void AKilnAssetViewScreenshotSystem::GetBufferVisualizationMaterialNames(TArray<FString>& InOutBufferVisualizationMaterialNames) {}

bool AKilnAssetViewScreenshotSystem::IsBufferVisualizationMaterialEnabled(const FString& BufferVisualizationMaterialName)
{
	return false;
}

void AKilnAssetViewScreenshotSystem::SetBufferVisualizationMaterialEnabled(const FString& BufferVisualizationMaterialName, bool bIsEnabled)
{
}

// The two vectors are left to the zero-filled memory every object starts from.
UKilnWatermarkComponent::UKilnWatermarkComponent() : Super(FObjectInitializer::Get())
{
	// Both values equal what zeroed memory gives: a size of 0.0 and a watermark that is not marked
	// hidden.
	WatermarkSize = 0.0;
	bIsWatermarkHidden = false;
}

FVector UKilnWatermarkComponent::GetWatermarkLocation()
{
	return FVector();
}

void UKilnWatermarkComponent::SetWatermarkHidden(bool bNewHidden) {}

void UKilnWatermarkComponent::SetWatermarkLocation(FVector NewLocation) {}

void UKilnWatermarkComponent::SetWatermarkSize(double NewSize) {}
