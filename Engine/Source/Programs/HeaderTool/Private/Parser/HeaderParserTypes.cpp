#include "HeaderParser.h"

#include <algorithm>

namespace
{
	bool IsApiMacro(const FToken& Token)
	{
		return Token.IsIdentifier() && Token.Text.ends_with("_API");
	}

	bool IsTypeMacro(std::string_view Word)
	{
		return Word == "UCLASS" || Word == "USTRUCT" || Word == "UENUM" || Word == "UINTERFACE";
	}

	bool IsDeclarationMacro(const FToken& Token)
	{
		return Token.IsIdentifier() && (IsTypeMacro(Token.Text) || Token.Text == "UDELEGATE" || Token.Text.starts_with("DECLARE_DYNAMIC_"));
	}

	// Whether A becomes B by at most one letter added, dropped, changed or swapped with its neighbour.
	bool WithinOneEdit(std::string_view A, std::string_view B)
	{
		if (A.size() > B.size()) { std::swap(A, B); }
		if (B.size() - A.size() > 1) { return false; }
		size_t First = 0;
		while (First < A.size() && A[First] == B[First]) { ++First; }
		if (A.size() < B.size()) { return A.substr(First) == B.substr(First + 1); }
		if (First == A.size()) { return true; }
		const bool bSwapped = First + 1 < A.size() && A[First] == B[First + 1] && A[First + 1] == B[First] &&
			A.substr(First + 2) == B.substr(First + 2);
		return bSwapped || A.substr(First + 1) == B.substr(First + 1);
	}

	// The reflection macro that a call-like word misspells: the compiler stops at
	// an unknown macro, where HeaderTool would pass the declaration over unreflected.
	// A macro's name is upper case, and so is a misspelling of it; a lower-case
	// name (a function, a constructor) is the author's own, and so is one that
	// only adds to a macro's name (UENUMS, UPROPERTY_EX). A macro's name in
	// other case ("uenum") is a misspelling too.
	std::string_view MisspeltMacro(const FToken& Token)
	{
		static constexpr std::string_view Macros[] = {
			"UCLASS", "USTRUCT", "UENUM", "UINTERFACE", "UPROPERTY", "UFUNCTION", "UDELEGATE", "GENERATED_BODY"};
		const std::string_view Word = Token.Text;
		const bool bUpper = std::none_of(Word.begin(), Word.end(), [](char Char) { return Char >= 'a' && Char <= 'z'; });
		if (!bUpper) { return {}; }
		for (std::string_view Macro : Macros)
		{
			if (Word == Macro) { return {}; }
			if (!Word.starts_with(Macro) && WithinOneEdit(Word, Macro)) { return Macro; }
		}
		return {};
	}
} // namespace

void ParseHeader(FHeader& Header, const FLexResult& Lexed, FDiagnostics& Diagnostics)
{
	FHeaderParser(Header, Lexed, Diagnostics).Parse();
}

void FHeaderParser::Parse()
{
	try
	{
		while (!AtEnd()) { ParseTopLevelToken(); }
		// The compiler refuses a header that leaves a bracket open.
		if (!FileScopeOpen.empty() && UndecidedBranches.empty() && !bReportedError)
		{
			Error(FileScopeOpen.back()->Location(), "unclosed " + Describe(*FileScopeOpen.back()) + " at the end of the header");
		}
	}
	catch (const FParseAbort&)
	{
		// Fatal: the rest of the file cannot be read reliably. Pairing errors
		// would only be noise after it.
		return;
	}
	FinishInterfaces();
}

void FHeaderParser::ParseTopLevelToken()
{
	const FToken& Token = Peek();
	if (!Token.IsIdentifier())
	{
		NoteFileScopeBracket(Token);
		++Pos;
		return;
	}
	const std::string_view Word = Token.Text;
	const size_t Start = Pos;
	if (!Namespace.empty() && IsDeclarationMacro(Token))
	{
		Error(Token.Location(), std::string(Word) + " inside " + Namespace + ": reflected types must be declared at global scope");
		SkipDeclaration();
		return;
	}
	try
	{
		if (Word == "UCLASS") { ParseClass(Next()); }
		else if (Word == "USTRUCT") { ParseStruct(Next()); }
		else if (Word == "UENUM") { ParseEnum(Next()); }
		else if (Word == "UINTERFACE") { ParseInterface(Next()); }
		else if (Word == "UDELEGATE" || Word.starts_with("DECLARE_DYNAMIC_")) { ParseDelegate(nullptr); }
		else if (Word == "UPROPERTY" || Word == "UFUNCTION" || Word == "GENERATED_BODY")
		{
			Fail(Token.Location(), std::string(Word) + " outside the body of a UCLASS, USTRUCT or UINTERFACE");
		}
		else if (Word == "class" || Word == "struct") { ParsePlainClass(); }
		else if (Word == "enum") { NoteOpaqueEnum(); }
		else if (Word == "namespace") { ParseNamespace(); }
		else if (Word == "template" && Peek(1).IsPunct('<')) { CheckTemplateHead(); }
		else
		{
			CheckMisspeltMacro(Token);
			if (Word == "GetTypeHash") { NoteHashDeclaration(Pos); }
			++Pos;
		}
	}
	catch (const FParseAbort& Abort)
	{
		if (Abort.bFatal) { throw; }
		// The construct reported its error; resume after its macro.
		Pos = Start + 1;
		if (Peek().IsPunct('(')) { SkipGroup(); }
	}
}

