/*
 * Evaluates integer constant expressions over a range of tokens, using C++'s rules for literal
 * types, promotion, conversion and overflow. EvaluateConstant builds a recursive-descent evaluator
 * in which each precedence level parses its operands through the next tighter one, down to
 * literals, casts and names resolved by the caller's lookup. Values travel upwards as 64 bits plus
 * a type, with the bits kept extended from the type's width so that 64-bit arithmetic and
 * comparisons give the right answer for narrower types. A failure records its location and reason
 * in the caller's error object and travels up as an empty optional, which stops the parsing.
 */
#include "IntegerConstant.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace
{
	struct FIntegerTypeInfo
	{
		const char* Name;
		uint8_t Width;
		bool bSigned;
	};

	// The order must match the values of EIntegerType: Info indexes this table by enumerator, and
	// IntegerTypeNamed casts a found index back to the enum. The names are both accepted as input
	// and printed in errors.
	constexpr FIntegerTypeInfo TypeInfos[] = {
		{"int8", 8, true},
		{"uint8", 8, false},
		{"int16", 16, true},
		{"uint16", 16, false},
		{"int32", 32, true},
		{"uint32", 32, false},
		{"int64", 64, true},
		{"uint64", 64, false},
	};

	const FIntegerTypeInfo& Info(EIntegerType Type)
	{
		return TypeInfos[static_cast<size_t>(Type)];
	}
	uint8_t Width(EIntegerType Type)
	{
		return Info(Type).Width;
	}
	bool IsSigned(EIntegerType Type)
	{
		return Info(Type).bSigned;
	}

	// The sign bit does not count towards the maximum: int8 has 7 value bits, so (1 << 7) - 1 =
	// 127. For uint64 all 64 bits count, and shifting by 64 would be undefined, hence the separate
	// case.
	uint64_t MaxOf(EIntegerType Type)
	{
		const uint8_t Bits = Width(Type) - (IsSigned(Type) ? 1 : 0);
		return Bits == 64 ? ~uint64_t(0) : (uint64_t(1) << Bits) - 1;
	}

	// Negates the maximum before subtracting 1 so that no intermediate value leaves int64_t: for
	// int8, -127 - 1 = -128. Unsigned types give 0.
	int64_t MinOf(EIntegerType Type)
	{
		return IsSigned(Type) ? -static_cast<int64_t>(MaxOf(Type)) - 1 : 0;
	}

	// Truncates to the type's width and extends by its signedness, as a conversion does.
	uint64_t Normalized(uint64_t Bits, EIntegerType Type)
	{
		const uint8_t TypeWidth = Width(Type);
		if (TypeWidth == 64) { return Bits; }
		// 300 as uint8 keeps the low byte, 0x2C = 44. 200 as int8 is 0xC8 with its top bit set, so
		// the upper 56 bits are filled with ones and the result reads as -56. IsNegative and
		// FitsIn rely on this form.
		const uint64_t Mask = (uint64_t(1) << TypeWidth) - 1;
		Bits &= Mask;
		if (IsSigned(Type) && (Bits >> (TypeWidth - 1)) != 0) { Bits |= ~Mask; }
		return Bits;
	}

	// Operands narrower than int take part in arithmetic as int.
	EIntegerType Promoted(EIntegerType Type)
	{
		return Width(Type) < 32 ? EIntegerType::Int32 : Type;
	}

	// The usual arithmetic conversions of two promoted types.
	EIntegerType Common(EIntegerType A, EIntegerType B)
	{
		// With equal signedness the wider type wins. With mixed signedness the unsigned type wins
		// unless the signed one is strictly wider: int32 with uint32 gives uint32, while int64
		// with uint32 gives int64. Both arguments are at least 32 bits wide, as Promoted ensures.
		if (IsSigned(A) == IsSigned(B)) { return Width(A) >= Width(B) ? A : B; }
		const EIntegerType Unsigned = IsSigned(A) ? B : A;
		const EIntegerType Signed = IsSigned(A) ? A : B;
		return Width(Unsigned) >= Width(Signed) ? Unsigned : Signed;
	}

	bool IsBuiltinWord(std::string_view Word)
	{
		return Word == "unsigned" || Word == "signed" || Word == "short" || Word == "long" || Word == "int" || Word == "char";
	}

	// "unsigned long long", "signed char", "short int": the words in any order.
	std::optional<EIntegerType> BuiltinType(const std::vector<std::string_view>& Words)
	{
		int Longs = 0;
		bool bUnsigned = false, bSigned = false, bShort = false, bChar = false, bInt = false;
		for (std::string_view Word : Words)
		{
			Longs += Word == "long";
			bUnsigned |= Word == "unsigned";
			bSigned |= Word == "signed";
			bShort |= Word == "short";
			bChar |= Word == "char";
			bInt |= Word == "int";
		}
		// Contradictory sets such as "unsigned signed", "short long" or "char int" name no type.
		// Whatever remains is decided by char, short and long in turn, with int as the fallback,
		// so a lone "unsigned" is uint32.
		if ((bUnsigned && bSigned) || Longs > 2 || (bChar && (bInt || bShort || Longs)) || (bShort && Longs)) { return std::nullopt; }
		if (bChar) { return bUnsigned ? EIntegerType::UInt8 : EIntegerType::Int8; }
		if (bShort) { return bUnsigned ? EIntegerType::UInt16 : EIntegerType::Int16; }
		// One "long" and two both mean 64 bits here, whatever the platform's own long is.
		if (Longs > 0) { return bUnsigned ? EIntegerType::UInt64 : EIntegerType::Int64; }
		return bUnsigned ? EIntegerType::UInt32 : EIntegerType::Int32;
	}

	// Holds a cursor, Pos, that moves through Tokens up to the exclusive End. It keeps references
	// to the tokens, lookup and error object, so these must outlive it; EvaluateConstant uses it
	// as a temporary within a single call.
	class FConstantEvaluator
	{
	public:
		FConstantEvaluator(
			const std::vector<FToken>& InTokens, size_t First, size_t InEnd, const FConstantLookup& InLookup, FConstantError& InError)
			: Tokens(InTokens), Pos(First), End(InEnd), Lookup(InLookup), Error(InError)
		{
		}

		std::optional<FIntegerConstant> Evaluate()
		{
			const size_t Start = Pos;
			std::optional<FIntegerConstant> Value = ParseOr();
			// ParseOr stops at the first token it cannot continue with, so leftovers mean a
			// malformed or unsupported expression: "1 < 2" ends here with "unexpected '<'".
			if (Value && Pos < End) { return Fail(Pos, "unexpected '" + std::string(Tokens[Pos].Text) + "'"); }
			// A scoped enumerator standing alone passes through every level unchecked, because a
			// cast might still enclose it. At the top no cast can follow, so it is rejected here.
			if (Value && !Scoped(*Value, Start)) { return std::nullopt; }
			return Value;
		}

	private:
		const std::vector<FToken>& Tokens;
		size_t Pos;
		size_t End;
		const FConstantLookup& Lookup;
		FConstantError& Error;
		size_t Depth = 0;

		bool IsPunct(char Char, size_t Ahead = 0) const { return Pos + Ahead < End && Tokens[Pos + Ahead].IsPunct(Char); }
		bool IsWord(std::string_view Word) const { return Pos < End && Tokens[Pos].IsWord(Word); }

		// Returns nullopt so that callers can report and leave in one statement. A position at or
		// past End is reported at the last token of the range, which requires End to be at least
		// 1.
		std::nullopt_t Fail(size_t At, std::string Reason)
		{
			Error.Location = At < End ? Tokens[At].Location() : Tokens[End - 1].Location();
			Error.Reason = std::move(Reason);
			return std::nullopt;
		}

		// Copies the source from the start of token First to the end of token Last - 1, including
		// the spacing between them. This works only because the tokens' Text views point into one
		// contiguous buffer.
		std::string Text(size_t First, size_t Last) const
		{
			if (First >= Last) { return {}; }
			const char* Begin = Tokens[First].Text.data();
			const std::string_view& Final = Tokens[Last - 1].Text;
			return std::string(Begin, Final.data() + Final.size());
		}

		// A scoped enumerator converts to nothing implicitly: arithmetic on one does not compile.
		bool Scoped(const FIntegerConstant& Value, size_t Start)
		{
			if (!Value.bScoped) { return true; }
			Fail(Start, "'" + Text(Start, Pos) + "' is an enumerator of a scoped enumeration: cast it to an integer type");
			return false;
		}

		using FBinary = std::optional<FIntegerConstant> (FConstantEvaluator::*)();

		// One level of left-associative operators, each a single punctuation character.
		std::optional<FIntegerConstant> ParseLevel(FBinary Operand, std::string_view Operators)
		{
			// Start stays at the leftmost operand while Value accumulates, so "10 - 4 - 3" is (10
			// - 4) - 3 = 3 and an error in a later step quotes everything from the 10 onwards.
			const size_t Start = Pos;
			std::optional<FIntegerConstant> Value = (this->*Operand)();
			while (Value && Pos < End && Tokens[Pos].Kind == ETokenKind::Punct && Tokens[Pos].Text.size() == 1 &&
				Operators.find(Tokens[Pos].Text[0]) != std::string_view::npos)
			{
				// The check waits until an operator has been seen, and runs before the cursor
				// passes it, so that the message quotes just the left operand.
				if (!Scoped(*Value, Start)) { return std::nullopt; }
				const char Operator = Tokens[Pos++].Text[0];
				const size_t RightStart = Pos;
				const std::optional<FIntegerConstant> Right = (this->*Operand)();
				if (!Right || !Scoped(*Right, RightStart)) { return std::nullopt; }
				Value = Arithmetic(Operator, *Value, *Right, Start);
			}
			return Value;
		}

		// From the loosest level to the tightest, each names the next as its operand, with
		// ParseShift between ParseAnd and ParseAdditive. In "1 | 6 & 3" the '&' is therefore taken
		// first: 6 & 3 = 2, then 1 | 2 = 3.
		std::optional<FIntegerConstant> ParseOr() { return ParseLevel(&FConstantEvaluator::ParseXor, "|"); }
		std::optional<FIntegerConstant> ParseXor() { return ParseLevel(&FConstantEvaluator::ParseAnd, "^"); }
		std::optional<FIntegerConstant> ParseAnd() { return ParseLevel(&FConstantEvaluator::ParseShift, "&"); }
		std::optional<FIntegerConstant> ParseAdditive() { return ParseLevel(&FConstantEvaluator::ParseMultiplicative, "+-"); }
		std::optional<FIntegerConstant> ParseMultiplicative() { return ParseLevel(&FConstantEvaluator::ParseUnary, "*/%"); }

		// "<<" and ">>" are two tokens each.
		std::optional<FIntegerConstant> ParseShift()
		{
			const size_t Start = Pos;
			std::optional<FIntegerConstant> Value = ParseAdditive();
			// Both characters must match before anything is consumed, so a single '<' or '>' is
			// left for the caller. Arithmetic takes one character per operator, hence 'L' and 'R'
			// for the two shifts.
			while (Value && ((IsPunct('<') && IsPunct('<', 1)) || (IsPunct('>') && IsPunct('>', 1))))
			{
				if (!Scoped(*Value, Start)) { return std::nullopt; }
				const char Operator = IsPunct('<') ? 'L' : 'R';
				Pos += 2;
				const size_t RightStart = Pos;
				const std::optional<FIntegerConstant> Right = ParseAdditive();
				if (!Right || !Scoped(*Right, RightStart)) { return std::nullopt; }
				Value = Arithmetic(Operator, *Value, *Right, Start);
			}
			return Value;
		}

		std::optional<FIntegerConstant> Overflow(size_t Start, EIntegerType Type)
		{
			return Fail(Start, "'" + Text(Start, Pos) + "' overflows '" + IntegerTypeName(Type) + "'");
		}

		// Applies one operator to two values that the caller has already checked with Scoped. Pos
		// must be just past the right operand, because the error texts quote from Start to Pos.
		std::optional<FIntegerConstant> Arithmetic(char Operator, FIntegerConstant Left, FIntegerConstant Right, size_t Start)
		{
			if (Operator == 'L' || Operator == 'R')
			{
				// A shift takes its type from the promoted left operand alone; the right one only
				// supplies the count. With an int32 on the left, counts 0 to 31 are accepted even
				// if the right operand is 64 bits wide.
				const EIntegerType Type = Promoted(Left.Type);
				Right = Right.ConvertedTo(Promoted(Right.Type));
				if (Right.IsNegative() || Right.Bits >= Width(Type))
				{
					return Fail(Start,
						"'" + Text(Start, Pos) + "' shifts by " + Right.ToString() + ", outside 0 to " + std::to_string(Width(Type) - 1) +
							" for '" + IntegerTypeName(Type) + "'");
				}
				const uint64_t Bits = Left.ConvertedTo(Type).Bits;
				// Since C++20 a signed left shift wraps and a right shift of a negative value is arithmetic.
				const uint64_t Shifted = Operator == 'L' ? Bits << Right.Bits
					: IsSigned(Type)                     ? static_cast<uint64_t>(static_cast<int64_t>(Bits) >> Right.Bits)
														 : Bits >> Right.Bits;
				// The shift is done on 64 bits, so the result must be cut back to the type: 1 <<
				// 31 as int32 sets the sign bit and becomes -2147483648.
				return FIntegerConstant{Normalized(Shifted, Type), Type};
			}
			const EIntegerType Type = Common(Promoted(Left.Type), Promoted(Right.Type));
			const uint64_t A = Left.ConvertedTo(Type).Bits;
			const uint64_t B = Right.ConvertedTo(Type).Bits;
			if ((Operator == '/' || Operator == '%') && B == 0) { return Fail(Start, "'" + Text(Start, Pos) + "' divides by zero"); }
			// Unsigned arithmetic wraps instead of failing. 0u - 1u gives 64 one bits, which
			// Normalized cuts to 4294967295 for uint32.
			if (!IsSigned(Type))
			{
				uint64_t Result = 0;
				switch (Operator)
				{
				case '+': Result = A + B; break;
				case '-': Result = A - B; break;
				case '*': Result = A * B; break;
				case '/': Result = A / B; break;
				case '%': Result = A % B; break;
				case '&': Result = A & B; break;
				case '^': Result = A ^ B; break;
				default: Result = A | B; break;
				}
				return FIntegerConstant{Normalized(Result, Type), Type};
			}
			const int64_t SignedA = static_cast<int64_t>(A);
			const int64_t SignedB = static_cast<int64_t>(B);
			int64_t Result = 0;
			bool bOverflow = false;
			switch (Operator)
			{
			case '+': bOverflow = __builtin_add_overflow(SignedA, SignedB, &Result); break;
			case '-': bOverflow = __builtin_sub_overflow(SignedA, SignedB, &Result); break;
			case '*': bOverflow = __builtin_mul_overflow(SignedA, SignedB, &Result); break;
			case '/':
			case '%':
				// The minimum divided by -1 has no representable result, and for int64 the
				// division itself would be undefined, so it is caught before dividing. The
				// remainder is treated the same way.
				bOverflow = SignedA == MinOf(Type) && SignedB == -1;
				Result = bOverflow ? 0 : Operator == '/' ? SignedA / SignedB : SignedA % SignedB;
				break;
			case '&': Result = SignedA & SignedB; break;
			case '^': Result = SignedA ^ SignedB; break;
			default: Result = SignedA | SignedB; break;
			}
			// The builtins detect overflow of int64 only. An int32 result is computed exactly in
			// 64 bits and caught by the range test: 2147483647 + 1 gives 2147483648, above the
			// maximum. A result that passes is already sign-extended and needs no Normalized.
			if (bOverflow || Result < MinOf(Type) || Result > static_cast<int64_t>(MaxOf(Type))) { return Overflow(Start, Type); }
			return FIntegerConstant{static_cast<uint64_t>(Result), Type};
		}

		// Parentheses, casts and prefix operators all recurse through this method, so counting
		// here bounds the whole recursion. It also guarantees that a token exists at Pos, which
		// ParsePrimary reads without checking.
		std::optional<FIntegerConstant> ParseUnary()
		{
			if (Pos >= End) { return Fail(End, "expected a value after '" + std::string(Tokens[End - 1].Text) + "'"); }
			if (Depth == MaxConstantDepth)
			{
				Error.bTooDeep = true;
				return Fail(Pos, "nests deeper than " + std::to_string(MaxConstantDepth) + " levels");
			}
			++Depth;
			std::optional<FIntegerConstant> Value = ParseUnaryOperand();
			--Depth;
			return Value;
		}

		std::optional<FIntegerConstant> ParseUnaryOperand()
		{
			if (!IsPunct('-') && !IsPunct('~') && !IsPunct('+')) { return ParsePrimary(); }
			const size_t Start = Pos;
			const char Operator = Tokens[Pos++].Text[0];
			const size_t OperandStart = Pos;
			std::optional<FIntegerConstant> Operand = ParseUnary();
			// A prefix operator on a scoped enumerator is an error just as a binary one is.
			// OperandStart leaves the operator itself out of the quoted text.
			if (!Operand || !Scoped(*Operand, OperandStart)) { return std::nullopt; }
			// Promotion comes before the operator, so ~uint8(0) is computed as int32 and gives -1,
			// not 255.
			const EIntegerType Type = Promoted(Operand->Type);
			const FIntegerConstant Value = Operand->ConvertedTo(Type);
			if (Operator == '+') { return Value; }
			if (Operator == '~') { return FIntegerConstant{Normalized(~Value.Bits, Type), Type}; }
			// The minimum has no positive counterpart in its type. A plain -2147483648 does not
			// get here with that value as int32, since the literal 2147483648 is already int64.
			if (IsSigned(Type) && static_cast<int64_t>(Value.Bits) == MinOf(Type)) { return Overflow(Start, Type); }
			// Subtracting in uint64_t avoids signed overflow and also gives unsigned negation: -1u
			// becomes 4294967295.
			return FIntegerConstant{Normalized(0 - Value.Bits, Type), Type};
		}

		// A type name at the cursor, taken only when it is one.
		std::optional<EIntegerType> TryTypeName()
		{
			if (Pos >= End || !Tokens[Pos].IsIdentifier()) { return std::nullopt; }
			if (!IsBuiltinWord(Tokens[Pos].Text))
			{
				const std::optional<EIntegerType> Type = IntegerTypeNamed(Tokens[Pos].Text);
				Pos += Type ? 1 : 0;
				return Type;
			}
			std::vector<std::string_view> Words;
			const size_t Start = Pos;
			while (Pos < End && Tokens[Pos].IsIdentifier() && IsBuiltinWord(Tokens[Pos].Text)) { Words.push_back(Tokens[Pos++].Text); }
			const std::optional<EIntegerType> Type = BuiltinType(Words);
			if (!Type) { Pos = Start; }
			return Type;
		}

		// Passes an empty operand through, as its error has already been recorded. ConvertedTo
		// builds a new value from the bits and the target type and does not copy bScoped, which is
		// how a cast makes a scoped enumerator usable in arithmetic.
		std::optional<FIntegerConstant> Cast(EIntegerType Type, const std::optional<FIntegerConstant>& Operand)
		{
			return Operand ? std::optional(Operand->ConvertedTo(Type)) : std::nullopt;
		}

		// Expects the '(' to have been consumed already and takes the closing one itself. If the
		// tokens run out, the error points at the opening parenthesis, which tells the reader more
		// than the end of the range.
		std::optional<FIntegerConstant> Parenthesized()
		{
			const size_t Open = Pos - 1;
			std::optional<FIntegerConstant> Value = ParseOr();
			if (Value && !IsPunct(')'))
			{
				return Fail(
					Pos < End ? Pos : Open, Pos < End ? "unexpected '" + std::string(Tokens[Pos].Text) + "'" : std::string("unclosed '('"));
			}
			++Pos;
			return Value;
		}

		std::optional<FIntegerConstant> ParsePrimary()
		{
			const size_t Start = Pos;
			const FToken& Token = Tokens[Pos];
			if (Token.IsPunct('('))
			{
				++Pos;
				// "(int8)300 + 1" is a cast whose operand is a single unary expression, so it
				// gives 44 + 1 = 45. In "(int32(5) + 1)" a type name also follows the '(' but no
				// ')' comes after it, so the cursor returns to just behind the '(' and the content
				// is parsed as an ordinary expression.
				if (const std::optional<EIntegerType> Type = TryTypeName())
				{
					if (IsPunct(')'))
					{
						++Pos;
						return Cast(*Type, ParseUnary());
					}
					Pos = Start + 1;
				}
				return Parenthesized();
			}
			if (Token.IsWord("static_cast"))
			{
				++Pos;
				if (!IsPunct('<')) { return Fail(Pos, "expected '<' after static_cast"); }
				++Pos;
				const std::optional<EIntegerType> Type = TryTypeName();
				if (!Type || !IsPunct('>') || !IsPunct('(', 1)) { return Fail(Start + 2, "HeaderTool casts only to integer types"); }
				Pos += 2;
				return Cast(*Type, Parenthesized());
			}
			// Tried before names are looked up, so an identifier that spells an integer type
			// cannot reach Lookup as a constant.
			if (const std::optional<EIntegerType> Type = TryTypeName())
			{
				if (!IsPunct('(')) { return Fail(Start, "a type name '" + Text(Start, Pos) + "' is no value"); }
				++Pos;
				return Cast(*Type, Parenthesized());
			}
			++Pos;
			if (Token.Kind == ETokenKind::Number)
			{
				std::string Reason;
				std::optional<FIntegerConstant> Value = ParseIntegerLiteral(Token.Text, Reason);
				return Value ? Value : Fail(Start, std::move(Reason));
			}
			if (Token.IsWord("true") || Token.IsWord("false"))
			{
				return FIntegerConstant{Token.IsWord("true") ? 1u : 0u, EIntegerType::Int32};
			}
			if (Token.IsWord("sizeof") || Token.IsWord("alignof") || Token.IsWord("decltype"))
			{
				return Fail(Start, "HeaderTool does not evaluate '" + std::string(Token.Text) + "'");
			}
			if (!Token.IsIdentifier()) { return Fail(Start, "unexpected '" + std::string(Token.Text) + "'"); }
			std::string Name(Token.Text);
			// Joins the parts of a qualified name without the spacing of the source. A "::" with
			// no identifier after it is not consumed and is left for the caller to reject.
			while (Pos + 1 < End && Tokens[Pos].IsPunct("::") && Tokens[Pos + 1].IsIdentifier())
			{
				Name.append("::").append(Tokens[Pos + 1].Text);
				Pos += 2;
			}
			std::string Reason;
			// The lookup supplies the reason for a failure; the location is the first token of the
			// name.
			std::optional<FIntegerConstant> Value = Lookup(Name, Reason);
			return Value ? Value : Fail(Start, std::move(Reason));
		}
	};
} // namespace

