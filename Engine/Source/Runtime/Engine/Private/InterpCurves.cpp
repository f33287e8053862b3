/*
 * Gives new curve points and curves their defaults: a key at zero, linear interpolation, no
 * looping and no loop offset.
 */
#include "Math/InterpCurveFloat.h"
#include "Math/InterpCurveVector.h"

FInterpCurvePointFloat::FInterpCurvePointFloat()
	: InVal(0.0f), OutVal(0.0f), ArriveTangent(0.0f), LeaveTangent(0.0f), InterpMode(CIM_Linear)
{
}

FInterpCurvePointVector::FInterpCurvePointVector() : InVal(0.0f), InterpMode(CIM_Linear) {}

FInterpCurveFloat::FInterpCurveFloat() : bIsLooped(false), LoopKeyOffset(0.0f) {}

FInterpCurveVector::FInterpCurveVector() : bIsLooped(false), LoopKeyOffset(0.0f) {}
