/*
 * Turns reflected properties, functions and delegates from tokens into declaration records, and
 * also notes hand-written functions whose names look generated. The parsers share the cursor Pos
 * and the bound Limit: they find the closing token first, narrow Limit to it with FLimitScope,
 * read the parts in order, then set Pos just past it. A problem goes to Fail, which leaves by
 * FParseAbort; ParseBody or ParseTopLevelToken catches it and resumes after the macro. Records are
 * moved into their class, struct or header as the last step, so a failed parse adds no half-read
 * member.
 */
#include "HeaderParser.h"

#include <optional>

namespace
{
	// What the name of a delegate macro alone tells. ParseDelegate uses it to decide how the
	// arguments in the parentheses are to be read.
	struct FDelegateMacro
	{
		bool bMulticast = false;
		bool bReturnsValue = false;
		size_t ParamCount = 0;
	};

	// DECLARE_DYNAMIC_[MULTICAST_]DELEGATE[_RetVal][_OneParam|_TwoParams|...|_NineParams]
	std::optional<FDelegateMacro> ReadDelegateMacro(std::string_view Name)
	{
		// The order matters: a suffix's position plus one is its parameter count.
		static constexpr std::string_view Counts[] = {"_OneParam", "_TwoParams", "_ThreeParams", "_FourParams", "_FiveParams", "_SixParams",
			"_SevenParams", "_EightParams", "_NineParams"};
		FDelegateMacro Macro;
		if (!Name.starts_with("DECLARE_DYNAMIC_")) { return std::nullopt; }
		// Each number passed to remove_prefix is the length of the literal just matched, here the
		// 16 characters of "DECLARE_DYNAMIC_". Change the two together.
		Name.remove_prefix(16);
		if (Name.starts_with("MULTICAST_"))
		{
			Macro.bMulticast = true;
			Name.remove_prefix(10);
		}
		if (!Name.starts_with("DELEGATE")) { return std::nullopt; }
		Name.remove_prefix(8);
		if (Name.starts_with("_RetVal"))
		{
			Macro.bReturnsValue = true;
			Name.remove_prefix(7);
		}
		// For "DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams" the text left here is "_TwoParams":
		// it matches at index 1, gives a count of 2, and clearing Name ends the loop. With nothing
		// left the loop is skipped and the count stays 0.
		for (size_t Index = 0; Index < std::size(Counts) && !Name.empty(); ++Index)
		{
			if (Name == Counts[Index])
			{
				Macro.ParamCount = Index + 1;
				Name = {};
			}
		}
		// Text still left is a suffix that the table doesn't hold, so the whole name is refused
		// rather than read as a delegate without parameters.
		return Name.empty() ? std::optional(Macro) : std::nullopt;
	}

	// Words before a return type that leave no mark on the parsed function. "static", "virtual"
	// and the export macro are absent because ParseFunctionPrefix records those in flags.
	bool IsFunctionPrefixWord(const FToken& Token)
	{
		return Token.IsWord("inline") || Token.IsWord("FORCEINLINE") || Token.IsWord("FORCENOINLINE") || Token.IsWord("explicit") ||
			Token.IsWord("constexpr");
	}
} // namespace

// UPROPERTY(...) Type Name [: 1] [[Dim]] [= Init | {Init}];
// Generated code names every member, and the compiler never reads one under "#if !CPP".
void FHeaderParser::RefuseHeaderToolOnlyMember(const FBodyContext& Context, const FToken& Macro)
{
	// The cast gives both arms of the conditional one type, the common base of class and struct
	// declarations.
	const FTypeDecl* Owner = Context.Class ? static_cast<const FTypeDecl*>(Context.Class) : Context.Struct;
	// When the owner itself stands in such a branch, the member is no odd one out and passes.
	if (!Macro.bHeaderToolOnly || !Owner || Owner->bHeaderToolOnly) return;
	Fail(Macro.Location(),
		std::string(Macro.Text) + " under a branch that only HeaderTool reads (the build defines CPP for the compiler): " +
			"generated code would name a member that the compiler never declares; declare it outside the condition");
}

