#include "HeaderParser.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace
{
std::optional<int64_t> ParseIntegerLiteral(std::string_view Text)
{
	std::string Digits;
	for (char Char : Text)
	{
		if (Char != '\'')
		{
			Digits += Char;
		}
	}
	while (!Digits.empty() && (Digits.back() == 'u' || Digits.back() == 'U' || Digits.back() == 'l' || Digits.back() == 'L'))
	{
		Digits.pop_back();
	}
	unsigned Base = 10;
	size_t Index = 0;
	if (Digits.size() > 2 && Digits[0] == '0' && (Digits[1] == 'x' || Digits[1] == 'X'))
	{
		Base = 16;
		Index = 2;
	}
	else if (Digits.size() > 2 && Digits[0] == '0' && (Digits[1] == 'b' || Digits[1] == 'B'))
	{
		Base = 2;
		Index = 2;
	}
	else if (Digits.size() > 1 && Digits[0] == '0')
	{
		Base = 8;
		Index = 1;
	}
	if (Index >= Digits.size())
	{
		return std::nullopt;
	}
	uint64_t Value = 0;
	for (; Index < Digits.size(); ++Index)
	{
		const char Char = Digits[Index];
		unsigned Digit = 99;
		if (Char >= '0' && Char <= '9')
		{
			Digit = unsigned(Char - '0');
		}
		else if (Char >= 'a' && Char <= 'f')
		{
			Digit = unsigned(Char - 'a' + 10);
		}
		else if (Char >= 'A' && Char <= 'F')
		{
			Digit = unsigned(Char - 'A' + 10);
		}
		if (Digit >= Base || Value > (~uint64_t(0) - Digit) / Base)
		{
			return std::nullopt;
		}
		Value = Value * Base + Digit;
	}
	return static_cast<int64_t>(Value);
}

// Enumerator values: integer literals, earlier enumerators of the same enum,
// and the operators that flag enums use: | & << >> + - ~ and parentheses.
class FEnumValueEvaluator
{
public:
	static constexpr size_t MaxDepth = 256;

	FEnumValueEvaluator(const std::vector<FToken>& InTokens, size_t First, size_t InEnd, const FEnumDecl& InEnum)
		: Tokens(InTokens), Pos(First), End(InEnd), Enum(InEnum)
	{
	}

	std::optional<int64_t> Evaluate()
	{
		const std::optional<int64_t> Value = ParseOr();
		return Pos == End ? Value : std::nullopt;
	}

	// Where the expression nested too deeply to follow, if it did.
	std::optional<FSourceLocation> TooDeepAt() const { return TooDeep; }

private:
	const std::vector<FToken>& Tokens;
	size_t Pos;
	size_t End;
	const FEnumDecl& Enum;
	size_t Depth = 0;
	std::optional<FSourceLocation> TooDeep;

	bool IsPunct(char Char, size_t Ahead = 0) const { return Pos + Ahead < End && Tokens[Pos + Ahead].IsPunct(Char); }

	std::optional<int64_t> ParseOr()
	{
		std::optional<int64_t> Value = ParseAnd();
		while (Value && IsPunct('|'))
		{
			++Pos;
			const std::optional<int64_t> Right = ParseAnd();
			Value = Right ? std::optional(*Value | *Right) : std::nullopt;
		}
		return Value;
	}

	std::optional<int64_t> ParseAnd()
	{
		std::optional<int64_t> Value = ParseShift();
		while (Value && IsPunct('&'))
		{
			++Pos;
			const std::optional<int64_t> Right = ParseShift();
			Value = Right ? std::optional(*Value & *Right) : std::nullopt;
		}
		return Value;
	}

	std::optional<int64_t> ParseShift()
	{
		std::optional<int64_t> Value = ParseAdditive();
		while (Value && ((IsPunct('<') && IsPunct('<', 1)) || (IsPunct('>') && IsPunct('>', 1))))
		{
			const bool bLeft = IsPunct('<');
			Pos += 2;
			const std::optional<int64_t> Amount = ParseAdditive();
			if (!Amount || *Amount < 0 || *Amount > 63)
			{
				return std::nullopt;
			}
			const uint64_t Bits = static_cast<uint64_t>(*Value);
			Value = bLeft ? static_cast<int64_t>(Bits << *Amount) : (*Value >> *Amount);
		}
		return Value;
	}

	std::optional<int64_t> ParseAdditive()
	{
		std::optional<int64_t> Value = ParseUnary();
		while (Value && (IsPunct('+') || IsPunct('-')))
		{
			const bool bAdd = IsPunct('+');
			++Pos;
			const std::optional<int64_t> Right = ParseUnary();
			if (!Right)
			{
				return std::nullopt;
			}
			const uint64_t Left = static_cast<uint64_t>(*Value);
			Value = static_cast<int64_t>(bAdd ? Left + static_cast<uint64_t>(*Right) : Left - static_cast<uint64_t>(*Right));
		}
		return Value;
	}

	std::optional<int64_t> ParseUnary()
	{
		if (Pos >= End)
		{
			return std::nullopt;
		}
		const bool bNests = IsPunct('-') || IsPunct('~') || IsPunct('+') || IsPunct('(');
		if (bNests && Depth == MaxDepth)
		{
			TooDeep = Tokens[Pos].Location();
			return std::nullopt;
		}
		Depth += bNests;
		const std::optional<int64_t> Value = ParseOperand();
		Depth -= bNests;
		return Value;
	}

	std::optional<int64_t> ParseOperand()
	{
		if (IsPunct('-') || IsPunct('~') || IsPunct('+'))
		{
			const char Operator = Tokens[Pos++].Text[0];
			const std::optional<int64_t> Operand = ParseUnary();
			if (!Operand)
			{
				return std::nullopt;
			}
			const uint64_t Bits = static_cast<uint64_t>(*Operand);
			return Operator == '-' ? static_cast<int64_t>(0 - Bits) : Operator == '~' ? static_cast<int64_t>(~Bits) : *Operand;
		}
		if (IsPunct('('))
		{
			++Pos;
			const std::optional<int64_t> Value = ParseOr();
			if (!Value || !IsPunct(')'))
			{
				return std::nullopt;
			}
			++Pos;
			return Value;
		}
		const FToken& Token = Tokens[Pos++];
		if (Token.Kind == ETokenKind::Number)
		{
			return ParseIntegerLiteral(Token.Text);
		}
		if (!Token.IsIdentifier())
		{
			return std::nullopt;
		}
		// "B", "EFoo::B" or "Type::B": only the last name matters within one enum.
		std::string_view Name = Token.Text;
		while (Pos + 1 < End && Tokens[Pos].IsPunct("::") && Tokens[Pos + 1].IsIdentifier())
		{
			Name = Tokens[Pos + 1].Text;
			Pos += 2;
		}
		for (const FEnumerator& Enumerator : Enum.Enumerators)
		{
			if (Enumerator.Name == Name)
			{
				return Enumerator.Value;
			}
		}
		return std::nullopt;
	}
};
} // namespace