// At "GetTypeHash(": notes one that takes its one parameter by a non-const or
// an rvalue reference, which sets, maps and the registry never call, and one
// that takes it by const reference, which they call beside it.
void FHeaderParser::NoteHashDeclaration(size_t NameIndex)
{
	if (NameIndex + 1 >= Limit || !Tokens[NameIndex + 1].IsPunct('(')) { return; }
	const size_t Close = FindClosing(NameIndex + 1);
	if (Close == NotFound) { return; }
	bool bConst = false;
	size_t References = 0;
	std::string_view Type;
	for (size_t Index = NameIndex + 2; Index < Close; ++Index)
	{
		const FToken& Token = Tokens[Index];
		if (Token.IsWord("const")) { bConst = true; }
		else if (Token.IsPunct('&')) { ++References; }
		else if (Token.IsIdentifier() && Type.empty() && !Token.IsWord("struct") && !Token.IsWord("class")) { Type = Token.Text; }
		else if (Token.IsIdentifier() && References > 0) {} // the parameter's name
		else { return; }
	}
	// In a namespace the name may be another type than the file's: the compiler checks it in generated code.
	if (Type.empty() || References == 0 || NamespaceDepth > 0) { return; }
	if (bConst && References == 1) { Header.ConstHashes.emplace_back(Type); }
	else { Header.NonConstHashes.emplace_back(std::string(Type), Tokens[NameIndex].Location()); }
}

void FHeaderParser::CheckMisspeltMacro(const FToken& Token)
{
	if (!Peek(1).IsPunct('(')) { return; }
	if (const std::string_view Macro = MisspeltMacro(Token); !Macro.empty())
	{
		Header.MisspeltMacros.push_back({std::string(Token.Text), Macro, Token.Location()});
	}
}

// What the declarations at file scope leave of brackets: a function's body, an
// extern "C" block. A closer that closes nothing the compiler refuses. Branches
// that HeaderTool cannot decide may each open what one closer closes: there it
// cannot tell, nor after an error, whose recovery may leave anything behind.
void FHeaderParser::NoteFileScopeBracket(const FToken& Token)
{
	if (!UndecidedBranches.empty() || bReportedError) { return; }
	if (Token.IsOpeningBracket()) { FileScopeOpen.push_back(&Token); }
	else if (const char Opener = Token.OpenerItCloses())
	{
		if (!FileScopeOpen.empty() && FileScopeOpen.back()->IsPunct(Opener)) { FileScopeOpen.pop_back(); }
		else
		{
			// Each stray one is reported: none leaves anything to recover from.
			Error(Token.Location(), "stray " + Describe(Token) + " at file scope: nothing it closes is open");
			bReportedError = false;
		}
	}
}

// At "enum": "enum [class] Name [: Type];" declares an enumeration without its
// enumerators, which is enough to hold one.
void FHeaderParser::NoteOpaqueEnum()
{
	size_t Index = Pos + 1;
	if (Index < Limit && (Tokens[Index].IsWord("class") || Tokens[Index].IsWord("struct"))) { ++Index; }
	if (Index < Limit && Tokens[Index].IsIdentifier() && Namespace.empty())
	{
		const std::string_view Name = Tokens[Index].Text;
		while (++Index < Limit && !Tokens[Index].IsPunct('{') && !Tokens[Index].IsPunct(';')) {}
		if (Index < Limit && Tokens[Index].IsPunct(';')) { Header.ForwardDeclarations.emplace_back(Name); }
	}
	++Pos;
}

// Generated code names reflected types without a qualifier, so they live at
// global scope. The rest of a namespace is read as the file's top level.
void FHeaderParser::ParseNamespace()
{
	const FToken& Keyword = Next();
	std::string Name;
	while (Peek().IsIdentifier() || Peek().IsPunct("::")) { Name += Next().Text; }
	if (!Peek().IsPunct('{'))
	{
		return; // an alias or a using-directive
	}
	if (NamespaceDepth == MaxNestingDepth)
	{
		Fail(Keyword.Location(), "namespaces nest deeper than " + std::to_string(MaxNestingDepth) + " levels", true);
	}
	const size_t Close = FindClosing(Pos);
	if (Close == NotFound && UndecidedBranches.empty() && FindBracketFault(Pos) == Pos)
	{
		Error(Keyword.Location(), "unclosed " + (Name.empty() ? std::string("anonymous namespace") : "namespace '" + Name + "'") +
				": missing '}' at the end of the header");
	}
	const std::string Outer = Namespace;
	Namespace = Name.empty() ? "an anonymous namespace" : "namespace '" + Name + "'";
	{
		FNestingScope Nesting(NamespaceDepth);
		FLimitScope Scope(*this, Close == NotFound ? Limit : Close);
		++Pos;
		while (!AtEnd()) { ParseTopLevelToken(); }
	}
	Namespace = Outer;
	Pos = Close == NotFound ? Limit : Close + 1;
}

