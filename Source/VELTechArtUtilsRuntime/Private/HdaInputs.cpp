/*
 * Starts a digital-asset parameter as the float 0.0, and a spline as untransformed with no points.
 */
#include "HdaParamValue.h"
#include "SplineData.h"

FHdaParamValue::FHdaParamValue() : Type(EHdaParamType::Float), FloatValue(0.0f), IntValue(0), BoolValue(false)
{
	StringValue = TEXT("");
}

FSplineData::FSplineData() : RelativeTransform(FTransform::Identity()) {}
