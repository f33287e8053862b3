// The macros a header's conditions read, as the compiler holds them line by line: defined, undefined, pushed and popped.
#include "Condition.h"

#include "IntegerConstant.h"

#include <algorithm>
#include <string>
#include <vector>

void FConditionMacros::Define(
	std::string_view Name, std::string_view Replacement, bool bFunctionLike, bool bKnown, bool bDefault, FMacroOrigin Origin)
{
	Macros[Name] = FMacro{Replacement, true, bFunctionLike, bKnown, false, bDefault, std::move(Origin)};
}

void FConditionMacros::Undefine(std::string_view Name, bool bKnown, FMacroOrigin Origin)
{
	Macros[Name] = FMacro{{}, false, false, bKnown, false, false, std::move(Origin)};
}

void FConditionMacros::Push(std::string_view Name, bool bKnown)
{
	const FMacro* Macro = Find(Name);
	Pushed[Name].push_back({Macro ? std::optional<FMacro>(*Macro) : std::nullopt, bKnown});
}

void FConditionMacros::Pop(std::string_view Name, bool bKnown)
{
	const auto Found = Pushed.find(Name);
	// The compiler ignores a pop with nothing pushed, unless a header HeaderTool could not read pushed it.
	if (Found == Pushed.end() || Found->second.empty())
	{
		if (bBaseForgotten) Undefine(Name, false);
		return;
	}
	FSaved Saved = std::move(Found->second.back());
	Found->second.pop_back();
	if (!bKnown || !Saved.bKnown) Undefine(Name, false);
	else if (Saved.Macro) Macros[Name] = std::move(*Saved.Macro);
	// Nothing known of it when pushed: what the build or an unread header says, as then.
	else if (bBaseForgotten) Undefine(Name, false);
	else Macros.erase(Name);
}

void FConditionMacros::ForgetAll()
{
	for (auto& [Name, Macro] : Macros) Macro.bKnown = false;
	bBaseForgotten = true;
}

void FConditionMacros::DefineFromCommandLine(std::string_view Definition)
{
	const size_t Equals = Definition.find('=');
	std::string_view Name = Definition.substr(0, Equals);
	// "-DNAME" defines it as 1.
	const std::string_view Replacement = Equals == std::string_view::npos ? std::string_view("1") : Definition.substr(Equals + 1);
	const size_t Parameters = Name.find('(');
	// The build's CPP is the compiler's alone: HeaderTool reads its own side with CPP 0.
	if (Name.substr(0, Parameters) == "CPP") return;
	Define(Name.substr(0, Parameters), Replacement, Parameters != std::string_view::npos, true);
	Macros[Name.substr(0, Parameters)].bByBuild = true;
}

void FConditionMacros::UndefineFromCommandLine(std::string_view Name)
{
	if (Name != "CPP") Undefine(Name, true);
}

const FConditionMacros::FMacro* FConditionMacros::Find(std::string_view Name) const
{
	if (!Macros.empty())
	{
		const auto Found = Macros.find(Name);
		if (Found != Macros.end()) return &Found->second;
	}
	return Base && !bBaseForgotten ? Base->Find(Name) : nullptr;
}

namespace
{
	bool IsWordChar(char Char)
	{
		return (Char >= 'a' && Char <= 'z') || (Char >= 'A' && Char <= 'Z') || (Char >= '0' && Char <= '9') || Char == '_' || Char == '\'';
	}

	// "and", "or", "not" and the other words that spell an operator.
	std::string_view OperatorSpelledAs(std::string_view Word)
	{
		static constexpr std::pair<std::string_view, std::string_view> Words[] = {{"and", "&&"}, {"or", "||"}, {"not", "!"},
			{"bitand", "&"}, {"bitor", "|"}, {"xor", "^"}, {"compl", "~"}, {"not_eq", "!="}};
		for (const auto& [Spelling, Operator] : Words)
		{
			if (Word == Spelling) return Operator;
		}
		return Word;
	}