void FHeaderParser::ParseEnum(const FToken& Macro)
{
	auto Enum = NewDecl<FEnumDecl>(Macro);
	try
	{
		ParseSpecifiers(Macro, Enum->Specifiers, Enum->Metadata);
		if (TryWord("namespace"))
		{
			Enum->Form = EEnumForm::Namespaced;
			Enum->Name = ExpectIdentifier("a namespace name").Text;
			if (!Peek().IsPunct('{'))
			{
				Fail(Peek().Location(), "expected '{' after namespace '" + Enum->Name + "'");
			}
			const size_t Close = FindClosing(Pos);
			if (Close == NotFound)
			{
				Fail(Macro.Location(), "unterminated namespace '" + Enum->Name + "'", true);
			}
			{
				FLimitScope Scope(*this, Close);
				++Pos;
				if (!TryWord("enum"))
				{
					Fail(Peek().Location(), "expected 'enum' inside namespace '" + Enum->Name + "'");
				}
				Enum->InnerName = ExpectIdentifier("an enum name").Text;
				ParseEnumBase(*Enum);
				ParseEnumBody(*Enum);
				ExpectPunct(';', "after the enum in namespace '" + Enum->Name + "'");
			}
			Pos = Close + 1;
			TryPunct(';');
		}
		else
		{
			if (!TryWord("enum"))
			{
				Fail(Peek().Location(), "expected 'enum' or 'namespace' after UENUM(...), found " + Describe(Peek()));
			}
			Enum->Form = TryWord("class") || TryWord("struct") ? EEnumForm::EnumClass : EEnumForm::Regular;
			Enum->Name = ExpectIdentifier("an enum name").Text;
			ParseEnumBase(*Enum);
			ParseEnumBody(*Enum);
			ExpectPunct(';', "after enum '" + Enum->Name + "'");
		}
	}
	catch (const FParseAbort& Abort)
	{
		if (Abort.bFatal)
		{
			throw;
		}
		SkipToEndOfDeclaration();
		return;
	}
	Header.Types.push_back(std::move(Enum));
}