// At "template <": a template head followed by a reflection macro declares a
// template, which generated code cannot register.
void FHeaderParser::CheckTemplateHead()
{
	const FToken& Template = Next();
	size_t Depth = 0;
	while (!AtEnd())
	{
		if (Peek().IsPunct('(') || Peek().IsPunct('[') || Peek().IsPunct('{'))
		{
			SkipGroup();
			continue;
		}
		Depth += Peek().IsPunct('<');
		Depth -= Peek().IsPunct('>');
		++Pos;
		if (Depth == 0) { break; }
	}
	if (IsDeclarationMacro(Peek()))
	{
		Error(Template.Location(), "template before " + std::string(Peek().Text) + ": a reflected type cannot be a template");
		SkipDeclaration();
	}
}

// At a reflection macro that has been reported: steps over it, its arguments
// and the declaration it introduces.
void FHeaderParser::SkipDeclaration()
{
	++Pos;
	if (Peek().IsPunct('(')) { SkipGroup(); }
	SkipToEndOfDeclaration();
}

// After "class" or "struct": [API_MACRO...] Name [final], with attributes
// ("alignas(16)", "[[nodiscard]]", or a macro that stands for them) in any
// order with the API macro. The name is the last word before the base list or body.
const FToken& FHeaderParser::ParseTypeHead(std::string& OutApi, bool& bOutFinal)
{
	Pos = SkipAttributesAndMacros(Pos);
	const FToken* Name = &ExpectIdentifier("a type name");
	while ((Peek().IsIdentifier() && !Peek().IsWord("final")) || SkipAttributesAndMacros(Pos) != Pos)
	{
		if (IsApiMacro(*Name)) OutApi = Name->Text;
		Pos = SkipAttributesAndMacros(Pos);
		Name = &ExpectIdentifier("a type name");
	}
	bOutFinal = TryWord("final");
	return *Name;
}

size_t FHeaderParser::SkipAttributes(size_t Index) const
{
	while (Index + 1 < Limit)
	{
		const FToken& Token = Tokens[Index];
		const bool bCall = Token.IsWord("alignas") || Token.IsWord("__attribute__") || Token.IsWord("__declspec");
		if (!(bCall && Tokens[Index + 1].IsPunct('(')) && !(Token.IsPunct('[') && Tokens[Index + 1].IsPunct('['))) { break; }
		const size_t Close = FindClosing(bCall ? Index + 1 : Index);
		if (Close == NotFound) { break; }
		Index = Close + 1;
	}
	return Index;
}

namespace
{
	// "PROBE_DEPRECATED", "MY_ALIGN_16": upper case, digits and underscores, as macros are written.
	bool IsWrittenAsMacro(const FToken& Token)
	{
		if (!Token.IsIdentifier() || Token.Text.size() < 2) return false;
		bool bLetter = false;
		for (const char Char : Token.Text)
		{
			if (Char >= 'a' && Char <= 'z') return false;
			bLetter |= Char >= 'A' && Char <= 'Z';
		}
		// The reflection macros and those that mark a function's body stand for no attribute.
		static constexpr std::string_view Reserved[] = {"UPROPERTY", "UFUNCTION", "UPARAM", "UMETA", "UCLASS", "USTRUCT", "UENUM",
			"UINTERFACE", "UDELEGATE", "GENERATED_BODY", "PURE_VIRTUAL"};
		return bLetter && std::find(std::begin(Reserved), std::end(Reserved), Token.Text) == std::end(Reserved) &&
			!Token.Text.starts_with("DECLARE_");
	}
} // namespace

bool FHeaderParser::IsMacroCall(size_t Index) const
{
	return Index + 1 < Limit && Tokens[Index + 1].IsPunct('(') && IsWrittenAsMacro(Tokens[Index]);
}

size_t FHeaderParser::SkipAttributesAndMacros(size_t Index) const
{
	for (;;)
	{
		Index = SkipAttributes(Index);
		if (!IsMacroCall(Index)) return Index;
		const size_t Close = FindClosing(Index + 1);
		if (Close == NotFound) return Index;
		Index = Close + 1;
	}
}

namespace
{
	// Words of a declaration that name no type of their own.
	bool IsSpecifierWord(const FToken& Token)
	{
		static constexpr std::string_view Words[] = {"const", "volatile", "mutable", "static", "virtual", "inline", "FORCEINLINE",
			"FORCENOINLINE", "explicit", "constexpr", "consteval", "extern", "thread_local", "struct", "class", "union", "enum", "typename"};
		return std::find(std::begin(Words), std::end(Words), Token.Text) != std::end(Words) || Token.Text.ends_with("_API");
	}

	// The built-in types' words, which together name one type ("unsigned long").
	bool IsBuiltInTypeWord(const FToken& Token)
	{
		static constexpr std::string_view Words[] = {
			"void", "bool", "char", "wchar_t", "char8_t", "char16_t", "char32_t", "short", "int", "long", "signed", "unsigned", "float", "double", "auto"};
		return std::find(std::begin(Words), std::end(Words), Token.Text) != std::end(Words);
	}
} // namespace