	// Words, numbers and operators of the condition; comments and line splices dropped.
	void AppendConditionTokens(std::string_view Text, std::vector<std::string_view>& Tokens)
	{
		static constexpr std::string_view Pairs[] = {"||", "&&", "==", "!=", "<=", ">=", "<<", ">>"};
		for (size_t Pos = 0; Pos < Text.size();)
		{
			const char Char = Text[Pos];
			if (Char == '/' && Text.substr(Pos, 2) == "//") { break; }
			if (Char == '/' && Text.substr(Pos, 2) == "/*")
			{
				const size_t Close = Text.find("*/", Pos + 2);
				Pos = Close == std::string_view::npos ? Text.size() : Close + 2;
			}
			else if (Char == ' ' || Char == '\t' || Char == '\r' || Char == '\n' || Char == '\\' || Char == '\f' || Char == '\v') { ++Pos; }
			else if (IsWordChar(Char))
			{
				const size_t Start = Pos;
				while (Pos < Text.size() && IsWordChar(Text[Pos])) { ++Pos; }
				Tokens.push_back(OperatorSpelledAs(Text.substr(Start, Pos - Start)));
			}
			else
			{
				size_t Length = 1;
				for (std::string_view Pair : Pairs)
				{
					if (Text.substr(Pos, 2) == Pair) Length = 2;
				}
				Tokens.push_back(Text.substr(Pos, Length));
				Pos += Length;
			}
		}
	}

	// A value as the preprocessor holds it: a 64-bit integer, signed unless an
	// operand made it unsigned; unknown when it depends on what HeaderTool cannot know.
	struct FValue
	{
		uint64_t Bits = 0;
		bool bUnsigned = false;
		bool bKnown = false;

		static FValue Known(uint64_t Bits, bool bUnsigned = false) { return {Bits, bUnsigned, true}; }
		static FValue Truth(bool bTrue) { return Known(bTrue ? 1 : 0); }
		int64_t Signed() const { return static_cast<int64_t>(Bits); }
	};

	class FConditionEvaluator
	{
	public:
		FConditionEvaluator(std::string_view Text, bool bInCpp, const FConditionMacros* InMacros) : bCpp(bInCpp), Macros(InMacros)
		{
			AppendConditionTokens(Text, Tokens);
		}

		ECondition Evaluate(FUnknown* OutUnknown)
		{
			const FValue Value = ParseConditional(true);
			if (bMalformed || Pos != Tokens.size() || !Value.bKnown)
			{
				if (OutUnknown)
				{
					const bool bUnreadable = Form == EUnknownForm::None && (bMalformed || Pos != Tokens.size() || FirstUnknown.empty());
					*OutUnknown = bUnreadable ? FUnknown{{}, EUnknownForm::Unreadable} : FUnknown{FirstUnknown, Form};
				}
				return ECondition::Unknown;
			}
			return Value.Bits != 0 ? ECondition::True : ECondition::False;
		}

	private:
		static constexpr size_t MaxDepth = 256;
		static constexpr size_t MaxExpansions = 256;
		std::vector<std::string_view> Tokens;
		bool bCpp;
		const FConditionMacros* Macros;
		size_t Pos = 0;
		size_t Depth = 0;
		size_t Expansions = 0;
		bool bMalformed = false;
		// The first macro whose value HeaderTool cannot know, or the first form it does not evaluate.
		std::string_view FirstUnknown;
		EUnknownForm Form = EUnknownForm::None;
		// The macros being expanded, each with where its replacement's tokens end: none is expanded again inside its own.
		std::vector<std::pair<std::string_view, size_t>> Expanding;

		FValue Unknown(std::string_view Name, EUnknownForm Kind = EUnknownForm::None)
		{
			if (FirstUnknown.empty() && Form == EUnknownForm::None)
			{
				FirstUnknown = Name;
				Form = Kind;
			}
			return {};
		}