// ": uint8" and the like: only the integer types the registry can hold.
void FHeaderParser::ParseEnumBase(FEnumDecl& Enum)
{
	if (!TryPunct(':'))
	{
		return;
	}
	static constexpr std::string_view Supported[] = {"uint8", "int8", "uint16", "int16", "uint32", "int32", "uint64", "int64", "int"};
	const FTypeExpr Base = ParseType();
	Enum.Underlying = Base.ToString();
	if (std::find(std::begin(Supported), std::end(Supported), Enum.Underlying) == std::end(Supported))
	{
		Fail(Base.NameLocation, "unsupported underlying type '" + Enum.Underlying + "' of enum '" + Enum.Name +
									"': use uint8, int8, uint16, int16, uint32, int32, uint64, int64 or int");
	}
}

void FHeaderParser::ParseEnumBody(FEnumDecl& Enum)
{
	const std::string& Name = Enum.Name;
	if (!Peek().IsPunct('{'))
	{
		Fail(Peek().Location(), "expected '{' after the head of enum '" + Name + "', found " + Describe(Peek()));
	}
	const size_t Close = FindClosing(Pos);
	if (Close == NotFound)
	{
		Fail(Enum.Location, "unterminated enum '" + Name + "': missing '}'", true);
	}
	{
		FLimitScope Scope(*this, Close);
		++Pos;
		// Values are held as int64; a uint64 enum's large ones as their bit patterns.
		const int64_t Largest = Enum.Underlying == "uint64" ? -1 : std::numeric_limits<int64_t>::max();
		std::optional<int64_t> NextValue = 0; // none after the largest value
		while (!AtEnd())
		{
			const FToken& NameToken = ExpectIdentifier("an enumerator name");
			FEnumerator Enumerator;
			Enumerator.Name = NameToken.Text;
			Enumerator.Location = NameToken.Location();
			if (!Peek().IsPunct('=') && !NextValue)
			{
				Fail(NameToken.Location(), "enumerator '" + Enumerator.Name + "' would follow the largest value of '" +
														   (Enum.Underlying == "uint64" ? "uint64" : "int64") + "'");
			}
			Enumerator.Value = NextValue.value_or(0);
			if (TryPunct('='))
			{
				const size_t Start = Pos;
				while (!AtEnd() && !Peek().IsPunct(',') && !Peek().IsWord("UMETA"))
				{
					if (Peek().IsPunct('(') || Peek().IsPunct('{') || Peek().IsPunct('['))
					{
						SkipGroup();
					}
					else
					{
						++Pos;
					}
				}
				if (Start == Pos)
				{
					Fail(Peek().Location(), "expected a value for enumerator '" + Enumerator.Name + "'");
				}
				FEnumValueEvaluator Evaluator(Tokens, Start, Pos, Enum);
				const std::optional<int64_t> Value = Evaluator.Evaluate();
				if (const std::optional<FSourceLocation> TooDeep = Evaluator.TooDeepAt())
				{
					Fail(*TooDeep, "the value of enumerator '" + Enumerator.Name + "' nests deeper than " +
									   std::to_string(FEnumValueEvaluator::MaxDepth) + " levels");
				}
				if (!Value)
				{
					Fail(Tokens[Start].Location(),
						 "cannot evaluate the value '" + std::string(SourceText(Start, Pos)) + "' of enumerator '" +
							 Enumerator.Name + "'");
				}
				Enumerator.Value = *Value;
			}
			NextValue = Enumerator.Value == Largest ? std::nullopt
													: std::optional(static_cast<int64_t>(static_cast<uint64_t>(Enumerator.Value) + 1));
			if (Peek().IsWord("UMETA"))
			{
				++Pos;
				if (!Peek().IsPunct('('))
				{
					Fail(Peek().Location(), "expected '(' after UMETA");
				}
				ParseMetadataGroup(Enumerator.Metadata);
			}
			Enum.Enumerators.push_back(std::move(Enumerator));
			if (!TryPunct(','))
			{
				break;
			}
		}
		if (!AtEnd())
		{
			Fail(Peek().Location(), "unexpected " + Describe(Peek()) + " in enum '" + Name + "'");
		}
	}
	Pos = Close + 1;
}