bool FHeaderParser::IsAttributeMacro(size_t Index, EDeclarator Declarator) const
{
	if (Index >= Limit || !IsWrittenAsMacro(Tokens[Index]) || IsMacroCall(Index)) return false;
	// The names up to the declaration's own, this one's included: a type and a name follow it when there are three.
	size_t Names = 0;
	bool bBuiltIn = false;
	for (size_t At = Index; At < Limit;)
	{
		const FToken& Token = Tokens[At];
		if (const size_t After = SkipAttributesAndMacros(At); After != At)
		{
			At = After;
			continue;
		}
		if (Token.IsPunct('<'))
		{
			for (size_t Depth = 0; At < Limit; ++At)
			{
				Depth += Tokens[At].IsPunct('<') ? 1 : Tokens[At].IsPunct('>') ? size_t(-1) : 0;
				if (Depth == 0) break;
			}
			++At;
			continue;
		}
		const bool bEnds = Token.IsPunct('(') || Token.IsPunct(';') || Token.IsPunct('=') || Token.IsPunct('{') || Token.IsPunct('[') ||
			Token.IsPunct(',') || Token.IsPunct(':');
		if (bEnds) return Token.IsPunct('(') == (Declarator == EDeclarator::Function) && Names + bBuiltIn >= 3;
		if (Token.IsIdentifier() && IsBuiltInTypeWord(Token)) { bBuiltIn = true; }
		else if (Token.IsIdentifier() && !IsSpecifierWord(Token) && !(At > Index && Tokens[At - 1].IsPunct("::"))) { ++Names; }
		++At;
	}
	return Declarator != EDeclarator::Function && Names + bBuiltIn >= 3;
}

std::vector<FNameRef> FHeaderParser::ParseBaseList()
{
	std::vector<FNameRef> Bases;
	do {
		while (TryWord("public") || TryWord("protected") || TryWord("private") || TryWord("virtual")) {}
		const FTypeExpr Base = ParseType();
		if (Base.IsPointer() || Base.bReference || Base.bConst) { Fail(Base.Location, "expected a base class name"); }
		Bases.push_back({Base.ToString(), Base.NameLocation});
	} while (TryPunct(','));
	return Bases;
}

// At the body's "{": returns the index of its "}". An unterminated body is
// still read to the end of the file first, so that an unclosed macro inside
// it is reported where it is rather than as the whole class.
size_t FHeaderParser::OpenBody(const FToken& Macro, std::string_view TypeName)
{
	if (!Peek().IsPunct('{'))
	{
		Fail(Peek().Location(), "expected '{' after the head of '" + std::string(TypeName) + "', found " + Describe(Peek()));
	}
	const size_t Close = FindClosing(Pos);
	if (Close == NotFound)
	{
		const size_t BodyOpen = Pos;
		FBodyContext Scratch;
		FClassDecl ScratchClass;
		uint32_t ScratchLine = 0;
		Scratch.Class = &ScratchClass;
		Scratch.OwnerName = TypeName;
		Scratch.GeneratedBodyLine = &ScratchLine;
		++Pos;
		ParseBody(Scratch);
		// A bracket inside the body that closes nothing, or one that its group leaves open.
		const size_t Fault = FindBracketFault(BodyOpen);
		const std::string Where = " in the body of '" + std::string(TypeName) + "'";
		if (Fault != NotFound && Tokens[Fault].Text.find_first_of(")]}") != std::string_view::npos)
		{
			Fail(Tokens[Fault].Location(), "stray " + Describe(Tokens[Fault]) + Where + ": nothing it closes is open", true);
		}
		if (Fault != NotFound && Fault != BodyOpen)
		{
			Fail(Tokens[Fault].Location(), "unclosed " + Describe(Tokens[Fault]) + Where, true);
		}
		Fail(Macro.Location(), "unterminated '" + std::string(TypeName) + "': missing '}'", true);
	}
	return Close;
}

// The scaffold of every reflected type: the macro's specifiers, the head that
// ReadHead reads up to the body, and the body's "{". Returns the declaration and
// the index of its "}", or nothing once an error in the head has been reported
// and the declaration skipped.
template <typename TDecl, typename FReadHead>
std::unique_ptr<TDecl> FHeaderParser::ParseDeclarationHead(const FToken& Macro, size_t& OutClose, FReadHead&& ReadHead)
{
	auto Decl = NewDecl<TDecl>(Macro);
	const size_t MacroIndex = static_cast<size_t>(&Macro - Tokens.data());
	try
	{
		RefuseUndecided(MacroIndex, MacroIndex + 1);
		ParseSpecifiers(Macro, Decl->Specifiers, Decl->Metadata);
		ReadHead(*Decl);
		OutClose = OpenBody(Macro, Decl->Name);
		RefuseUndecided(MacroIndex, Pos + 1);
	}
	catch (const FParseAbort& Abort)
	{
		if (Abort.bFatal) { throw; }
		SkipToEndOfDeclaration();
		return nullptr;
	}
	return Decl;
}

void FHeaderParser::ExpectTypeKeyword(std::string_view Keyword, std::string_view MacroName)
{
	if (!TryWord(Keyword))
	{
		Fail(Peek().Location(),
			"expected '" + std::string(Keyword) + "' after " + std::string(MacroName) + "(...), found " + Describe(Peek()));
	}
}