void FHeaderParser::ParseProperty(FBodyContext& Context)
{
	// Kept so that the second RefuseUndecided call can cover the declaration from its macro
	// through the ';', which isn't located yet at the first call.
	const size_t MacroIndex = Pos;
	const FToken& Macro = Next();
	FProperty Property;
	Property.Location = Macro.Location();
	Property.Access = Context.Access;
	RefuseUndecided(MacroIndex, Pos);
	RefuseHeaderToolOnlyMember(Context, Macro);
	ParseSpecifiers(Macro, Property.Specifiers, Property.Metadata);

	const size_t End = FindStatementEnd();
	if (End == NotFound) { Fail(Macro.Location(), "expected ';' after the UPROPERTY declaration"); }
	RefuseUndecided(MacroIndex, End + 1);
	{
		FLimitScope Scope(*this, End);
		// An alignment or an attribute changes nothing that HeaderTool writes:
		// offsets come from the compiler.
		for (size_t Before = NotFound; Before != Pos;)
		{
			// Repeats until a pass moves nothing, so the order of these words is free. For
			// "alignas(16) mutable int32 X" the first pass takes the alignas, the second
			// "mutable", and the third ends the loop.
			Before = Pos;
			TryWord("mutable");
			Pos = SkipAttributesAndMacros(Pos);
			// A macro without parentheses could as well be the type. IsAttributeMacro wants three
			// names: "MY_MARK int32 Count" has them, while in "MY_TYPE Count" the first word stays
			// the type.
			if (IsAttributeMacro(Pos, EDeclarator::Property)) { ++Pos; }
		}
		if (Peek().IsWord("static")) { Fail(Peek().Location(), "static properties are not supported"); }
		Property.Type = ParseType();
		Property.Name = ExpectIdentifier("a property name").Text;
		Pos = SkipAttributesAndMacros(Pos);
		if (TryPunct(':'))
		{
			if (Peek().Kind != ETokenKind::Number || Peek().Text != "1") { Fail(Peek().Location(), "only 1-bit bitfields are supported"); }
			++Pos;
			Property.bBitfield = true;
		}
		if (Peek().IsPunct('['))
		{
			const size_t Close = FindClosing(Pos);
			// The token after '[', which for an empty "[]" is the ']' itself, so the error below
			// still has a place to point at.
			Property.ArrayDimLocation = Peek(1).Location();
			// Kept as source text and not evaluated, so a named constant or an expression passes
			// through as written.
			Property.ArrayDimText = SourceText(Pos + 1, Close);
			Pos = Close + 1;
			if (Property.ArrayDimText.empty()) { Fail(Property.ArrayDimLocation, "a fixed array needs a dimension"); }
			if (Peek().IsPunct('[')) { Fail(Peek().Location(), "multi-dimensional arrays are not supported"); }
		}
		if (TryPunct('='))
		{
			Property.bHasInitializer = true;
			SkipInitializer();
		}
		else if (Peek().IsPunct('{'))
		{
			Property.bHasInitializer = true;
			SkipGroup();
		}
		// SkipInitializer stops on a comma that starts another declarator, so "A = 1, B = 2" is
		// caught here as well as "A, B".
		if (Peek().IsPunct(',')) { Fail(Peek().Location(), "declare one property per UPROPERTY"); }
		if (!AtEnd()) { Fail(Peek().Location(), "unexpected " + Describe(Peek()) + " in the declaration of '" + Property.Name + "'"); }
	}
	// Set only after the scope has ended, because the ';' lies outside the narrowed limit.
	Pos = End + 1;
	(Context.Class ? Context.Class->Properties : Context.Struct->Properties).push_back(std::move(Property));
}

