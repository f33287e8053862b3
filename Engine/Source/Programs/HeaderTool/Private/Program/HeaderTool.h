#pragma once

#include <ostream>
#include <string>
#include <vector>

// HeaderTool <manifest>
// HeaderTool --dump-model <out.json|-> <manifest>
// Returns the process exit code: 0 on success, 1 on any error.
int RunHeaderTool(const std::vector<std::string>& Arguments, std::ostream& Out, std::ostream& Err);