void FHeaderParser::ParseClass(const FToken& Macro)
{
	size_t Close = 0;
	std::unique_ptr<FClassDecl> Class = ParseDeclarationHead<FClassDecl>(Macro, Close, [&](FClassDecl& Decl) {
		ExpectTypeKeyword("class", "UCLASS");
		Decl.Name = ParseTypeHead(Decl.Api, Decl.bFinal).Text;
		if (TryPunct(':'))
		{
			std::vector<FNameRef> Bases = ParseBaseList();
			Decl.SuperName = Bases.front();
			Decl.InterfaceNames.assign(Bases.begin() + 1, Bases.end());
		}
	});
	if (!Class) { return; }
	Class->BodyEndLine = Tokens[Close].Line;
	FBodyContext Context{
		.Class = Class.get(), .OwnerName = Class->Name, .GeneratedBodyLine = &Class->GeneratedBodyLine, .Access = EAccess::Private};
	ParseBodyUntil(Context, Close);
	Header.Types.push_back(std::move(Class));
}

void FHeaderParser::ParseStruct(const FToken& Macro)
{
	size_t Close = 0;
	EAccess DefaultAccess = EAccess::Public;
	std::unique_ptr<FStructDecl> Struct = ParseDeclarationHead<FStructDecl>(Macro, Close, [&](FStructDecl& Decl) {
		if (TryWord("class")) { DefaultAccess = EAccess::Private; }
		else { ExpectTypeKeyword("struct", "USTRUCT"); }
		bool bFinal = false;
		Decl.Name = ParseTypeHead(Decl.Api, bFinal).Text;
		ParseSingleBase(Decl.SuperName, "a USTRUCT can have only one base");
	});
	if (!Struct) { return; }
	Struct->BodyEndLine = Tokens[Close].Line;
	FBodyContext Context{
		.Struct = Struct.get(), .OwnerName = Struct->Name, .GeneratedBodyLine = &Struct->GeneratedBodyLine, .Access = DefaultAccess};
	ParseBodyUntil(Context, Close);
	Header.Types.push_back(std::move(Struct));
}

void FHeaderParser::ParseSingleBase(FNameRef& OutBase, const char* TooManyMessage)
{
	if (!TryPunct(':')) { return; }
	std::vector<FNameRef> Bases = ParseBaseList();
	if (Bases.size() > 1) { Fail(Bases[1].Location, TooManyMessage); }
	OutBase = Bases.front();
}

void FHeaderParser::ParseInterface(const FToken& Macro)
{
	size_t Close = 0;
	std::unique_ptr<FInterfaceDecl> Interface = ParseDeclarationHead<FInterfaceDecl>(Macro, Close, [&](FInterfaceDecl& Decl) {
		ExpectTypeKeyword("class", "UINTERFACE");
		const size_t Head = Pos;
		Decl.Name = ParseTypeHead(Decl.Api, Decl.bFinal).Text;
		for (size_t Index = Head + 1; Index < Pos; ++Index)
		{
			Decl.bDeprecated |= Tokens[Index].IsWord("deprecated") && (Tokens[Index - 1].IsPunct('[') || Tokens[Index - 1].IsPunct('('));
		}
		ParseSingleBase(Decl.SuperName, "the UINTERFACE side of an interface has only its super as a base");
	});
	if (!Interface) { return; }
	Interface->BodyEndLine = Tokens[Close].Line;
	Interface->NativeName = Interface->Name.size() > 1 ? "I" + Interface->Name.substr(1) : Interface->Name;
	FBodyContext Context{.Class = Interface.get(),
		.OwnerName = Interface->Name,
		.GeneratedBodyLine = &Interface->GeneratedBodyLine,
		.Access = EAccess::Private,
		.bInterface = true};
	ParseBodyUntil(Context, Close);
	PendingInterfaces[Interface->NativeName] = Interface.get();
	Header.Types.push_back(std::move(Interface));
}

// A class or struct without a reflection macro. Its body is stepped over,
// unless it is the native side of an interface declared above it; a body that
// uses reflection macros without one is an error.
void FHeaderParser::ParsePlainClass()
{
	size_t Index = SkipAttributes(Pos + 1);
	while (Index < Limit && IsApiMacro(Tokens[Index]) && Index + 1 < Limit && Tokens[Index + 1].IsIdentifier()) { Index = SkipAttributes(Index + 1); }
	if (Index >= Limit || !Tokens[Index].IsIdentifier())
	{
		++Pos;
		return;
	}
	const FToken& NameToken = Tokens[Index];
	size_t Open = Index + 1;
	if (Open < Limit && Tokens[Open].IsWord("final")) { ++Open; }
	if (Open >= Limit || !(Tokens[Open].IsPunct(':') || Tokens[Open].IsPunct('{')))
	{
		// A forward declaration or an elaborated type: either declares the name.
		if (Namespace.empty()) { Header.ForwardDeclarations.emplace_back(NameToken.Text); }
		++Pos;
		return;
	}
	while (Open < Limit && !Tokens[Open].IsPunct('{') && !Tokens[Open].IsPunct(';') && !Tokens[Open].IsPunct('(')) { ++Open; }
	if (Open >= Limit || !Tokens[Open].IsPunct('{'))
	{
		++Pos;
		return;
	}

	if (const auto Pending = PendingInterfaces.find(NameToken.Text); Pending != PendingInterfaces.end())
	{
		FInterfaceDecl& Interface = *Pending->second;
		++Pos;
		ParseNativeInterface(Interface, NameToken);
		return;
	}

	const size_t Close = FindClosing(Open);
	if (Close == NotFound)
	{
		++Pos;
		return;
	}
	Header.PlainClasses.emplace_back(NameToken.Text);
	ReportReflectionInPlainBody(NameToken, Open, Close);
	Pos = Close + 1;
}

