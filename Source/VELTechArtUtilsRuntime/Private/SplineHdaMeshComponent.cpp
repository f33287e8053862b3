#include "SplineHdaMeshComponent.h"

USplineHdaMeshComponent::USplineHdaMeshComponent() : Super(FObjectInitializer::Get())
{
}