		bool Peek(std::string_view Token) const { return Pos < Tokens.size() && Tokens[Pos] == Token; }
		bool Try(std::string_view Token)
		{
			if (!Peek(Token)) return false;
			++Pos;
			return true;
		}

		// What the compiler refuses in an operand it evaluates.
		FValue Refused(bool bEvaluated)
		{
			bMalformed |= bEvaluated;
			return {};
		}

		// An operand that the other side decides is read, not evaluated: it may divide by zero.
		FValue ParseConditional(bool bEvaluated)
		{
			const FValue Condition = ParseOr(bEvaluated);
			if (!Try("?")) return Condition;
			const bool bDecided = Condition.bKnown;
			const FValue IfTrue = ParseConditional(bEvaluated && (!bDecided || Condition.Bits != 0));
			bMalformed |= !Try(":");
			const FValue IfFalse = ParseConditional(bEvaluated && (!bDecided || Condition.Bits == 0));
			const bool bUnsigned = IfTrue.bUnsigned || IfFalse.bUnsigned;
			if (bDecided)
			{
				const FValue Chosen = Condition.Bits != 0 ? IfTrue : IfFalse;
				return {Chosen.Bits, bUnsigned, Chosen.bKnown};
			}
			const bool bSame = IfTrue.bKnown && IfFalse.bKnown && IfTrue.Bits == IfFalse.Bits;
			return {IfTrue.Bits, bUnsigned, bSame};
		}

		// Either side decides an "||" that is true and an "&&" that is false.
		FValue ParseOr(bool bEvaluated)
		{
			FValue Value = ParseAnd(bEvaluated);
			while (Try("||"))
			{
				const bool bDecided = Value.bKnown && Value.Bits != 0;
				const FValue Right = ParseAnd(bEvaluated && !bDecided);
				if (bDecided || (Right.bKnown && Right.Bits != 0)) Value = FValue::Truth(true);
				else if (Value.bKnown && Right.bKnown) Value = FValue::Truth(false);
				else Value = {};
			}
			return Value;
		}

		FValue ParseAnd(bool bEvaluated)
		{
			FValue Value = ParseBinary(0, bEvaluated);
			while (Try("&&"))
			{
				const bool bDecided = Value.bKnown && Value.Bits == 0;
				const FValue Right = ParseBinary(0, bEvaluated && !bDecided);
				if (bDecided || (Right.bKnown && Right.Bits == 0)) Value = FValue::Truth(false);
				else if (Value.bKnown && Right.bKnown) Value = FValue::Truth(true);
				else Value = {};
			}
			return Value;
		}

		// The binary operators below "&&", loosest first.
		static constexpr std::string_view Levels[][4] = {
			{"|"}, {"^"}, {"&"}, {"==", "!="}, {"<", ">", "<=", ">="}, {"<<", ">>"}, {"+", "-"}, {"*", "/", "%"}};
		static constexpr size_t LevelCount = sizeof(Levels) / sizeof(Levels[0]);

		FValue ParseBinary(size_t Level, bool bEvaluated)
		{
			if (Level == LevelCount) return ParseUnary(bEvaluated);
			FValue Value = ParseBinary(Level + 1, bEvaluated);
			for (;;)
			{
				std::string_view Operator;
				for (std::string_view Each : Levels[Level])
				{
					if (!Each.empty() && Peek(Each)) Operator = Each;
				}
				if (Operator.empty()) return Value;
				++Pos;
				const FValue Right = ParseBinary(Level + 1, bEvaluated);
				Value = Apply(Operator, Value, Right, bEvaluated);
			}
		}