// Nothing in the body of a class without a reflection macro is registered:
// the first reflection macro in it is reported rather than dropped.
void FHeaderParser::ReportReflectionInPlainBody(const FToken& NameToken, size_t Open, size_t Close)
{
	for (size_t Inner = Open + 1; Inner < Close; ++Inner)
	{
		const FToken& Token = Tokens[Inner];
		const bool bMember = Token.IsWord("GENERATED_BODY") || Token.IsWord("UPROPERTY") || Token.IsWord("UFUNCTION");
		if (bMember || IsDeclarationMacro(Token))
		{
			const std::string Name(NameToken.Text);
			if (bMember && IsNativeInterfaceName(Name))
			{
				Error(NameToken.Location(), "interface class '" + Name + "' has no matching UINTERFACE 'U" + Name.substr(1) + "'");
			}
			else
			{
				const std::string Message = std::string(Token.Text) + " in '" + Name + "', which is not declared with UCLASS, USTRUCT or UINTERFACE";
				// A misspelt macro before the head is what the author wrote wrong.
				if (const FHeader::FMisspeltMacro* Misspelt = MisspeltMacroBefore(NameToken))
				{
					bReportedError = true;
					Diagnostics.Error(Header.Path, Header.Order, Misspelt->Location,
						"'" + Misspelt->Word + "' is not a reflection macro: did you mean " + std::string(Misspelt->Macro) + "?",
						{{Header.Path, Token.Location(), Message}});
				}
				else { Error(Token.Location(), Message); }
			}
			return;
		}
	}
}

// "USTRCT(...) struct FName": the misspelt word, when one stands before the type's keyword.
const FHeader::FMisspeltMacro* FHeaderParser::MisspeltMacroBefore(const FToken& NameToken) const
{
	size_t Index = size_t(&NameToken - Tokens.data());
	while (Index > 0 && !Tokens[Index].IsWord("struct") && !Tokens[Index].IsWord("class")) { --Index; }
	if (Index < 2 || !Tokens[Index - 1].IsPunct(')') || Header.MisspeltMacros.empty()) { return nullptr; }
	size_t Depth = 0;
	for (size_t Before = Index - 1; Before > 0; --Before)
	{
		Depth += Tokens[Before].IsPunct(')');
		if (Tokens[Before].IsPunct('(') && --Depth == 0)
		{
			const FHeader::FMisspeltMacro& Last = Header.MisspeltMacros.back();
			const FSourceLocation Word = Tokens[Before - 1].Location();
			return Last.Location.Line == Word.Line && Last.Location.Column == Word.Column ? &Last : nullptr;
		}
	}
	return nullptr;
}

// At "class" or "struct" in a reflected body: a nested type is not reflected.
void FHeaderParser::CheckNestedPlainType()
{
	size_t Index = SkipAttributes(Pos + 1);
	while (Index + 1 < Limit && IsApiMacro(Tokens[Index]) && Tokens[Index + 1].IsIdentifier()) { Index = SkipAttributes(Index + 1); }
	if (Index >= Limit || !Tokens[Index].IsIdentifier()) { return; }
	size_t Open = Index + 1;
	while (Open < Limit && !Tokens[Open].IsPunct('{') && !Tokens[Open].IsPunct(';') && !Tokens[Open].IsPunct('(')) { ++Open; }
	const size_t Close = Open < Limit && Tokens[Open].IsPunct('{') ? FindClosing(Open) : NotFound;
	if (Close != NotFound) { ReportReflectionInPlainBody(Tokens[Index], Open, Close); }
}

// "using X =", "typedef ... X;", "struct X {", "enum class X : T {" and the like.
void FHeaderParser::NoteNestedType(FBodyContext& Context)
{
	FTypeDecl* Owner = Context.Class ? static_cast<FTypeDecl*>(Context.Class) : Context.Struct;
	if (!Owner) { return; }
	const FToken& Head = Peek();
	size_t Index = NotFound;
	if (Head.IsWord("using") && Peek(1).IsIdentifier() && Peek(2).IsPunct('=')) { Index = Pos + 1; }
	else if (Head.IsWord("typedef"))
	{
		size_t End = Pos;
		while (End < Limit && !Tokens[End].IsPunct(';'))
		{
			const size_t Close = Tokens[End].IsOpeningBracket() ? FindClosing(End) : End;
			if (Close == NotFound) { return; }
			End = Close + 1;
		}
		if (End < Limit && Tokens[End - 1].IsIdentifier()) { Index = End - 1; }
	}
	else if (Head.IsWord("struct") || Head.IsWord("class") || Head.IsWord("enum") || Head.IsWord("union"))
	{
		size_t Name = Pos + 1;
		if (Head.IsWord("enum") && Name < Limit && (Tokens[Name].IsWord("class") || Tokens[Name].IsWord("struct"))) { ++Name; }
		Name = SkipAttributes(Name);
		const bool bDeclares = Name + 1 < Limit && Tokens[Name].IsIdentifier() &&
			(Tokens[Name + 1].IsPunct('{') || Tokens[Name + 1].IsPunct(';') || Tokens[Name + 1].IsPunct(':') || Tokens[Name + 1].IsWord("final"));
		if (bDeclares) { Index = Name; }
	}
	if (Index != NotFound) { Owner->NestedTypes.emplace_back(Tokens[Index].Text, Tokens[Index].Location()); }
}

