/*
 * Answers false from each date check, whatever the dates; no clock is read and no state kept.
 */
#include "VELTimeKit.h"

UVELTimeKit::UVELTimeKit() {}

bool UVELTimeKit::IsCurrentDateInValidSpan(const FDateTime startTime, const FDateTime endTime)
{
	return false;
}

bool UVELTimeKit::IsDateAfterCurrentDateWithEpsilon(const FDateTime date)
{
	return false;
}

bool UVELTimeKit::IsDateTimeValid(const FDateTime& dateTime)
{
	return false;
}
