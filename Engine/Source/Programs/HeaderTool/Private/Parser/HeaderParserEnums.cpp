#include "EnumConstants.h"
#include "HeaderParser.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace
{
	std::optional<EIntegerType> FixedType(const FEnumDecl& Enum)
	{
		if (!Enum.Underlying.empty()) { return IntegerTypeNamed(Enum.Underlying); }
		return Enum.Form == EEnumForm::EnumClass ? std::optional(EIntegerType::Int32) : std::nullopt;
	}

	// Without a fixed type, a value takes the first type of these that holds it.
	constexpr EIntegerType UnfixedTypes[] = {EIntegerType::Int32, EIntegerType::UInt32, EIntegerType::Int64};
} // namespace

// Past its closing brace an enumerator has its enumeration's type: a scoped one
// converts only by a cast, an unscoped one promotes to its fixed type or, without
// one, to the first of int, unsigned int and long that holds all its values.
std::optional<FIntegerConstant> EnumeratorConstant(const FEnumDecl& Enum, const FEnumerator& Enumerator)
{
	std::optional<EIntegerType> Type = FixedType(Enum);
	for (size_t Index = 0; !Type && Index < std::size(UnfixedTypes); ++Index)
	{
		const bool bHoldsAll = std::all_of(Enum.Enumerators.begin(), Enum.Enumerators.end(),
			[&](const FEnumerator& Entry) { return MakeConstant(Entry.Value, EIntegerType::Int64).FitsIn(UnfixedTypes[Index]); });
		Type = bHoldsAll ? std::optional(UnfixedTypes[Index]) : std::nullopt;
	}
	if (!Type) { return std::nullopt; }
	FIntegerConstant Value = MakeConstant(Enumerator.Value, *Type);
	Value.bScoped = Enum.Form == EEnumForm::EnumClass;
	return Value;
}

namespace
{
	const FEnumerator* FindEnumerator(const FEnumDecl& Enum, std::string_view Name)
	{
		for (const FEnumerator& Enumerator : Enum.Enumerators)
		{
			if (Enumerator.Name == Name) { return &Enumerator; }
		}
		return nullptr;
	}
} // namespace

std::optional<FIntegerConstant> QualifiedEnumeratorConstant(
	const FEnumDecl& Enum, std::string_view Qualifier, std::string_view Name, std::string& OutReason)
{
	// "EFoo::Type::A" names an enumerator of the namespaced form too.
	const bool bInner = Enum.Form == EEnumForm::Namespaced && Qualifier == Enum.Name + "::" + Enum.InnerName;
	if (Qualifier != Enum.Name && !bInner)
	{
		OutReason = "'" + std::string(Qualifier) + "' is no enumeration";
		return std::nullopt;
	}
	const FEnumerator* Enumerator = FindEnumerator(Enum, Name);
	if (!Enumerator)
	{
		OutReason = "'" + Enum.Name + "' has no enumerator '" + std::string(Name) + "'";
		return std::nullopt;
	}
	return EnumeratorConstant(Enum, *Enumerator);
}

bool DeclaresMaxEntry(const FEnumDecl& Enum)
{
	return !Enum.Enumerators.empty() && Enum.Enumerators.back().Name == Enum.Name + "_MAX";
}

std::optional<int64_t> GeneratedMaxValue(const FEnumDecl& Enum)
{
	if (FixedType(Enum) == EIntegerType::UInt64)
	{
		uint64_t Next = 0;
		for (const FEnumerator& Enumerator : Enum.Enumerators)
		{
			const uint64_t Value = static_cast<uint64_t>(Enumerator.Value);
			if (Value == UINT64_MAX) return std::nullopt;
			Next = std::max(Next, Value + 1);
		}
		return static_cast<int64_t>(Next);
	}
	int64_t Next = 0;
	for (const FEnumerator& Enumerator : Enum.Enumerators)
	{
		if (Enumerator.Value == INT64_MAX) return std::nullopt;
		Next = std::max(Next, Enumerator.Value + 1);
	}
	return Next;
}