		FValue Apply(std::string_view Operator, FValue Left, FValue Right, bool bEvaluated)
		{
			if (!Left.bKnown || !Right.bKnown) return {};
			const bool bShift = Operator == "<<" || Operator == ">>";
			// A shift keeps its left operand's type; the others convert both as the preprocessor does.
			const bool bUnsigned = bShift ? Left.bUnsigned : Left.bUnsigned || Right.bUnsigned;
			const uint64_t A = Left.Bits, B = Right.Bits;
			const int64_t SA = Left.Signed(), SB = Right.Signed();
			if (Operator == "==" || Operator == "!=") return FValue::Truth((A == B) == (Operator == "=="));
			if (Operator == "<") return FValue::Truth(bUnsigned ? A < B : SA < SB);
			if (Operator == ">") return FValue::Truth(bUnsigned ? A > B : SA > SB);
			if (Operator == "<=") return FValue::Truth(bUnsigned ? A <= B : SA <= SB);
			if (Operator == ">=") return FValue::Truth(bUnsigned ? A >= B : SA >= SB);
			if (Operator == "|") return FValue::Known(A | B, bUnsigned);
			if (Operator == "^") return FValue::Known(A ^ B, bUnsigned);
			if (Operator == "&") return FValue::Known(A & B, bUnsigned);
			if (bShift)
			{
				// As the compiler's preprocessor shifts: a negative count shifts the other way.
				const bool bNegativeCount = !Right.bUnsigned && SB < 0;
				const bool bLeft = (Operator == "<<") != bNegativeCount;
				return FValue::Known(Shift(A, bUnsigned, bNegativeCount ? 0 - B : B, bLeft), bUnsigned);
			}
			// Overflow wraps, as in the compiler's preprocessor (which warns of it).
			if (Operator == "+") return FValue::Known(A + B, bUnsigned);
			if (Operator == "-") return FValue::Known(A - B, bUnsigned);
			if (Operator == "*") return FValue::Known(A * B, bUnsigned);
			// "/" and "%"
			if (B == 0) return Refused(bEvaluated);
			if (bUnsigned) return FValue::Known(Operator == "/" ? A / B : A % B, true);
			if (SA == INT64_MIN && SB == -1) return FValue::Known(Operator == "/" ? A : 0);
			return FValue::Known(static_cast<uint64_t>(Operator == "/" ? SA / SB : SA % SB));
		}

		// A count past the width leaves nothing, or the sign of a negative signed value shifted right.
		static uint64_t Shift(uint64_t Bits, bool bUnsigned, uint64_t Count, bool bLeft)
		{
			const bool bNegative = !bUnsigned && static_cast<int64_t>(Bits) < 0;
			if (Count >= 64) return bLeft || !bNegative ? 0 : ~uint64_t(0);
			if (bLeft) return Bits << Count;
			return bNegative ? static_cast<uint64_t>(static_cast<int64_t>(Bits) >> Count) : Bits >> Count;
		}

		FValue ParseUnary(bool bEvaluated)
		{
			if (Pos >= Tokens.size() || Depth == MaxDepth)
			{
				bMalformed = true;
				return {};
			}
			++Depth;
			FValue Value;
			if (Try("!"))
			{
				const FValue Operand = ParseUnary(bEvaluated);
				Value = Operand.bKnown ? FValue::Truth(Operand.Bits == 0) : FValue{};
			}
			else if (Try("~"))
			{
				const FValue Operand = ParseUnary(bEvaluated);
				Value = {~Operand.Bits, Operand.bUnsigned, Operand.bKnown};
			}
			else if (Try("-"))
			{
				const FValue Operand = ParseUnary(bEvaluated);
				Value = {0 - Operand.Bits, Operand.bUnsigned, Operand.bKnown};
			}
			else if (Try("+")) { Value = ParseUnary(bEvaluated); }
			else if (Try("("))
			{
				Value = ParseConditional(bEvaluated);
				bMalformed |= !Try(")");
			}
			else { Value = ParsePrimary(Tokens[Pos++], bEvaluated); }
			--Depth;
			return Value;
		}

