/*
 * Holds one integer, zero unless an initialiser gives it another value.
 */
#pragma once

struct FProbeNote
{
	int Weight = 0;
};
