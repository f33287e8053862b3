/*
 * Defines the constructor; the component adds no state to its static mesh parent.
 */
#include "SplineHdaMeshComponent.h"

USplineHdaMeshComponent::USplineHdaMeshComponent() {}
