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
// false, CPP (0: what "#if !CPP" holds is written for HeaderTool), '!', "&&",
// "||" and parentheses. Any other name, defined() or operator is Unknown, and so
// is what depends on one.
ECondition EvaluateCondition(std::string_view Text);
