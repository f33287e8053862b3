#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

enum class ECondition : uint8_t
{
	False,
	True,
	Unknown
};

// Where a header's line says what a macro is, and the macros that the conditions around that line read.
struct FMacroOrigin
{
	std::string_view File;
	uint32_t Line = 0;
	std::vector<std::string_view> DecidedBy;
};

// What a header's own #define and #undef lines have said of a name so far,
// over what the build's definitions for the module (Base) say. Only lines that
// both HeaderTool and the compiler read, outside any branch that HeaderTool
// cannot decide, say something known; any other makes the name unknown. A name
// that neither defines may come from a system header: unknown too.
class FConditionMacros
{
public:
	FConditionMacros() = default;
	explicit FConditionMacros(const FConditionMacros* InBase) : Base(InBase) {}

	// bDefault: the header's default for a name the build may set ("#ifndef X" / "#define X 1").
	void Define(std::string_view Name, std::string_view Replacement, bool bFunctionLike, bool bKnown, bool bDefault = false,
		FMacroOrigin Origin = {});
	void Undefine(std::string_view Name, bool bKnown, FMacroOrigin Origin = {});
	// "#pragma push_macro" and "#pragma pop_macro": the name's definition saved, and
	// given back. One that not both HeaderTool and the compiler read leaves it unknown.
	void Push(std::string_view Name, bool bKnown);
	void Pop(std::string_view Name, bool bKnown);
	// After what HeaderTool could not read through: every name is unknown until defined again.
	void ForgetAll();
	// A definition as the compiler's command line gives it: "NAME", "NAME=VALUE" or "NAME(ARGS)=VALUE".
	void DefineFromCommandLine(std::string_view Definition);
	// "-U NAME" on the compiler's command line.
	void UndefineFromCommandLine(std::string_view Name);
	// The module's command line, in order (FCommandLineMacro): each defined, or undefined when
	// marked so. NDEBUG, which only a build's configuration sets, is undefined unless it defines it.
	template <typename FMacros>
	void DefineBuildMacros(const FMacros& BuildMacros)
	{
		UndefineFromCommandLine("NDEBUG");
		for (const auto& Macro : BuildMacros)
		{
			if (Macro.bUndefine) UndefineFromCommandLine(Macro.Text);
			else DefineFromCommandLine(Macro.Text);
		}
	}

	struct FMacro
	{
		std::string_view Replacement; // views the header's text
		bool bDefined = false;
		bool bFunctionLike = false;
		bool bKnown = false;
		bool bByBuild = false; // from the compiler's command line
		bool bDefault = false; // a header's default for it
		FMacroOrigin Origin; // a header's line that said it; no file for the command line's
	};
	const FMacro* Find(std::string_view Name) const;
	// Whether a header HeaderTool could not read may have defined any name.
	bool HasForgotten() const { return bBaseForgotten; }
	template <typename FVisit>
	void ForEach(FVisit&& Visit) const
	{
		for (const auto& [Name, Macro] : Macros) Visit(Name, Macro);
	}

private:
	std::unordered_map<std::string_view, FMacro> Macros;
	// What each push saved: the name's definition, none for a name not known here, or unknown.
	struct FSaved
	{
		std::optional<FMacro> Macro;
		bool bKnown = true;
	};
	std::unordered_map<std::string_view, std::vector<FSaved>> Pushed;
	const FConditionMacros* Base = nullptr;
	bool bBaseForgotten = false;
};

// What leaves a condition unknown: a macro that HeaderTool cannot know the value
// of (Name), or a form that it does not evaluate (Form, with the macro that
// takes arguments as Name).
enum class EUnknownForm : uint8_t
{
	None,
	MacroWithArguments,
	CharacterLiteral,
	Unreadable
};
struct FUnknown
{
	std::string_view Name;
	EUnknownForm Form = EUnknownForm::None;
};

// The value of an "#if" or "#elif" condition as far as HeaderTool can know it,
// as the compiler's preprocessor computes it: integer literals in every
// spelling, true and false, CPP and defined(CPP), the macros of the header and
// of the build, and the preprocessor's operators (! ~ + - * / % << >> < > <= >=
// == != & ^ | && || ?: and parentheses, and, or, not and the other alternative
// spellings) in its 64-bit arithmetic. A name it cannot know the value of is
// Unknown, and so is what depends on one; an operand that the other side of
// "&&", "||" or "?:" decides is not evaluated. CPP is 0 for what HeaderTool
// reads (what "#if !CPP" holds is written for HeaderTool) and 1 for what the
// compiler reads, as the build defines it, until a header defines or undefines it.
// A macro is not expanded again inside its own expansion ("#define A B",
// "#define B A"): the name left reads 0, as for the compiler. OutUnknown, when
// given and the condition is Unknown, says what first made it so.
ECondition EvaluateCondition(
	std::string_view Text, bool bCpp = false, const FConditionMacros* Macros = nullptr, FUnknown* OutUnknown = nullptr);
