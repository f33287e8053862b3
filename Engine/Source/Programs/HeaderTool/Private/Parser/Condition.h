#pragma once

#include <cstdint>
#include <string_view>

enum class ECondition : uint8_t
{
	False,
	True,
	Unknown
};

// The value of an "#if" or "#elif" condition as far as HeaderTool can know it
// without the macros of the headers it does not read: integer literals, true,
// false, CPP and defined(CPP), '!', "&&", "||" and parentheses. Any other name, defined() or
// operator is Unknown, and so is what depends on one. CPP is 0 for what HeaderTool
// reads (what "#if !CPP" holds is written for HeaderTool) and 1 for what the
// compiler reads, as the build defines it.
ECondition EvaluateCondition(std::string_view Text, bool bCpp = false);