// After "= ": up to the end of the declaration or to a ',' that starts another
// declarator ("= 1, B = 2"), which a comma inside template arguments never does.
void FHeaderParser::SkipInitializer()
{
	while (!AtEnd())
	{
		// Whole groups are stepped over, so the commas of "FVector(0, 0, 1)" are not looked at.
		if (Peek().IsPunct('(') || Peek().IsPunct('[') || Peek().IsPunct('{'))
		{
			SkipGroup();
			continue;
		}
		if (Peek().IsPunct(','))
		{
			// Looks ahead without moving Pos. In "= 1, *B = 2" the '*' is passed, B is an
			// identifier and '=' follows, so Pos stays on the comma for the caller. In "=
			// TMap<int32, FName>()" a '>' follows FName, so reading goes on.
			size_t Index = Pos + 1;
			while (Peek(Index - Pos).IsPunct('*') || Peek(Index - Pos).IsPunct('&')) { ++Index; }
			const FToken& After = Peek(Index + 1 - Pos);
			if (Peek(Index - Pos).IsIdentifier() &&
				(After.Kind == ETokenKind::End || After.IsPunct('=') || After.IsPunct(',') || After.IsPunct('[') || After.IsPunct('{') ||
					After.IsPunct(':')))
			{
				return;
			}
		}
		++Pos;
	}
}

// UFUNCTION(...) [static|virtual|API] Return Name(Params) [const] [override|final] [= 0] (; | {body} | PURE_VIRTUAL(...))
void FHeaderParser::ParseFunction(FBodyContext& Context)
{
	// Unlike a property, a function has no statement end to look for first, since an inline body
	// may take the place of the ';'. Only the parameter list is bounded; ParseFunctionSuffix finds
	// the end.
	const size_t MacroIndex = Pos;
	const FToken& Macro = Next();
	FFunction Function;
	Function.Location = Macro.Location();
	Function.Access = Context.Access;
	RefuseUndecided(MacroIndex, Pos);
	RefuseHeaderToolOnlyMember(Context, Macro);
	ParseSpecifiers(Macro, Function.Specifiers, Function.Metadata);

	FProperty Return;
	// Fills Return too, because a UPARAM(...) before the return type describes the returned value.
	ParseFunctionPrefix(Function, Return);
	Return.Type = ParseType();
	Function.Name = ExpectIdentifier("a function name").Text;
	if (!Peek().IsPunct('(')) { Fail(Peek().Location(), "expected '(' after '" + Function.Name + "', found " + Describe(Peek())); }
	const size_t ParamsClose = FindClosing(Pos);
	if (ParamsClose == NotFound) { Fail(Peek().Location(), "unterminated parameter list of '" + Function.Name + "'"); }
	RefuseUndecided(MacroIndex, ParamsClose + 1);
	Function.Params.reserve(CountCommas(Pos, ParamsClose) + 1);
	{
		FLimitScope Scope(*this, ParamsClose);
		++Pos;
		ParseParameters(Function);
	}
	Pos = ParamsClose + 1;
	ParseFunctionSuffix(Function);

	// Plain "void" leaves Function.Return unset, while "void*" is a real return value.
	if (Return.Type.Name != "void" || Return.Type.IsPointer())
	{
		Return.Name = "ReturnValue";
		Return.Pass = EParamPass::Return;
		if (Return.Location.Line == 0) { Return.Location = Return.Type.Location; }
		Function.Return = std::move(Return);
	}
	// Relies on Context.Class being set: ParseMember refuses a UFUNCTION in a USTRUCT before
	// calling this method.
	Context.Class->Functions.push_back(std::move(Function));
}

// The words before the return type: storage, export macro, UPARAM(...) on the return value, attributes.
void FHeaderParser::ParseFunctionPrefix(FFunction& Function, FProperty& Return)
{
	// Takes the prefix words in any order. The first token that no branch knows is left in place
	// as the start of the return type.
	for (;;)
	{
		if (TryWord("static")) { Function.bStatic = true; }
		else if (TryWord("virtual")) { Function.bVirtual = true; }
		else if (Peek().IsIdentifier() && Peek().Text.ends_with("_API"))
		{
			Function.bExported = true;
			++Pos;
		}
		else if (Peek().IsWord("UPARAM"))
		{
			const FToken& Param = Next();
			Return.Location = Param.Location();
			ParseSpecifiers(Param, Return.Specifiers, Return.Metadata);
		}
		else if (IsFunctionPrefixWord(Peek())) { ++Pos; }
		// [[nodiscard]], __attribute__((deprecated)), an author's macro for them
		else if (const size_t After = SkipAttributesAndMacros(Pos); After != Pos) { Pos = After; }
		else if (IsAttributeMacro(Pos, EDeclarator::Function)) { ++Pos; }
		else { return; }
	}
}

