#include "ParameterNamesProbe.h"
// The event's body stands in an .inl, which HeaderTool reads among the module's sources.
#include "ParameterNamesProbeEvents.inl"

int32 UParameterNamesProbe::Combine(int32 _Result, int32 Out_X, int32& X, int32 Out_XTemp)
{
	const int32 Combined = _Result * 1000 + Out_X * 100 + X * 10 + Out_XTemp;
	X = 7;
	return Combined;
}

int32 UParameterNamesProbe::WeighThroughWrapper(int32 Left, int32 Right)
{
	return Weigh(Left, Right);
}