		FValue ParsePrimary(std::string_view Token, bool bEvaluated)
		{
			if (Token == "true" || Token == "false") { return FValue::Truth(Token == "true"); }
			if (Token == "CPP" && !HeaderSaysOfCpp()) { return FValue::Truth(bCpp); }
			if (Token == "defined") { return ParseDefined(); }
			if (Token[0] >= '0' && Token[0] <= '9')
			{
				std::string Reason;
				const std::optional<FIntegerConstant> Value = ParseIntegerLiteral(Token, Reason);
				if (!Value) return Refused(true);
				// The preprocessor holds every literal in 64 bits: signed unless a suffix or its size says unsigned.
				const bool bUnsigned = Token.find_first_of("uU") != std::string_view::npos || Value->Bits > uint64_t(INT64_MAX);
				return FValue::Known(Value->Bits, bUnsigned);
			}
			if (Token[0] == '\'')
			{
				Unknown({}, EUnknownForm::CharacterLiteral);
				return Refused(true);
			}
			if (!IsWordChar(Token[0])) { return Refused(true); }
			// A name inside its own expansion is not expanded again: an identifier, which reads 0.
			while (!Expanding.empty() && Expanding.back().second < Pos) { Expanding.pop_back(); }
			const bool bInOwnExpansion =
				std::any_of(Expanding.begin(), Expanding.end(), [Token](const auto& Each) { return Each.first == Token; });
			const FConditionMacros::FMacro* Macro = Macros && !bInOwnExpansion ? Macros->Find(Token) : nullptr;
			if (bInOwnExpansion || (Macro && Macro->bKnown && !Macro->bDefined)) return FValue::Known(0);
			if (Macro && Macro->bKnown && !Macro->bFunctionLike && Expansions < MaxExpansions)
			{
				++Expansions;
				std::vector<std::string_view> Replacement;
				AppendConditionTokens(Macro->Replacement, Replacement);
				if (Replacement.empty()) return Refused(true);
				Tokens.insert(Tokens.begin() + static_cast<std::ptrdiff_t>(Pos), Replacement.begin(), Replacement.end());
				for (auto& [Name, End] : Expanding) End += Replacement.size();
				Expanding.emplace_back(Token, Pos + Replacement.size());
				return ParseUnary(bEvaluated);
			}
			// A macro defined elsewhere, or one that takes arguments: its value is the compiler's to know.
			if (Macro && Macro->bKnown && Macro->bFunctionLike)
			{
				if (Peek("(")) SkipGroup();
				return Unknown(Token, EUnknownForm::MacroWithArguments);
			}
			if (Peek("(")) SkipGroup();
			return Unknown(Token);
		}

		// CPP is the build's until a header defines or undefines it.
		bool HeaderSaysOfCpp() const { return Macros && Macros->Find("CPP"); }

		// "defined X" or "defined(X)": CPP, which the build defines for the
		// compiler alone, and what the header's own lines say.
		FValue ParseDefined()
		{
			const bool bParenthesized = Try("(");
			if (Pos >= Tokens.size()) return Refused(true);
			const std::string_view Name = Tokens[Pos++];
			bMalformed |= bParenthesized && !Try(")");
			if (Name == "CPP" && !HeaderSaysOfCpp()) return FValue::Truth(bCpp);
			const FConditionMacros::FMacro* Macro = Macros ? Macros->Find(Name) : nullptr;
			return Macro && Macro->bKnown ? FValue::Truth(Macro->bDefined) : Unknown(Name);
		}

		void SkipGroup()
		{
			size_t Open = 0;
			do {
				Open += Peek("(");
				Open -= Peek(")");
				++Pos;
			} while (Open > 0 && Pos < Tokens.size());
			bMalformed |= Open > 0;
		}
	};
} // namespace

ECondition EvaluateCondition(std::string_view Text, bool bCpp, const FConditionMacros* Macros, FUnknown* OutUnknown)
{
	return FConditionEvaluator(Text, bCpp, Macros).Evaluate(OutUnknown);
}