void FHeaderParser::ParseEnum(const FToken& Macro)
{
	auto Enum = NewDecl<FEnumDecl>(Macro);
	try
	{
		RefuseUndecided(static_cast<size_t>(&Macro - Tokens.data()), Pos);
		ParseSpecifiers(Macro, Enum->Specifiers, Enum->Metadata);
		if (TryWord("namespace"))
		{
			Enum->Form = EEnumForm::Namespaced;
			Enum->Name = ExpectIdentifier("a namespace name").Text;
			if (!Peek().IsPunct('{')) { Fail(Peek().Location(), "expected '{' after namespace '" + Enum->Name + "'"); }
			const size_t Close = FindClosing(Pos);
			if (Close == NotFound) { Fail(Macro.Location(), "unterminated namespace '" + Enum->Name + "'", true); }
			{
				FLimitScope Scope(*this, Close);
				++Pos;
				if (!TryWord("enum")) { Fail(Peek().Location(), "expected 'enum' inside namespace '" + Enum->Name + "'"); }
				Pos = SkipAttributes(Pos);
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
			if (!TryWord("enum")) { Fail(Peek().Location(), "expected 'enum' or 'namespace' after UENUM(...), found " + Describe(Peek())); }
			Enum->Form = TryWord("class") || TryWord("struct") ? EEnumForm::EnumClass : EEnumForm::Regular;
			const size_t Head = Pos;
			Pos = SkipAttributesAndMacros(Pos);
			Enum->bAttributedHead = Pos != Head;
			Enum->Name = ExpectIdentifier("an enum name").Text;
			ParseEnumBase(*Enum);
			ParseEnumBody(*Enum);
			ExpectPunct(';', "after enum '" + Enum->Name + "'");
		}
	}
	catch (const FParseAbort& Abort)
	{
		if (Abort.bFatal) { throw; }
		SkipToEndOfDeclaration();
		return;
	}
	Header.Types.push_back(std::move(Enum));
}

// ": uint8" and the like: only the integer types the registry can hold.
void FHeaderParser::ParseEnumBase(FEnumDecl& Enum)
{
	if (!TryPunct(':')) { return; }
	static constexpr std::string_view Supported[] = {"uint8", "int8", "uint16", "int16", "uint32", "int32", "uint64", "int64", "int"};
	const FTypeExpr Base = ParseType();
	Enum.Underlying = Base.ToString();
	if (std::find(std::begin(Supported), std::end(Supported), Enum.Underlying) == std::end(Supported))
	{
		Fail(Base.NameLocation,
			"unsupported underlying type '" + Enum.Underlying + "' of enum '" + Enum.Name +
				"': use uint8, int8, uint16, int16, uint32, int32, uint64, int64 or int");
	}
}

void FHeaderParser::ParseEnumBody(FEnumDecl& Enum)
{
	const std::string& Name = Enum.Name;
	if (!Peek().IsPunct('{')) { Fail(Peek().Location(), "expected '{' after the head of enum '" + Name + "', found " + Describe(Peek())); }
	const size_t Close = FindClosing(Pos);
	if (Close == NotFound) { Fail(Enum.Location, "unterminated enum '" + Name + "': missing '}'", true); }
	RefuseUndecided(Pos, Close + 1);
	Enum.BodyEndLine = Tokens[Close].Line;
	{
		FLimitScope Scope(*this, Close);
		++Pos;
		// Before the closing brace each enumerator has a type of its own: the
		// fixed type, or without one its value's.
		std::vector<EIntegerType> Types;
		while (!AtEnd())
		{
			const FToken& NameToken = ExpectIdentifier("an enumerator name");
			FEnumerator Enumerator;
			Enumerator.Name = NameToken.Text;
			Enumerator.Location = NameToken.Location();
			// An attribute ("[[deprecated]]", or an author's macro for one) changes nothing that registers.
			Pos = SkipAttributesAndMacros(Pos);
			const FIntegerConstant Value =
				TryPunct('=') ? ExplicitEnumeratorValue(Enum, Enumerator, Types) : NextEnumeratorValue(Enum, Enumerator, Types);
			Enumerator.Value = static_cast<int64_t>(Value.Bits);
			Types.push_back(Value.Type);
			if (Peek().IsWord("UMETA"))
			{
				++Pos;
				if (!Peek().IsPunct('(')) { Fail(Peek().Location(), "expected '(' after UMETA"); }
				ParseMetadataGroup(Enumerator.Metadata);
			}
			Enum.Enumerators.push_back(std::move(Enumerator));
			if (!TryPunct(',')) { break; }
		}
		if (!AtEnd()) { Fail(Peek().Location(), "unexpected " + Describe(Peek()) + " in enum '" + Name + "'"); }
	}
	Pos = Close + 1;
}

namespace
{
	// The name a message gives the type that an enumeration's values are held in.
	std::string HoldingTypeName(const FEnumDecl& Enum)
	{
		const std::optional<EIntegerType> Fixed = FixedType(Enum);
		return !Enum.Underlying.empty() ? Enum.Underlying : IntegerTypeName(Fixed.value_or(EIntegerType::Int64));
	}
} // namespace

// After "=": the value up to the next ',' or UMETA, converted to the fixed type
// as the compiler converts it; one that does not fit is refused, as it is there.
FIntegerConstant FHeaderParser::ExplicitEnumeratorValue(
	const FEnumDecl& Enum, const FEnumerator& Enumerator, const std::vector<EIntegerType>& Types)
{
	const size_t Start = Pos;
	while (!AtEnd() && !Peek().IsPunct(',') && !Peek().IsWord("UMETA"))
	{
		if (Peek().IsPunct('(') || Peek().IsPunct('{') || Peek().IsPunct('[')) { SkipGroup(); }
		else { ++Pos; }
	}
	if (Start == Pos) { Fail(Peek().Location(), "expected a value for enumerator '" + Enumerator.Name + "'"); }
	FConstantError Error;
	const FConstantLookup Lookup = [&](const std::string& Name, std::string& OutReason) {
		return LookupEnumerator(Enum, Types, Name, OutReason);
	};
	const std::optional<FIntegerConstant> Value = EvaluateConstant(Tokens, Start, Pos, Lookup, Error);
	if (!Value && Error.bTooDeep) { Fail(Error.Location, "the value of enumerator '" + Enumerator.Name + "' " + Error.Reason); }
	if (!Value)
	{
		Fail(Error.Location,
			"cannot evaluate the value '" + std::string(SourceText(Start, Pos)) + "' of enumerator '" + Enumerator.Name +
				"': " + Error.Reason);
	}
	// Without a fixed type the registry holds values as int64.
	const EIntegerType Holder = FixedType(Enum).value_or(EIntegerType::Int64);
	if (!Value->FitsIn(Holder))
	{
		Fail(Enumerator.Location,
			"value " + Value->ToString() + " of enumerator '" + Enumerator.Name + "' does not fit in '" + HoldingTypeName(Enum) + "'");
	}
	return FixedType(Enum) ? Value->ConvertedTo(Holder) : *Value;
}

// One more than the previous value, in its type; without a fixed type, in the
// first type that holds it when that one does not.
FIntegerConstant FHeaderParser::NextEnumeratorValue(
	const FEnumDecl& Enum, const FEnumerator& Enumerator, const std::vector<EIntegerType>& Types)
{
	const std::optional<EIntegerType> Fixed = FixedType(Enum);
	if (Enum.Enumerators.empty()) { return FIntegerConstant{0, Fixed.value_or(EIntegerType::Int32)}; }
	const FIntegerConstant Previous = MakeConstant(Enum.Enumerators.back().Value, Types.back());
	if (Previous.IsNegative()) { return MakeConstant(static_cast<int64_t>(Previous.Bits) + 1, Previous.Type); }
	const FIntegerConstant Next{Previous.Bits + 1, EIntegerType::UInt64};
	if (Previous.Bits != ~uint64_t(0) && Next.FitsIn(Fixed.value_or(Previous.Type)))
	{
		return Next.ConvertedTo(Fixed.value_or(Previous.Type));
	}
	for (size_t Index = 0; !Fixed && Index < std::size(UnfixedTypes); ++Index)
	{
		if (Next.FitsIn(UnfixedTypes[Index])) { return Next.ConvertedTo(UnfixedTypes[Index]); }
	}
	Fail(Enumerator.Location, "enumerator '" + Enumerator.Name + "' would follow the largest value of '" + HoldingTypeName(Enum) + "'");
}

// A name in an enumerator's value: one of this enumeration's enumerators
// before it, or of an enumeration declared before it in this header.
std::optional<FIntegerConstant> FHeaderParser::LookupEnumerator(
	const FEnumDecl& Enum, const std::vector<EIntegerType>& Types, const std::string& Name, std::string& OutReason) const
{
	const size_t Separator = Name.rfind("::");
	const std::string_view Last = Separator == std::string::npos ? std::string_view(Name) : std::string_view(Name).substr(Separator + 2);
	const std::string_view Qualifier = Separator == std::string::npos ? std::string_view() : std::string_view(Name).substr(0, Separator);
	const bool bOwn = Qualifier.empty() || Qualifier == Enum.Name ||
		(Enum.Form == EEnumForm::Namespaced && Qualifier == Enum.Name + "::" + Enum.InnerName);
	// Most values refer to an enumerator shortly before them.
	for (size_t Index = bOwn ? Enum.Enumerators.size() : 0; Index-- > 0;)
	{
		if (Enum.Enumerators[Index].Name == Last) { return MakeConstant(Enum.Enumerators[Index].Value, Types[Index]); }
	}
	if (bOwn && !Qualifier.empty())
	{
		OutReason = "'" + Enum.Name + "' has no enumerator '" + std::string(Last) + "' before this one";
		return std::nullopt;
	}
	const std::string_view EnumName = Qualifier.substr(0, Qualifier.find("::"));
	for (const std::unique_ptr<FTypeDecl>& Type : Header.Types)
	{
		if (Type->Kind != ETypeKind::Enum) { continue; }
		const FEnumDecl& Other = static_cast<const FEnumDecl&>(*Type);
		if (!Qualifier.empty() && Other.Name == EnumName) { return QualifiedEnumeratorConstant(Other, Qualifier, Last, OutReason); }
		// An unscoped enumeration's enumerators are names of the enclosing scope.
		const FEnumerator* Found = Qualifier.empty() && Other.Form == EEnumForm::Regular ? FindEnumerator(Other, Last) : nullptr;
		if (Found) { return EnumeratorConstant(Other, *Found); }
	}
	OutReason = Qualifier.empty() ? "'" + Name + "' is no enumerator that HeaderTool knows (it evaluates no macro or constant)"
								  : "'" + std::string(Qualifier) + "' is no enumeration declared before it in this header";
	return std::nullopt;
}
