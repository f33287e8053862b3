#include "Condition.h"

#include "IntegerConstant.h"

#include <string>
#include <vector>

namespace
{
	bool IsWordChar(char Char)
	{
		return (Char >= 'a' && Char <= 'z') || (Char >= 'A' && Char <= 'Z') || (Char >= '0' && Char <= '9') || Char == '_' || Char == '\'';
	}

	// Words, numbers and operators of the condition; comments and line splices dropped.
	std::vector<std::string_view> ConditionTokens(std::string_view Text)
	{
		std::vector<std::string_view> Tokens;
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
				Tokens.push_back(Text.substr(Start, Pos - Start));
			}
			else
			{
				const bool bDouble = (Char == '&' || Char == '|') && Pos + 1 < Text.size() && Text[Pos + 1] == Char;
				Tokens.push_back(Text.substr(Pos, bDouble ? 2 : 1));
				Pos += bDouble ? 2 : 1;
			}
		}
		return Tokens;
	}

	class FConditionEvaluator
	{
	public:
		FConditionEvaluator(std::vector<std::string_view> InTokens, bool bInCpp) : Tokens(std::move(InTokens)), bCpp(bInCpp) {}

		ECondition Evaluate()
		{
			const ECondition Value = ParseOr();
			return bMalformed || Pos != Tokens.size() ? ECondition::Unknown : Value;
		}

	private:
		static constexpr size_t MaxDepth = 256;
		std::vector<std::string_view> Tokens;
		bool bCpp;
		size_t Pos = 0;
		size_t Depth = 0;
		bool bMalformed = false;

		bool Try(std::string_view Token)
		{
			if (Pos < Tokens.size() && Tokens[Pos] == Token)
			{
				++Pos;
				return true;
			}
			return false;
		}

		// Either side decides an "||" that is true and an "&&" that is false.
		ECondition ParseOr()
		{
			ECondition Value = ParseAnd();
			while (Try("||"))
			{
				const ECondition Right = ParseAnd();
				Value = Value == ECondition::True || Right == ECondition::True ? ECondition::True
					: Value == ECondition::False && Right == ECondition::False ? ECondition::False
																			   : ECondition::Unknown;
			}
			return Value;
		}

		ECondition ParseAnd()
		{
			ECondition Value = ParseUnary();
			while (Try("&&"))
			{
				const ECondition Right = ParseUnary();
				Value = Value == ECondition::False || Right == ECondition::False ? ECondition::False
					: Value == ECondition::True && Right == ECondition::True     ? ECondition::True
																				 : ECondition::Unknown;
			}
			return Value;
		}

		ECondition ParseUnary()
		{
			if (Pos >= Tokens.size() || Depth == MaxDepth)
			{
				bMalformed = true;
				return ECondition::Unknown;
			}
			++Depth;
			ECondition Value = ECondition::Unknown;
			if (Try("!"))
			{
				const ECondition Operand = ParseUnary();
				Value = Operand == ECondition::Unknown ? Operand : Operand == ECondition::True ? ECondition::False : ECondition::True;
			}
			else if (Try("("))
			{
				Value = ParseOr();
				bMalformed |= !Try(")");
			}
			else { Value = ParsePrimary(Tokens[Pos++]); }
			--Depth;
			return Value;
		}

		ECondition ParsePrimary(std::string_view Token)
		{
			if (Token == "true" || Token == "false") { return Token == "true" ? ECondition::True : ECondition::False; }
			if (Token == "CPP") { return bCpp ? ECondition::True : ECondition::False; }
			if (Token == "defined")
			{
				// "defined X" or "defined(X)": no macro is known to be defined or
				// not but CPP, which the build defines for the compiler alone.
				const bool bParenthesized = Try("(");
				const bool bCppMacro = Pos < Tokens.size() && Tokens[Pos] == "CPP";
				bMalformed |= Pos >= Tokens.size();
				++Pos;
				bMalformed |= bParenthesized && !Try(")");
				return bCppMacro ? (bCpp ? ECondition::True : ECondition::False) : ECondition::Unknown;
			}
			if (Token[0] >= '0' && Token[0] <= '9')
			{
				std::string Reason;
				const std::optional<FIntegerConstant> Value = ParseIntegerLiteral(Token, Reason);
				return !Value ? ECondition::Unknown : Value->Bits != 0 ? ECondition::True : ECondition::False;
			}
			return ECondition::Unknown;
		}
	};
} // namespace

ECondition EvaluateCondition(std::string_view Text, bool bCpp)
{
	return FConditionEvaluator(ConditionTokens(Text), bCpp).Evaluate();
}