// The I-side of an interface: its functions belong to the UINTERFACE declaration.
void FHeaderParser::ParseNativeInterface(FInterfaceDecl& Interface, const FToken& NameToken)
{
	bool bFinal = false;
	ParseTypeHead(Interface.NativeApi, bFinal);
	Interface.NativeLocation = NameToken.Location();
	Interface.bHasNativeSide = true;
	if (TryPunct(':'))
	{
		ParseBaseList(); // other interfaces' native sides; the UINTERFACE super says the same
	}
	const size_t Close = OpenBody(NameToken, NameToken.Text);

	FBodyContext Context;
	Context.Class = &Interface;
	Context.OwnerName = NameToken.Text;
	Context.GeneratedBodyLine = &Interface.NativeGeneratedBodyLine;
	Context.Access = EAccess::Private;
	Context.bInterface = true;
	ParseBodyUntil(Context, Close);
}

void FHeaderParser::FinishInterfaces()
{
	for (const auto& [NativeName, Interface] : PendingInterfaces)
	{
		if (!Interface->bHasNativeSide)
		{
			Error(Interface->Location, "UINTERFACE '" + Interface->Name + "' has no matching class '" + NativeName + "' after it");
		}
	}
}

// Parses the body that ends at Close and the ';' after it.
void FHeaderParser::ParseBodyUntil(FBodyContext& Context, size_t Close)
{
	{
		FLimitScope Scope(*this, Close);
		++Pos;
		ParseBody(Context);
	}
	Pos = Close + 1;
	if (!TryPunct(';')) { Error(Peek().Location(), "expected ';' after '" + std::string(Context.OwnerName) + "'"); }
}

namespace
{
	// "()", "(void)", "(...)" or parameters that each have a default: a constructor the registry can call with nothing.
	bool CallableWithoutArguments(const std::vector<FToken>& Tokens, size_t Open, size_t Close)
	{
		if (Close == Open + 1 || (Close == Open + 2 && (Tokens[Open + 1].IsWord("void") || Tokens[Open + 1].IsPunct('.')))) return true;
		size_t Depth = 0;
		bool bDefault = false;
		for (size_t Index = Open + 1; Index < Close; ++Index)
		{
			const FToken& Token = Tokens[Index];
			if (Token.IsOpeningBracket() || Token.IsPunct('<')) ++Depth;
			else if ((Token.OpenerItCloses() || Token.IsPunct('>')) && Depth > 0) --Depth;
			else if (Depth == 0 && Token.IsPunct('=')) bDefault = true;
			else if (Depth == 0 && Token.IsPunct(','))
			{
				if (!bDefault) return false;
				bDefault = false;
			}
			else if (Depth == 0 && Token.IsPunct('.')) return true;
		}
		return bDefault;
	}

	size_t ClosingParenthesis(const std::vector<FToken>& Tokens, size_t Open, size_t Limit)
	{
		size_t Depth = 0;
		for (size_t Index = Open; Index < Limit; ++Index)
		{
			Depth += Tokens[Index].IsPunct('(');
			if (Tokens[Index].IsPunct(')') && --Depth == 0) return Index;
		}
		return Limit;
	}
} // namespace

// What the constructors among Tokens[First, Limit) tell: the engine calls one
// that takes nothing or an initializer; a structure declaring one gets none.
void FHeaderParser::NoteConstructors(FBodyContext& Context, const std::vector<FToken>& Body, size_t First, size_t End)
{
	for (size_t Index = First; Index + 1 < End; ++Index)
	{
		const FToken& Token = Body[Index];
		// "Owner(" not preceded by '~' is a constructor; what it takes decides how the engine calls it.
		const bool bConstructor = !Context.bInterface && Token.IsWord(Context.OwnerName) && Body[Index + 1].IsPunct('(') &&
			!(Index > 0 && Body[Index - 1].IsPunct('~'));
		if (bConstructor && Context.Struct) { Context.Struct->bDeclaresConstructor = true; }
		// "[[deprecated", "[[gnu::deprecated" or "__attribute__((deprecated".
		const bool bDeprecated = Token.IsWord("deprecated") && Index > 0 &&
			(Body[Index - 1].IsPunct('[') || Body[Index - 1].IsPunct('(') || Body[Index - 1].IsPunct("::"));
		if (bDeprecated && Context.Struct) { Context.Struct->bDeprecatedMember = true; }
		if (!bConstructor || !Context.Class) { continue; }
		EDeclaredConstructor& Declared = Context.Class->DeclaredConstructor;
		const size_t Close = ClosingParenthesis(Body, Index + 1, End);
		const bool bInitializer = Index + 2 < Close && (Body[Index + 2].IsWord("FObjectInitializer") ||
			(Index + 3 < Close && Body[Index + 2].IsWord("const") && Body[Index + 3].IsWord("FObjectInitializer")));
		if (!bInitializer && CallableWithoutArguments(Body, Index + 1, Close)) { Declared = EDeclaredConstructor::Default; }
		else if (Declared == EDeclaredConstructor::None)
		{
			for (size_t Arg = Index + 2; Arg < Close; ++Arg)
			{
				if (Body[Arg].IsWord("FObjectInitializer")) { Declared = EDeclaredConstructor::ObjectInitializer; }
			}
		}
	}
}