// What follows the parameter list, up to and including the ';' or the inline body.
void FHeaderParser::ParseFunctionSuffix(FFunction& Function)
{
	for (;;)
	{
		if (TryWord("const")) { Function.bConst = true; }
		else if (TryWord("override")) { Function.bOverride = true; }
		else if (TryWord("final")) { Function.bFinal = true; }
		else if (TryWord("noexcept"))
		{
			if (Peek().IsPunct('(')) { SkipGroup(); }
		}
		else if (TryPunct('='))
		{
			// Only a literal 0 is accepted, so "= default" and "= delete" are errors on a
			// UFUNCTION.
			if (Peek().Kind != ETokenKind::Number || Peek().Text != "0")
			{
				Fail(Peek().Location(), "expected '= 0' after the parameters of '" + Function.Name + "'");
			}
			++Pos;
			// No return here: the loop goes round again to take the ';'.
			Function.bPureVirtual = true;
		}
		else if (TryWord("PURE_VIRTUAL"))
		{
			Function.bPureVirtual = true;
			SkipGroup();
			TryPunct(';');
			return;
		}
		else if (const size_t After = SkipAttributesAndMacros(Pos); After != Pos) { Pos = After; }
		else if (TryPunct(';')) { return; }
		else if (Peek().IsPunct('{'))
		{
			SkipGroup();
			// A ';' after an inline body is optional; taking it here keeps it from being read as a
			// member of its own.
			TryPunct(';');
			return;
		}
		else { Fail(Peek().Location(), "unexpected " + Describe(Peek()) + " after the parameters of '" + Function.Name + "'"); }
	}
}

void FHeaderParser::ParseParameters(FFunction& Function)
{
	// Expects Pos just after '(' and Limit on the ')'. "(void)" counts as empty only when nothing
	// follows the word, so "(void* Data)" is read as a parameter.
	if (AtEnd() || (Peek().IsWord("void") && Peek(1).Kind == ETokenKind::End))
	{
		Pos = Limit;
		return;
	}
	for (;;)
	{
		FProperty Param;
		Param.Location = Peek().Location();
		if (Peek().IsWord("UPARAM"))
		{
			const FToken& Macro = Next();
			ParseSpecifiers(Macro, Param.Specifiers, Param.Metadata);
		}
		// Alternates between macros or attributes with arguments and bare macros until neither is
		// found.
		for (Pos = SkipAttributesAndMacros(Pos); IsAttributeMacro(Pos, EDeclarator::Parameter);) { Pos = SkipAttributesAndMacros(Pos + 1); }
		Param.Type = ParseType();
		if (!Peek().IsIdentifier())
		{
			Fail(Peek().Location(), "parameter " + std::to_string(Function.Params.size() + 1) + " of '" + Function.Name + "' needs a name");
		}
		Param.Name = Next().Text;
		Param.Pass = EParamPass::Value;
		if (Peek().IsPunct('[')) { Fail(Peek().Location(), "array parameters are not supported"); }
		if (TryPunct('='))
		{
			const size_t Start = Pos;
			// The default runs to the next comma outside brackets, so "FVector(0, 0, 1)" stays one
			// value.
			while (!AtEnd() && !Peek().IsPunct(','))
			{
				if (Peek().IsPunct('(') || Peek().IsPunct('{') || Peek().IsPunct('[')) { SkipGroup(); }
				else { ++Pos; }
			}
			if (Start == Pos) { Fail(Peek().Location(), "expected a default value for '" + Param.Name + "'"); }
			Param.DefaultValue = std::string(SourceText(Start, Pos));
		}
		Function.Params.push_back(std::move(Param));
		if (!TryPunct(',')) { break; }
	}
	if (!AtEnd()) { Fail(Peek().Location(), "unexpected " + Describe(Peek()) + " in the parameters of '" + Function.Name + "'"); }
}

