#pragma once

#include "Condition.h"
#include "ConditionalBranch.h"
#include "Diagnostics.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ETokenKind : uint8_t
{
	Identifier,
	Number,
	String,
	Char,
	Punct,
	End,
};

// Text views into the header's source, which outlives the tokens.
struct FToken
{
	std::string_view Text;
	uint32_t Line = 0;
	uint32_t Column = 0;
	ETokenKind Kind = ETokenKind::End;
	// In a branch that only HeaderTool reads: one the build's CPP=1 rules out ("#if !CPP").
	bool bHeaderToolOnly = false;
	// Follows tokens that only the compiler reads ("#if CPP"), which HeaderTool dropped.
	bool bAfterCompilerOnly = false;
	// Inside a conditional branch that HeaderTool cannot decide: one more than
	// the index of the innermost such branch in FLexResult::UndecidedBranches.
	uint32_t Undecided = 0;

	bool IsWord(std::string_view Word) const { return Kind == ETokenKind::Identifier && Text == Word; }
	bool IsPunct(char Char) const { return Kind == ETokenKind::Punct && Text.size() == 1 && Text[0] == Char; }
	bool IsPunct(std::string_view Punct) const { return Kind == ETokenKind::Punct && Text == Punct; }
	bool IsIdentifier() const { return Kind == ETokenKind::Identifier; }
	bool IsOpeningBracket() const { return IsPunct('(') || IsPunct('[') || IsPunct('{'); }
	// The bracket that this one closes: '(' for ')', '[' for ']', '{' for '}'; '\0' for any other token.
	char OpenerItCloses() const { return IsPunct(')') ? '(' : IsPunct(']') ? '[' : IsPunct('}') ? '{' : '\0'; }
	FSourceLocation Location() const { return {Line, Column}; }
};

struct FLexError
{
	FSourceLocation Location;
	std::string Message;
};

// A branch of a conditional group that the compiler may or may not read.
struct FUndecidedBranch
{
	FSourceLocation Location; // of its directive
	std::string Directive; // "#if WITH_EDITOR", "#else"
	// The macro whose value left it undecided, or the form HeaderTool does not evaluate.
	std::string Unknown;
	EUnknownForm Form = EUnknownForm::None;
	// The include after which HeaderTool knows no macro for certain, as written
	// with its line ("'#include CONFIG_HEADER' (line 3)"), when one came before;
	// whether it names its header by a macro.
	std::string After = {};
	bool bAfterMacroInclude = false;
	// For "#ifndef G" as a header's first condition: the name that the "#define"
	// after it gives instead of G, a guard that guards nothing.
	std::string GuardDefines = {};
};

// An #include that the compiler may read.
struct FIncludeDirective
{
	std::string Path; // between the quotes or angle brackets; empty for an operand HeaderTool does not read (a macro)
	bool bAngled = false;
	FSourceLocation Location; // of the '#'
	// Under a condition HeaderTool cannot decide, so that the compiler may skip it:
	// the directive of that branch ("#ifdef WITH_EXTRAS"); empty when it always reads it.
	std::string Condition;
	uint32_t ConditionLine = 0;
};

struct FLexResult
{
	// Always ends with an End token placed at the end of the text.
	std::vector<FToken> Tokens;
	std::optional<FLexError> Error;
	std::vector<FUndecidedBranch> UndecidedBranches;
	// The branches whose tokens only the compiler reads, in order, each once per run of dropped tokens.
	std::vector<FUndecidedBranch> CompilerOnlyBranches;
	// Each such run's text, from its first token to its last, in the same order.
	std::vector<std::string_view> CompilerOnlyTexts;
	std::vector<FIncludeDirective> Includes;
	// The names that the header's #define lines define, where HeaderTool reads
	// them, and, when it reads the files the header includes, those they leave defined.
	std::vector<std::string_view> DefinedMacros;
	// Its lines that decide macros and includes (#if and the like, #define,
	// #undef, #include, #pragma), each whole, those in skipped branches too:
	// what a header that includes it reads of it, through the module's summary.
	std::string Directives;
	// Each directive of Directives: its line, and where it ends in Directives.
	std::vector<std::pair<uint32_t, uint32_t>> DirectiveEnds;
	// Every branch of its conditional groups but those inside lines neither side reads, in order.
	std::vector<FConditionalBranch> Branches;
	std::vector<FSkippedDeclaration> SkippedDeclarations;
	// Whether it has a condition other than its include guard: only such a
	// condition reads the macros of the files it includes.
	bool bHasConditions = false;
	// The first quoted include, of it or of a file it includes, that HeaderTool
	// finds neither among the module's files nor among its dependencies' headers
	// (a vendor's header): what that file defines it cannot know. Only where files are followed.
	std::string UnreadInclude;
	// Its include guard: the "#ifndef" and "#define" of one name that enclose the whole text.
	std::string_view Guard;
	uint32_t GuardLine = 0;
	// The header with its line splices joined, when it has any: the tokens view it.
	std::vector<char> Spliced;
};

// A file of the module that a header includes, read for the macros it defines.
struct FIncludedFile
{
	std::string Path;
	std::string Text; // its splices joined
	bool bRead = true; // else what it defines is unknown
	std::string Guard; // its include guard, if it has one
};

// Finds the files that #include lines name among the module's own: the
// compiler reads their #define and #undef lines before what follows the include.
class FIncludedFiles
{
public:
	virtual ~FIncludedFiles() = default;
	// The file that Include names from the file at From; null for one outside the module.
	virtual const FIncludedFile* Find(std::string_view From, const FIncludeDirective& Include) = 0;
};

// Line splices (a backslash before a line break) are joined first, as the
// compiler joins them before it forms tokens; locations stay the header's own.
// Comments and preprocessor lines are dropped, but for the includes noted;
// everything else becomes tokens.
// Of a conditional group, the branch that the compiler takes is read where
// the conditions decide it (see EvaluateCondition); where they do not, every
// branch is read and its tokens are marked.
// Punctuation is one character per token except "::", so that ">>" closing two
// template argument lists needs no splitting.
// With Files, the module's files that the header includes (the header being at
// Path) are read in include order as the compiler reads them, for their macros.
// Definitions are the build's for the module, which every condition sees.
FLexResult LexHeader(std::string_view Text);
// The text with its line splices joined, as the compiler reads it.
std::string JoinLineSplices(std::string_view Text);
// The same, into a result whose token storage is reused from call to call.
void LexHeader(std::string_view Text, FLexResult& Result, std::string_view Path = {}, FIncludedFiles* Files = nullptr,
	const FConditionMacros* Definitions = nullptr);
// The include guard of a text whose splices are joined, or empty.
std::string WholeHeaderGuard(std::string_view Text);