const char* IntegerTypeName(EIntegerType Type)
{
	return Info(Type).Name;
}

// Accepts the table's names, the two size_t spellings and built-in words separated by single
// spaces. A doubled space yields an empty word, which is no built-in word, so the name is refused;
// an empty name is refused as well.
std::optional<EIntegerType> IntegerTypeNamed(std::string_view Name)
{
	for (size_t Index = 0; Index < std::size(TypeInfos); ++Index)
	{
		if (Name == TypeInfos[Index].Name) { return static_cast<EIntegerType>(Index); }
	}
	if (Name == "size_t" || Name == "SIZE_T") { return EIntegerType::UInt64; }
	std::vector<std::string_view> Words;
	for (size_t Start = 0; Start < Name.size();)
	{
		// Clamping turns "not found" into the end of the name, so the last word needs no special
		// case.
		const size_t Space = std::min(Name.find(' ', Start), Name.size());
		if (!IsBuiltinWord(Name.substr(Start, Space - Start))) { return std::nullopt; }
		Words.push_back(Name.substr(Start, Space - Start));
		Start = Space + 1;
	}
	return Words.empty() ? std::nullopt : BuiltinType(Words);
}

bool FIntegerConstant::IsNegative() const
{
	return IsSigned(Type) && static_cast<int64_t>(Bits) < 0;
}

