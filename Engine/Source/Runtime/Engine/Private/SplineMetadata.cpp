/*
 * Constructs spline metadata by handing the object initializer to the base class.
 */
#include "Components/SplineMetadata.h"

USplineMetadata::USplineMetadata(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