// [UDELEGATE(...)] DECLARE_DYNAMIC_...(Name, Type1, Name1, ...);
void FHeaderParser::ParseDelegate(FClassDecl* Owner)
{
	const size_t Start = Pos;
	// Checks the first token now; the call further down covers the macro through its ')', once
	// that is known.
	RefuseUndecided(Start, Start + 1);
	auto Delegate = std::make_unique<FDelegateDecl>();
	Delegate->Header = &Header;
	Delegate->Module = Header.Module;
	Delegate->Owner = Owner;
	Delegate->Location = Peek().Location();
	if (Peek().IsWord("UDELEGATE"))
	{
		const FToken& Macro = Next();
		ParseSpecifiers(Macro, Delegate->Specifiers, Delegate->Metadata);
	}
	const FToken& Macro = Peek();
	const std::optional<FDelegateMacro> Shape = ReadDelegateMacro(Macro.Text);
	// Shape is empty both for a foreign word and for an unknown suffix. This test tells them
	// apart, so that each gets its own message.
	if (!Macro.Text.starts_with("DECLARE_DYNAMIC_"))
	{
		Fail(Macro.Location(), "expected a DECLARE_DYNAMIC_ delegate macro after UDELEGATE(...), found " + Describe(Macro));
	}
	if (!Shape) { Fail(Macro.Location(), "unsupported delegate macro '" + std::string(Macro.Text) + "'"); }
	// ReadDelegateMacro accepts this combination of name parts, so it has to be refused here.
	if (Shape->bMulticast && Shape->bReturnsValue) { Fail(Macro.Location(), "a multicast delegate cannot return a value"); }
	++Pos;
	Delegate->MacroName = Macro.Text;
	Delegate->MacroLine = Macro.Line;
	Delegate->bMulticast = Shape->bMulticast;
	if (!Peek().IsPunct('(')) { Fail(Peek().Location(), "expected '(' after " + Delegate->MacroName); }
	const size_t Close = FindClosing(Pos);
	if (Close == NotFound) { FailUnclosedMacro(Macro, Pos); }
	Delegate->MacroEndLine = Tokens[Close].Line;
	RefuseUndecided(Start, Close + 1);
	{
		FLimitScope Scope(*this, Close);
		++Pos;
		ParseDelegateSignature(*Delegate, Shape->bReturnsValue, Shape->ParamCount);
	}
	Pos = Close + 1;
	TryPunct(';');
	// A delegate declared in a class belongs to that class; one at file scope, where Owner is
	// null, joins the header's types.
	if (Owner) { Owner->Delegates.push_back(std::move(Delegate)); }
	else { Header.Types.push_back(std::move(Delegate)); }
}

// Inside the macro's parentheses: [ReturnType,] Name[, Type1, Name1, ...]
void FHeaderParser::ParseDelegateSignature(FDelegateDecl& Delegate, bool bReturnsValue, size_t ParamCount)
{
	if (bReturnsValue)
	{
		FProperty Return;
		Return.Name = "ReturnValue";
		Return.Pass = EParamPass::Return;
		Return.Location = Peek().Location();
		Return.Type = ParseType();
		Delegate.Return = std::move(Return);
		ExpectPunct(',', "after the return type");
	}
	Delegate.Name = ExpectIdentifier("a delegate name").Text;
	// Type and name are separate macro arguments, so a comma stands between them. "_TwoParams"
	// with "FOnHit, int32, Damage, AActor*, Source" makes two passes. Too few arguments fail at an
	// expected comma, too many at the check after the loop.
	for (size_t Index = 0; Index < ParamCount; ++Index)
	{
		ExpectPunct(',', "before parameter " + std::to_string(Index + 1) + " of '" + Delegate.Name + "'");
		FProperty Param;
		Param.Location = Peek().Location();
		Param.Pass = EParamPass::Value;
		Param.Type = ParseType();
		ExpectPunct(',', "after the type of parameter " + std::to_string(Index + 1));
		Param.Name = ExpectIdentifier("a parameter name").Text;
		Delegate.Params.push_back(std::move(Param));
	}
	if (!AtEnd())
	{
		Fail(Peek().Location(), Delegate.MacroName + " takes " + std::to_string(ParamCount) + " parameters; found " + Describe(Peek()));
	}
}

