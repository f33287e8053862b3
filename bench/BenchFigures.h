#pragma once

// What every benchmark program ends with: its figures, one per line, as
// "name: value unit", so that scripts can pick them out of the output.

#include <algorithm>
#include <cstdio>
#include <vector>

namespace Bench
{
	// Medians, not means: the machines are shared and one slow run is noise.
	inline double Median(std::vector<double> Values)
	{
		if (Values.empty()) return 0.0;
		std::sort(Values.begin(), Values.end());
		const size_t Middle = Values.size() / 2;
		return Values.size() % 2 ? Values[Middle] : (Values[Middle - 1] + Values[Middle]) / 2.0;
	}

	inline void PrintFigure(const char* Name, double Value, const char* Unit, int Decimals = 1)
	{
		std::printf("%s: %.*f %s\n", Name, Decimals, Value, Unit);
	}
}
