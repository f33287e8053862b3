#pragma once

#include "IntegerConstant.h"
#include "Parser.h"

#include <map>

class FHeaderParser
{
public:
	FHeaderParser(FHeader& InHeader, const FLexResult& Lexed, FDiagnostics& InDiagnostics);
	void Parse();

private:
	// Thrown after an error has been reported; a fatal one ends the file.
	struct FParseAbort
	{
		bool bFatal = false;
	};

	// Where the members of a class, struct or interface body go.
	struct FBodyContext
	{
		FClassDecl* Class = nullptr; // classes and both sides of an interface
		FStructDecl* Struct = nullptr;
		std::string_view OwnerName;
		uint32_t* GeneratedBodyLine = nullptr;
		EAccess Access = EAccess::Public;
		bool bInterface = false;
	};

	// Restricts the cursor to the tokens before an index (a closing bracket):
	// past it, Peek returns an End token at that bracket's position.
	class FLimitScope
	{
	public:
		FLimitScope(FHeaderParser& InParser, size_t NewLimit);
		~FLimitScope();

	private:
		FHeaderParser& Parser;
		size_t SavedLimit;
	};

	// Counts one level of nesting for as long as it lives.
	struct FNestingScope
	{
		explicit FNestingScope(size_t& InDepth) : Depth(++InDepth) {}
		~FNestingScope() { --Depth; }
		size_t& Depth;
	};

	static constexpr size_t NotFound = ~size_t(0);
	// Deeper nesting is refused rather than followed down the stack.
	static constexpr size_t MaxNestingDepth = 256;

	FHeader& Header;
	const std::vector<FToken>& Tokens;
	const std::vector<FUndecidedBranch>& UndecidedBranches;
	const std::vector<FUndecidedBranch>& CompilerOnlyBranches;
	const std::vector<std::string_view>& CompilerOnlyTexts;
	FDiagnostics& Diagnostics;
	size_t Pos = 0;
	size_t Limit = 0;
	FToken LimitToken;
	std::map<std::string, FInterfaceDecl*, std::less<>> PendingInterfaces;
	std::string Namespace; // "namespace 'N'" while inside one
	size_t NamespaceDepth = 0;
	size_t TypeDepth = 0;
	std::vector<const FToken*> FileScopeOpen; // brackets that file-scope code has opened
	bool bReportedError = false;

	// Cursor (HeaderParserCore.cpp); the steps every rule takes are inline.
	void SetLimit(size_t NewLimit);
	const FToken& Peek(size_t Ahead = 0) const
	{
		const size_t Index = Pos + Ahead;
		return Index < Limit ? Tokens[Index] : LimitToken;
	}
	const FToken& Next()
	{
		const FToken& Token = Peek();
		if (Pos < Limit) { ++Pos; }
		return Token;
	}
	bool AtEnd() const { return Pos >= Limit; }
	bool TryWord(std::string_view Word)
	{
		if (!Peek().IsWord(Word)) { return false; }
		++Pos;
		return true;
	}
	bool TryPunct(char Char)
	{
		if (!Peek().IsPunct(Char)) { return false; }
		++Pos;
		return true;
	}
	void ExpectPunct(char Char, std::string_view Context);
	const FToken& ExpectIdentifier(std::string_view What);
	void Error(FSourceLocation Where, std::string Message);
	[[noreturn]] void Fail(FSourceLocation Where, std::string Message, bool bFatal = false);
	std::string Describe(const FToken& Token) const;
	size_t FindClosing(size_t OpenIndex) const;
	// Where the group at OpenIndex goes wrong when it does not close: a closer
	// that closes nothing open, or the innermost opener left open.
	size_t FindBracketFault(size_t OpenIndex) const;
	// Ends the file at a macro's "(" whose group does not close: at the bracket
	// that breaks it when the parentheses themselves close, else at the macro.
	[[noreturn]] void FailUnclosedMacro(const FToken& Macro, size_t OpenIndex);
	size_t FindStatementEnd() const;
	size_t CountCommas(size_t First, size_t End) const;
	void SkipGroup();
	void SkipStatement();
	void SkipToEndOfDeclaration();
	std::string_view SourceText(size_t First, size_t End) const;
	// Refuses a reflected declaration that reaches into a conditional branch
	// HeaderTool cannot decide, or one that only one side reads: the compiler
	// may not see what it would register.
	void RefuseUndecided(size_t First, size_t End);
	void RefuseOneSided(size_t First, size_t End);

	void ParseSpecifiers(const FToken& Macro, std::vector<FSpecifier>& Out, FMetadata& Metadata);
	void ParseMetadataGroup(FMetadata& Metadata);
	std::string ParseSpecifierValue();
	FTypeExpr ParseType();
	void ParseTemplateArguments(FTypeExpr& Type);

