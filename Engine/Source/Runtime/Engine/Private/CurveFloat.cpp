/*
 * Constructs the float curve asset by forwarding the object initializer.
 */
#include "Curves/CurveFloat.h"

UCurveFloat::UCurveFloat(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
