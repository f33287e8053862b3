/*
 * Fills both containers from C++ with ids 1 to 3; id 2 maps to 20.
 */
#include "HashedProbeHolder.h"

UHashedProbeHolder::UHashedProbeHolder()
{
	for (const int32 Id : {1, 2, 3})
	{
		FHashedProbeKey Key;
		Key.Id = Id;
		Keys.Add(Key);
		Counts.Add(Key, Id * 10);
	}
}
