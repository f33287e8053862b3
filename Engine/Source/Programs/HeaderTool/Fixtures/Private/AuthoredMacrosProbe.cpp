#include "AuthoredMacrosProbe.h"

FAuthoredConstructedValue::FAuthoredConstructedValue() : Y(1)
{
}

UAuthoredMacrosProbe::UAuthoredMacrosProbe() : Y(3)
{
}

int32 UAuthoredMacrosProbe::GetOld() const
{
	return 0;
}

int32 UAuthoredMacrosProbe::GetOlder() const
{
	return 0;
}

int32 UAuthoredMacrosProbe::GetY() const
{
	return Y;
}