std::string FIntegerConstant::ToString() const
{
	return IsNegative() ? std::to_string(static_cast<int64_t>(Bits)) : std::to_string(Bits);
}

bool FIntegerConstant::FitsIn(EIntegerType Target) const
{
	// A negative value is below every maximum, so only the minimum matters, and that is 0 for
	// unsigned targets: -1 fits int8 but not uint64. A value that is not negative needs only the
	// upper bound.
	if (IsNegative()) { return static_cast<int64_t>(Bits) >= MinOf(Target); }
	return Bits <= MaxOf(Target);
}

FIntegerConstant FIntegerConstant::ConvertedTo(EIntegerType Target) const
{
	return {Normalized(Bits, Target), Target};
}

// A value outside the type is silently reduced, not refused: 300 as uint8 becomes 44.
FIntegerConstant MakeConstant(int64_t Value, EIntegerType Type)
{
	return {Normalized(static_cast<uint64_t>(Value), Type), Type};
}

std::optional<FIntegerConstant> ParseIntegerLiteral(std::string_view Text, std::string& OutReason)
{
	// Set up front as the reason for the malformed cases below; the overflow exits replace it.
	// After a success the text is still there and means nothing.
	OutReason = "'" + std::string(Text) + "' is not an integer literal";
	std::string Digits;
	for (char Char : Text)
	{
		if (Char != '\'') { Digits += Char; }
	}
	size_t SuffixStart = Digits.size();
	while (SuffixStart > 0 && std::strchr("uUlL", Digits[SuffixStart - 1])) { --SuffixStart; }
	std::string_view Suffix = std::string_view(Digits).substr(SuffixStart);
	// The unsigned mark may stand before or after the length mark. Only one is removed, so "ul"
	// and "LLu" pass, while "uu" and "ulu" leave a remainder that the next test refuses, as it
	// does the mixed-case "lL".
	const bool bUnsigned = Suffix.starts_with('u') || Suffix.starts_with('U') || Suffix.ends_with('u') || Suffix.ends_with('U');
	if (Suffix.starts_with('u') || Suffix.starts_with('U')) { Suffix.remove_prefix(1); }
	else if (bUnsigned) { Suffix.remove_suffix(1); }
	if (!Suffix.empty() && Suffix != "l" && Suffix != "L" && Suffix != "ll" && Suffix != "LL") { return std::nullopt; }
	const bool bLong = !Suffix.empty();
	const std::string_view Body = std::string_view(Digits).substr(0, SuffixStart);

	unsigned Base = 10;
	size_t Index = 0;
	// A lone "0" has no prefix and stays decimal. "0x" with nothing after it leaves Index at the
	// end of Body and is refused below.
	if (Body.size() > 1 && Body[0] == '0' && (Body[1] == 'x' || Body[1] == 'X')) { Base = 16, Index = 2; }
	else if (Body.size() > 1 && Body[0] == '0' && (Body[1] == 'b' || Body[1] == 'B')) { Base = 2, Index = 2; }
	else if (Body.size() > 1 && Body[0] == '0') { Base = 8, Index = 1; }
	if (Index >= Body.size()) { return std::nullopt; }
	uint64_t Value = 0;
	for (; Index < Body.size(); ++Index)
	{
		const char Char = Body[Index];
		const unsigned Digit = Char >= '0' && Char <= '9' ? unsigned(Char - '0')
			: Char >= 'a' && Char <= 'f'                  ? unsigned(Char - 'a' + 10)
			: Char >= 'A' && Char <= 'F'                  ? unsigned(Char - 'A' + 10)
														  : 99;
		if (Digit >= Base) { return std::nullopt; }
		// Tests before multiplying, since the product could wrap. After 1844674407370955161 the
		// digit 5 still gives the uint64 maximum, but for 6 the limit drops to 1844674407370955160
		// and the literal is refused.
		if (Value > (~uint64_t(0) - Digit) / Base)
		{
			OutReason = "'" + std::string(Text) + "' is too large for any integer type";
			return std::nullopt;
		}
		Value = Value * Base + Digit;
	}

	// The first type of the literal's list that holds the value.
	using enum EIntegerType;
	// Decimal literals without a 'u' become signed types only, while the other bases may also
	// become unsigned: 4294967295 is int64, but 0xFFFFFFFF is uint32. Each list must run from
	// narrow to wide, because the first type that fits is taken.
	static constexpr EIntegerType Decimal[] = {Int32, Int64};
	static constexpr EIntegerType Other[] = {Int32, UInt32, Int64, UInt64};
	static constexpr EIntegerType Unsigned[] = {UInt32, UInt64};
	static constexpr EIntegerType DecimalLong[] = {Int64};
	static constexpr EIntegerType OtherLong[] = {Int64, UInt64};
	static constexpr EIntegerType UnsignedLong[] = {UInt64};
	using FList = std::span<const EIntegerType>;
	const FList Candidates = bUnsigned ? (bLong ? FList(UnsignedLong) : FList(Unsigned))
		: Base == 10                   ? (bLong ? FList(DecimalLong) : FList(Decimal))
									   : (bLong ? FList(OtherLong) : FList(Other));
	for (EIntegerType Type : Candidates)
	{
		if (Value <= MaxOf(Type)) { return FIntegerConstant{Value, Type}; }
	}
	OutReason = "'" + std::string(Text) + "' is too large for any integer type";
	return std::nullopt;
}

// Evaluates the tokens from First up to but not including End, all of which must belong to the
// expression. OutError is written only on failure, so its content means nothing after a success.
std::optional<FIntegerConstant> EvaluateConstant(
	const std::vector<FToken>& Tokens, size_t First, size_t End, const FConstantLookup& Lookup, FConstantError& OutError)
{
	return FConstantEvaluator(Tokens, First, End, Lookup, OutError).Evaluate();
}