void FHeaderParser::NoteHandWrittenMembers(FBodyContext& Context)
{
	NoteConstructors(Context, Tokens, Pos, Limit);
	// A constructor that only the compiler reads ("#if CPP") is one all the same.
	if (CompilerOnlyTexts.empty() || Pos >= Limit) return;
	const char* const BodyStart = Tokens[Pos].Text.data();
	const char* const BodyEnd = Tokens[Limit].Text.data();
	for (const std::string_view Text : CompilerOnlyTexts)
	{
		if (Text.data() < BodyStart || Text.data() >= BodyEnd) continue;
		const FLexResult Lexed = LexHeader(Text);
		NoteConstructors(Context, Lexed.Tokens, 0, Lexed.Tokens.size() - 1);
	}
}

void FHeaderParser::ParseBody(FBodyContext& Context)
{
	// Members are large; sizing their lists once avoids moving them as they grow.
	size_t PropertyCount = 0;
	size_t FunctionCount = 0;
	for (size_t Index = Pos; Index < Limit; ++Index)
	{
		PropertyCount += Tokens[Index].IsWord("UPROPERTY");
		FunctionCount += Tokens[Index].IsWord("UFUNCTION");
	}
	NoteHandWrittenMembers(Context);
	if (Context.Class)
	{
		Context.Class->Properties.reserve(Context.Class->Properties.size() + PropertyCount);
		Context.Class->Functions.reserve(Context.Class->Functions.size() + FunctionCount);
	}
	else if (Context.Struct) { Context.Struct->Properties.reserve(PropertyCount); }

	while (!AtEnd())
	{
		const size_t MemberStart = Pos;
		try
		{
			ParseMember(Context);
		}
		catch (const FParseAbort& Abort)
		{
			if (Abort.bFatal) { throw; }
			Pos = MemberStart + 1;
			if (Peek().IsPunct('(')) { SkipGroup(); }
			SkipStatement();
		}
		if (Pos == MemberStart) { ++Pos; }
	}
}

void FHeaderParser::ParseMember(FBodyContext& Context)
{
	const FToken& Token = Peek();
	if (!Token.IsIdentifier())
	{
		SkipStatement();
		return;
	}
	const std::string_view Word = Token.Text;
	if ((Word == "public" || Word == "protected" || Word == "private") && Peek(1).IsPunct(':'))
	{
		Context.Access = Word == "public" ? EAccess::Public : Word == "protected" ? EAccess::Protected : EAccess::Private;
		Pos += 2;
	}
	else if (Word == "GENERATED_BODY")
	{
		RefuseUndecided(Pos, Pos + 1);
		if (*Context.GeneratedBodyLine != 0)
		{
			Fail(Token.Location(),
				"second GENERATED_BODY() in '" + std::string(Context.OwnerName) + "' (the first is on line " +
					std::to_string(*Context.GeneratedBodyLine) + ")");
		}
		++Pos;
		ExpectPunct('(', "after GENERATED_BODY");
		ExpectPunct(')', "after GENERATED_BODY(");
		TryPunct(';');
		*Context.GeneratedBodyLine = Token.Line;
		// The generated body ends with an access specifier of its own.
		Context.Access = Context.Struct ? EAccess::Public : EAccess::Private;
	}
	else if (Word == "UPROPERTY")
	{
		if (Context.bInterface)
		{
			Fail(Token.Location(), "UPROPERTY is not allowed in interface '" + std::string(Context.OwnerName) + "'");
		}
		ParseProperty(Context);
	}
	else if (Word == "UFUNCTION")
	{
		if (Context.Struct) { Fail(Token.Location(), "UFUNCTION is not allowed in USTRUCT '" + std::string(Context.OwnerName) + "'"); }
		ParseFunction(Context);
	}
	else if (Word == "UDELEGATE" || Word.starts_with("DECLARE_DYNAMIC_"))
	{
		if (!Context.Class)
		{
			Fail(Token.Location(),
				"delegates are declared at file scope or in a class, not in USTRUCT '" + std::string(Context.OwnerName) + "'");
		}
		ParseDelegate(Context.Class);
	}
	else if (IsTypeMacro(Word))
	{
		Fail(Token.Location(), std::string(Word) + " inside the body of '" + std::string(Context.OwnerName) + "' (missing '}'?)");
	}
	else
	{
		if (Word == "class" || Word == "struct") { CheckNestedPlainType(); }
		CheckMisspeltMacro(Token);
		for (size_t Index = Pos; Index + 1 < Limit && !Tokens[Index].IsPunct(';') && !Tokens[Index].IsPunct('{'); ++Index)
		{
			if (Tokens[Index].IsWord("GetTypeHash"))
			{
				NoteHashDeclaration(Index);
				break;
			}
		}
		NoteNativeDeclaration(Context);
		NoteNestedType(Context);
		SkipStatement();
	}
}
