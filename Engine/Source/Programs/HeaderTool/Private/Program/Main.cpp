/*
 * Passes the arguments, without the program's name, to RunHeaderTool.
 */
#include "HeaderTool.h"

#include <iostream>

int main(int ArgumentCount, char** Arguments)
{
	std::ios::sync_with_stdio(false);
	return RunHeaderTool(std::vector<std::string>(Arguments + 1, Arguments + ArgumentCount), std::cout, std::cerr);
}
