/*
 * Defines the outline component and the render strategies; the constructors set no field, so plain
 * pointers start as null.
 */
#include "BaseOutlineRenderStrategy.h"
#include "OuterlineComponent.h"
#include "StencilOutlineRenderStrategy.h"

UOuterlineComponent::UOuterlineComponent() {}

void UOuterlineComponent::SetIntensity(float intensity) {}

UBaseOutlineRenderStrategy::UBaseOutlineRenderStrategy() {}

UStencilOutlineRenderStrategy::UStencilOutlineRenderStrategy() {}

void UStencilOutlineRenderStrategy::EnableCopyStencilToCustomStencil(bool enabled) {}
