/*
 * Defines small rendering classes: a colour alternator, actor components, a Blueprint function
 * library and two material expressions. The expressions matter most here, since the strings they
 * return become identifiers in generated shader code.
 */
#include "AlternatingColor.h"
#include "ClippableProviderComponent.h"
#include "GfxToolkit.h"
#include "InFrustumComponent.h"
#include "MaterialExpressionKILNCustomColorOutput.h"
#include "MaterialExpressionKILNCustomColorSampler.h"

UAlternatingColor::UAlternatingColor()
{
	ColorChangePeriod = 1.0f;
}

UClippableProviderComponent::UClippableProviderComponent() {}

void UClippableProviderComponent::AddIgnoredPrimitives(const TArray<UPrimitiveComponent*>& ignoredPrimitives) {}

void UClippableProviderComponent::SetIgnoredPrimitives(const TArray<UPrimitiveComponent*> ignoredPrimitives) {}

UInFrustumComponent::UInFrustumComponent() {}

UGfxToolkit::UGfxToolkit() {}

void UGfxToolkit::ActivateVFX(USkeletalMeshComponent* skeletalMeshComponent, bool active) {}

UMaterialExpressionKILNCustomColorOutput::UMaterialExpressionKILNCustomColorOutput() {}

// Each custom output needs a name of its own: the compiled material holds one function per name.
FString UMaterialExpressionKILNCustomColorOutput::GetFunctionName() const
{
	// The material translator appends the output index, so index 0 becomes
	// GetKILNCustomColorOutput0. Shader code that calls the function must change together with
	// this string.
	return TEXT("GetKILNCustomColorOutput");
}

UMaterialExpressionKILNCustomColorSampler::UMaterialExpressionKILNCustomColorSampler() {}

FString UMaterialExpressionKILNCustomColorSampler::GetFunctionName() const
{
	// Differs from the name above, so a material with both expressions gets two distinct
	// functions.
	return TEXT("GetKILNCustomColorSampler");
}
