/*
 * Gives the reflected function a body, which returns 0 and reads no member.
 */
#include "SplicedProbe.h"

int32 USplicedProbe::Called() const
{
	return 0;
}
