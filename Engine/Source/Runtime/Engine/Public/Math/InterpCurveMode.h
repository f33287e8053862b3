#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "InterpCurveMode.generated.h"

// How a curve runs from one point to the next.
UENUM()
enum EInterpCurveMode : int
{
	CIM_Linear,
	CIM_CurveAuto,
	CIM_Constant,
	CIM_CurveUser,
	CIM_CurveBreak,
	CIM_CurveAutoClamped,
	CIM_Unknown,
};
