#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

enum class ECondition : uint8_t
{
	False,
	True,
	Unknown
};

// What a header's own #define and #undef lines have said of a name so far.
// Only lines that both HeaderTool and the compiler read, outside any branch
// that HeaderTool cannot decide, say something known; any other makes the name
// unknown. A name the header never defines or undefines may come from a header
// it includes or from the command line: unknown too.
class FConditionMacros
{
public:
	void Define(std::string_view Name, std::string_view Replacement, bool bFunctionLike, bool bKnown);
	void Undefine(std::string_view Name, bool bKnown);
	// After what HeaderTool could not read through: every name is unknown until defined again.
	void ForgetAll();

	struct FMacro
	{
		std::string_view Replacement; // views the header's text
		bool bDefined = false;
		bool bFunctionLike = false;
		bool bKnown = false;
	};
	const FMacro* Find(std::string_view Name) const;
	template <typename FVisit>
	void ForEach(FVisit&& Visit) const
	{
		for (const auto& [Name, Macro] : Macros) Visit(Name, Macro);
	}

private:
	std::unordered_map<std::string_view, FMacro> Macros;
};

// The value of an "#if" or "#elif" condition as far as HeaderTool can know it,
// as the compiler's preprocessor computes it: integer literals in every
// spelling, true and false, CPP and defined(CPP), the header's own macros, and
// the preprocessor's operators (! ~ + - * / % << >> < > <= >= == != & ^ | && ||
// ?: and parentheses) in its 64-bit arithmetic. A name it cannot know the value
// of is Unknown, and so is what depends on one; an operand that the other side
// of "&&", "||" or "?:" decides is not evaluated. CPP is 0 for what HeaderTool
// reads (what "#if !CPP" holds is written for HeaderTool) and 1 for what the
// compiler reads, as the build defines it.
ECondition EvaluateCondition(std::string_view Text, bool bCpp = false, const FConditionMacros* Macros = nullptr);