namespace
{
	bool IsGeneratedMemberName(std::string_view Name)
	{
		return Name.ends_with("_Implementation") || Name.starts_with("Execute_");
	}

	// A parameter's type as written, without its name and default value.
	std::string ParameterTypeText(const std::vector<FToken>& Tokens, size_t First, size_t End)
	{
		// Moving End back to the first '=' also ends this loop, so a later '=' inside the default
		// value has no effect.
		for (size_t Index = First; Index < End; ++Index)
		{
			if (Tokens[Index].IsPunct('=')) { End = Index; }
		}
		// A last identifier after something is the parameter's name.
		if (End - First >= 2 && Tokens[End - 1].IsIdentifier()) { --End; }
		// Tokens are joined without spaces: "const FString& Name" gives "constFString&". Text
		// compared with it must be built the same way.
		std::string Text;
		for (size_t Index = First; Index < End; ++Index) { Text += Tokens[Index].Text; }
		return Text;
	}
} // namespace

void FHeaderParser::NoteNativeDeclaration(FBodyContext& Context)
{
	// Only looks ahead and leaves Pos alone, because ParseMember goes on to NoteNestedType and
	// SkipStatement from the same place. A member that doesn't fit is passed over without an
	// error.
	size_t Open = Pos;
	while (Open < Limit && !Tokens[Open].IsPunct('(') && !Tokens[Open].IsPunct(';') && !Tokens[Open].IsPunct('{') &&
		!Tokens[Open].IsPunct('='))
	{
		++Open;
	}
	// The order of the tests guards the indexing: Open is known to be past Pos and below Limit
	// before its token and the one before it are read.
	if (!Context.Class || Open == Pos || Open >= Limit || !Tokens[Open].IsPunct('(') || !IsGeneratedMemberName(Tokens[Open - 1].Text))
	{
		return;
	}
	const size_t Close = FindClosing(Open);
	if (Close == NotFound || Close >= Limit) { return; }
	FNativeDeclaration Declaration;
	Declaration.Name = Tokens[Open - 1].Text;
	Declaration.Location = Tokens[Open - 1].Location();
	// Stops short of the name at Open - 1. "virtual bool CanUse_Implementation(" leaves "bool" as
	// the return type.
	for (size_t Index = Pos; Index + 1 < Open; ++Index)
	{
		const FToken& Token = Tokens[Index];
		if (!Token.IsWord("virtual") && !Token.IsWord("static") && !IsFunctionPrefixWord(Token) && !Token.Text.ends_with("_API"))
		{
			Declaration.ReturnType += Token.Text;
		}
	}
	// Parameters end at commas outside brackets and template arguments.
	int Depth = 0;
	size_t First = Open + 1;
	// Close is included so that the last parameter, which no comma ends, is stored too. In
	// "(TMap<int32, FName> Map, int32 Count)" the first comma is met at depth 1 and passed, the
	// second at depth 0 ends a parameter. A ">>" token closes two levels at once.
	for (size_t Index = Open + 1; Index <= Close; ++Index)
	{
		const FToken& Token = Tokens[Index];
		if (Index == Close || (Depth == 0 && Token.IsPunct(',')))
		{
			const std::string Type = ParameterTypeText(Tokens, First, Index);
			// "()" gives an empty text and a lone "(void)" gives "void"; both leave the parameter
			// list empty.
			if (!Type.empty() && !(Type == "void" && Index == Close && Declaration.ParamTypes.empty()))
			{
				Declaration.ParamTypes.push_back(Type);
			}
			First = Index + 1;
		}
		else if (Token.IsPunct('(') || Token.IsPunct('<') || Token.IsPunct('[') || Token.IsPunct('{')) { ++Depth; }
		else if (Token.IsPunct(')') || Token.IsPunct('>') || Token.IsPunct(']') || Token.IsPunct('}')) { --Depth; }
		else if (Token.IsPunct(">>")) { Depth -= 2; }
	}
	Declaration.bConst = Close + 1 < Limit && Tokens[Close + 1].IsWord("const");
	Context.Class->NativeDeclarations.push_back(std::move(Declaration));
}
