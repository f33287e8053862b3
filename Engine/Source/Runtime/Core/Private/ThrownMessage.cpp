/*
 * Describes the exception being handled by rethrowing it; with none in flight, the rethrow
 * terminates.
 */
#include "Misc/ThrownMessage.h"
#include <exception>

FString ThrownMessage()
{
	try
	{
		throw;
	}
	catch (const std::exception& Thrown)
	{
		return FString::Printf("threw: %s", Thrown.what());
	}
	catch (...)
	{
		return FString("threw an exception that is not a std::exception");
	}
}