	// Declarations (HeaderParserTypes.cpp)
	void ParseTopLevelToken();
	void NoteFileScopeBracket(const FToken& Token);
	// At a word before '(': refuses one that misspells a reflection macro.
	void CheckMisspeltMacro(const FToken& Token);
	void NoteHashDeclaration(size_t NameIndex);
	template <typename TDecl, typename FReadHead>
	std::unique_ptr<TDecl> ParseDeclarationHead(const FToken& Macro, size_t& OutClose, FReadHead&& ReadHead);
	void ExpectTypeKeyword(std::string_view Keyword, std::string_view MacroName);
	void ParseClass(const FToken& Macro);
	void ParseStruct(const FToken& Macro);
	void ParseInterface(const FToken& Macro);
	// ": Base" after a type's name, when present; a second base is an error.
	void ParseSingleBase(FNameRef& OutBase, const char* TooManyMessage);
	void ParsePlainClass();
	void NoteOpaqueEnum();
	void ReportReflectionInPlainBody(const FToken& NameToken, size_t Open, size_t Close);
	const FHeader::FMisspeltMacro* MisspeltMacroBefore(const FToken& NameToken) const;
	void CheckNestedPlainType();
	void ParseNamespace();
	void CheckTemplateHead();
	void SkipDeclaration();
	void ParseNativeInterface(FInterfaceDecl& Interface, const FToken& NameToken);
	const FToken& ParseTypeHead(std::string& OutApi, bool& bOutFinal);
	// The index after the attributes that start at Index, if any.
	size_t SkipAttributes(size_t Index) const;
	// The same, with uses of macros that stand for attributes ("PROBE_DEPRECATED("use Y")"):
	// a word written as a macro is, before a parenthesis where a declaration's head or its
	// type would go.
	size_t SkipAttributesAndMacros(size_t Index) const;
	bool IsMacroCall(size_t Index) const;
	// What a declaration's name ends: a property's, a function's or a parameter's.
	enum class EDeclarator : uint8_t
	{
		Property,
		Function,
		Parameter
	};
	// At a word written as a macro, without arguments, where a declaration's
	// words start: a macro for attributes ("#define PROBE_NODISCARD [[nodiscard]]")
	// when the words after it hold a type and a name of their own, else a type
	// of one word ("TCHAR Letter").
	bool IsAttributeMacro(size_t Index, EDeclarator Declarator) const;
	std::vector<FNameRef> ParseBaseList();
	size_t OpenBody(const FToken& Macro, std::string_view TypeName);
	void ParseBodyUntil(FBodyContext& Context, size_t Close);
	void ParseBody(FBodyContext& Context);
	// Notes what the hand-written part of a body declares that generated code must know.
	void NoteHandWrittenMembers(FBodyContext& Context);
	void NoteConstructors(FBodyContext& Context, const std::vector<FToken>& Body, size_t First, size_t End);
	void ParseMember(FBodyContext& Context);
	void FinishInterfaces();
	template <typename TDecl>
	std::unique_ptr<TDecl> NewDecl(const FToken& Macro)
	{
		auto Decl = std::make_unique<TDecl>();
		Decl->Location = Macro.Location();
		Decl->bHeaderToolOnly = Macro.bHeaderToolOnly;
		Decl->Header = &Header;
		Decl->Module = Header.Module;
		return Decl;
	}

	// Members (HeaderParserMembers.cpp)
	void RefuseHeaderToolOnlyMember(const FBodyContext& Context, const FToken& Macro);
	void ParseProperty(FBodyContext& Context);
	void SkipInitializer();
	void ParseFunction(FBodyContext& Context);
	void ParseFunctionPrefix(FFunction& Function, FProperty& Return);
	void ParseFunctionSuffix(FFunction& Function);
	void ParseParameters(FFunction& Function);
	void ParseDelegate(FClassDecl* Owner);
	void ParseDelegateSignature(FDelegateDecl& Delegate, bool bReturnsValue, size_t ParamCount);
	// Notes, without moving the cursor, a member function declared without
	// UFUNCTION whose name generated code uses; the statement is skipped after.
	void NoteNativeDeclaration(FBodyContext& Context);
	void NoteNestedType(FBodyContext& Context);

	// Enumerations (HeaderParserEnums.cpp)
	void ParseEnum(const FToken& Macro);
	void ParseEnumBase(FEnumDecl& Enum);
	void ParseEnumBody(FEnumDecl& Enum);
	FIntegerConstant ExplicitEnumeratorValue(const FEnumDecl& Enum, const FEnumerator& Enumerator, const std::vector<EIntegerType>& Types);
	FIntegerConstant NextEnumeratorValue(const FEnumDecl& Enum, const FEnumerator& Enumerator, const std::vector<EIntegerType>& Types);
	std::optional<FIntegerConstant> LookupEnumerator(
		const FEnumDecl& Enum, const std::vector<EIntegerType>& Types, const std::string& Name, std::string& OutReason) const;
};
