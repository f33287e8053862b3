/*
 * Bodies that return constants: GetCount gives 1 in the base and 2 in the override.
 */
#include "AuthoredFormsProbe.h"

void UAuthoredFormsProbe::Take(::FOnAuthoredHit Hit, int32 Value)
{
}

int32 UAuthoredFormsProbe::Get() const
{
	return 0;
}

int32 UAuthoredFormsProbe::GetCount() const
{
	return 1;
}

int32 UAuthoredDerivedProbe::GetCount() const
{
	return 2;
}
