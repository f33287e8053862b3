/*
 * Supplies the token cursor that the parser's rules run on, and the rules that several
 * declarations share: specifier lists, metadata, values and types. Pos and Limit are the shared
 * state: a rule finds the closer of a bracket group, narrows Limit to it with an FLimitScope,
 * reads until AtEnd, then sets Pos just past the closer. Problems go through Error, which lets
 * parsing go on, or Fail, which throws FParseAbort for the rule that owns the declaration to
 * catch. The skipping functions then move the cursor to a place where parsing can resume.
 */
#include "HeaderParser.h"

#include "StringLiteral.h"

#include <algorithm>

// Scopes nest: each one remembers the limit it replaced, so they must end in reverse order of
// creation, as local variables do.
FHeaderParser::FLimitScope::FLimitScope(FHeaderParser& InParser, size_t NewLimit) : Parser(InParser), SavedLimit(InParser.Limit)
{
	Parser.SetLimit(NewLimit);
}

FHeaderParser::FLimitScope::~FLimitScope()
{
	// Also runs while an FParseAbort unwinds, so a handler outside the group recovers under the
	// outer limit and can skip past the group's closer.
	Parser.SetLimit(SavedLimit);
}

FHeaderParser::FHeaderParser(FHeader& InHeader, const FLexResult& Lexed, FDiagnostics& InDiagnostics)
	: Header(InHeader), Tokens(Lexed.Tokens), UndecidedBranches(Lexed.UndecidedBranches), CompilerOnlyBranches(Lexed.CompilerOnlyBranches),
	  CompilerOnlyTexts(Lexed.CompilerOnlyTexts), Diagnostics(InDiagnostics)
{
	// The last token becomes the limit token and is not read as code. The list must hold at least
	// one token, or the subtraction wraps around.
	SetLimit(Tokens.size() - 1);
	Header.DefinedMacros.assign(Lexed.DefinedMacros.begin(), Lexed.DefinedMacros.end());
	Header.UnreadInclude = Lexed.UnreadInclude;
	// Only a module header keeps its directives, branches and skipped declarations; for other
	// headers these fields are left as they were.
	if (Header.bModuleHeader)
	{
		Header.Directives = Lexed.Directives;
		Header.DirectiveEnds = Lexed.DirectiveEnds;
		Header.Branches = Lexed.Branches;
		Header.SkippedDeclarations = Lexed.SkippedDeclarations;
	}
	Header.Guard = Lexed.Guard;
	Header.GuardLine = Lexed.GuardLine;
}

// LimitToken is a copy that keeps the text and position of the token at the limit, so messages can
// still point at the closing bracket. Peek hands out a reference to this one member, so a
// reference taken at the limit changes with the next SetLimit.
void FHeaderParser::SetLimit(size_t NewLimit)
{
	Limit = NewLimit;
	LimitToken = Tokens[NewLimit];
	LimitToken.Kind = ETokenKind::End;
}

void FHeaderParser::ExpectPunct(char Char, std::string_view Context)
{
	if (!TryPunct(Char))
	{
		Fail(Peek().Location(), "expected '" + std::string(1, Char) + "' " + std::string(Context) + ", found " + Describe(Peek()));
	}
}

// The token returned on success lies in the token list, not in LimitToken, so callers may keep the
// reference while the cursor and the limit move on.
const FToken& FHeaderParser::ExpectIdentifier(std::string_view What)
{
	if (!Peek().IsIdentifier()) { Fail(Peek().Location(), "expected " + std::string(What) + ", found " + Describe(Peek())); }
	return Next();
}

void FHeaderParser::Error(FSourceLocation Where, std::string Message)
{
	bReportedError = true;
	Diagnostics.Error(Header.Path, Header.Order, Where, std::move(Message));
}

// Does not return. A caller may therefore use what it has just tested without a further check, and
// locals such as limit scopes are unwound on the way out.
void FHeaderParser::Fail(FSourceLocation Where, std::string Message, bool bFatal)
{
	Error(Where, std::move(Message));
	throw FParseAbort{bFatal};
}

std::string FHeaderParser::Describe(const FToken& Token) const
{
	if (Token.Kind != ETokenKind::End) { return "'" + std::string(Token.Text) + "'"; }
	// An End token with text is the bracket of a narrowed limit, so a list cut short is reported
	// as found ')' rather than as the end of the file.
	return Token.Text.empty() ? "end of file" : "'" + std::string(Token.Text) + "'";
}

// The matching closer of the bracket at OpenIndex, or NotFound when the group
// does not close before the limit or closes with the wrong kind of bracket.
size_t FHeaderParser::FindClosing(size_t OpenIndex) const
{
	// A stack of the closers still owed, innermost last. For "(a[1])" it grows to ")]", shrinks to
	// ")" at the ']' and is empty at the final ')', whose index is returned.
	std::string Expected;
	for (size_t Index = OpenIndex; Index < Limit; ++Index)
	{
		const FToken& Token = Tokens[Index];
		// Brackets are single characters, so longer punctuation such as "::" cannot open or close
		// a group.
		if (Token.Kind != ETokenKind::Punct || Token.Text.size() != 1) { continue; }
		switch (const char Char = Token.Text[0])
		{
		case '(': Expected += ')'; break;
		case '[': Expected += ']'; break;
		case '{': Expected += '}'; break;
		case ')':
		case ']':
		case '}':
			if (Expected.empty() || Expected.back() != Char) { return NotFound; }
			Expected.pop_back();
			if (Expected.empty()) { return Index; }
			break;
		default: break;
		}
	}
	return NotFound;
}

// Unlike FindClosing, this tells where the group breaks. For "( ]" it returns the index of ']',
// for "( [ )" that of '[', and for a group that closes properly NotFound.
size_t FHeaderParser::FindBracketFault(size_t OpenIndex) const
{
	std::vector<size_t> Open;
	for (size_t Index = OpenIndex; Index < Limit; ++Index)
	{
		const FToken& Token = Tokens[Index];
		if (Token.IsOpeningBracket()) { Open.push_back(Index); }
		else if (const char Opener = Token.OpenerItCloses())
		{
			// The search runs from the innermost opener outwards, so a closer pairs with the
			// nearest opener of its kind, even past others that are still open.
			const auto Matching = std::find_if(Open.rbegin(), Open.rend(), [&](size_t At) { return Tokens[At].IsPunct(Opener); });
			if (Matching == Open.rend()) { return Index; }
			// What the closer skips over is left open.
			if (Matching != Open.rbegin()) { return Open.back(); }
			Open.pop_back();
			if (Open.empty()) { return NotFound; }
		}
	}
	return Open.empty() ? NotFound : Open.back();
}

void FHeaderParser::FailUnclosedMacro(const FToken& Macro, size_t OpenIndex)
{
	const std::string Inside = " inside " + std::string(Macro.Text) + "(...)";
	// Parentheses alone decide where the macro ends; a stray '[', ']', '{' or
	// '}' between them is what the author sees as the fault.
	size_t Depth = 0;
	size_t Close = NotFound;
	for (size_t Index = OpenIndex; Index < Limit && Close == NotFound; ++Index)
	{
		// OpenIndex must be at the '(' so that Depth is at least 1 before the first ')' is
		// counted; from 0 the unsigned decrement would wrap.
		Depth += Tokens[Index].IsPunct('(');
		if (Tokens[Index].IsPunct(')') && --Depth == 0) { Close = Index; }
	}
	// Without a closing parenthesis nothing tells where the macro ends, so there is no place to
	// resume and the error is fatal.
	if (Close == NotFound) { Fail(Macro.Location(), "unterminated " + std::string(Macro.Text) + "(", true); }
	// The second pass looks only between the macro's parentheses. In "M(a])" the ']' meets no
	// opener and is reported as stray; in "M(a[1)" the '[' remains on the stack and is reported as
	// unclosed.
	std::vector<size_t> Open;
	for (size_t Index = OpenIndex + 1; Index < Close; ++Index)
	{
		const FToken& Token = Tokens[Index];
		if (Token.IsOpeningBracket()) { Open.push_back(Index); }
		else if (const char Opener = Token.OpenerItCloses())
		{
			if (!Open.empty() && Tokens[Open.back()].IsPunct(Opener)) { Open.pop_back(); }
			else if (Opener != '(') { Fail(Token.Location(), "stray " + Describe(Token) + Inside, true); }
			else { break; } // a ')' that closes what the bracket left open
		}
	}
	// The parentheses balance, so what is left open is a '[' or a '{'.
	const FToken& Unclosed = Tokens[Open.empty() ? OpenIndex : Open.back()];
	Fail(Unclosed.Location(), "unclosed " + Describe(Unclosed) + Inside, true);
}

// Looks ahead from the cursor without moving it. A ';' inside brackets does not count, so a body
// or a default argument that holds one does not end the statement.
size_t FHeaderParser::FindStatementEnd() const
{
	for (size_t Index = Pos; Index < Limit; ++Index)
	{
		const FToken& Token = Tokens[Index];
		if (Token.IsPunct(';')) { return Index; }
		if (Token.IsPunct('(') || Token.IsPunct('[') || Token.IsPunct('{'))
		{
			Index = FindClosing(Index);
			// This check must come before the loop's increment: NotFound is the largest size_t, so
			// adding one would wrap to 0 and scan the file from its start again.
			if (Index == NotFound) { return NotFound; }
		}
	}
	return NotFound;
}

// Counts nested commas too, so it gives an upper bound on list entries for reserving space, not
// their number. "(A, meta=(B, C))" has two commas but only one specifier that is stored.
size_t FHeaderParser::CountCommas(size_t First, size_t End) const
{
	size_t Count = 0;
	for (size_t Index = First; Index < End; ++Index) { Count += Tokens[Index].IsPunct(','); }
	return Count;
}

void FHeaderParser::SkipGroup()
{
	const size_t Close = FindClosing(Pos);
	// An unclosed group moves the cursor to the limit, so the loops that call this end instead of
	// meeting the same bracket again.
	Pos = Close == NotFound ? Limit : Close + 1;
}

// Steps over one member that is not reflected: up to its ';', or over a body
// in braces. Stops before anything that starts a reflected member, so that a
// macro line without a semicolon does not swallow the next declaration.
void FHeaderParser::SkipStatement()
{
	while (!AtEnd())
	{
		const FToken& Token = Peek();
		if (Token.IsPunct(';'))
		{
			++Pos;
			return;
		}
		if (Token.IsPunct('{'))
		{
			SkipGroup();
			// Takes the semicolon of "};" or of "int X{5};" as part of the same member; after a
			// function body there is usually none.
			TryPunct(';');
			return;
		}
		// Parentheses and square brackets are stepped over whole, so a '{' or ';' within them, as
		// in a lambda used as a default argument, does not end the member early.
		if (Token.IsPunct('(') || Token.IsPunct('['))
		{
			SkipGroup();
			continue;
		}
		if (Token.IsIdentifier())
		{
			const std::string_view Word = Token.Text;
			// If the cursor already stands on one of these words, nothing is consumed, so the
			// caller has to handle that word itself to make progress. An access word counts only
			// with its ':', which keeps the "public" in a base list from stopping the skip.
			if (Word == "UPROPERTY" || Word == "UFUNCTION" || Word == "GENERATED_BODY" || Word == "UDELEGATE" ||
				Word.starts_with("DECLARE_DYNAMIC_") ||
				((Word == "public" || Word == "protected" || Word == "private") && Peek(1).IsPunct(':')))
			{
				return;
			}
		}
		++Pos;
	}
}

// Recovery after an error in a declaration head: skip the rest of it, body included.
void FHeaderParser::SkipToEndOfDeclaration()
{
	// Unlike SkipStatement, this does not stop at reflection macros. After an error inside a body
	// the cursor is still there: in "enum class E { A = , B };" it starts at the ',', steps over
	// 'B' and '}' as plain tokens, and ends after the ';'.
	while (!AtEnd())
	{
		if (TryPunct(';')) { return; }
		if (Peek().IsPunct('{'))
		{
			SkipGroup();
			TryPunct(';');
			return;
		}
		if (Peek().IsPunct('(') || Peek().IsPunct('['))
		{
			SkipGroup();
			continue;
		}
		++Pos;
	}
}

// The result runs from the start of the first token to the end of the last one, with the spacing
// and comments between them. Both tokens must view the same text buffer, since the length comes
// from subtracting their pointers.
std::string_view FHeaderParser::SourceText(size_t First, size_t End) const
{
	if (First >= End) { return {}; }
	const char* Begin = Tokens[First].Text.data();
	const std::string_view& Last = Tokens[End - 1].Text;
	return std::string_view(Begin, static_cast<size_t>(Last.data() + Last.size() - Begin));
}

namespace
{
	// Why HeaderTool cannot decide the branch, and the way out.
	std::string UndecidedWhy(const FUndecidedBranch& Undecided)
	{
		// The tests run from the most specific cause to the most general one, and the first that
		// applies gives the message. Most forms return from the switch; None goes on to the tests
		// on the name.
		const std::string& Name = Undecided.Unknown;
		const std::string Outside = "declare the declaration outside the condition";
		if (!Undecided.GuardDefines.empty())
		{
			return "'" + Undecided.Directive + "' reads like the header's include guard, but the '#define " + Undecided.GuardDefines +
				"' after it names another macro, so it guards nothing and nothing says whether '" + Name + "' is defined: write '#define " +
				Name + "'";
		}
		switch (Undecided.Form)
		{
		case EUnknownForm::MacroWithArguments: return "'" + Name + "' takes arguments, which HeaderTool does not expand; " + Outside;
		case EUnknownForm::CharacterLiteral: return "it holds a character literal, which HeaderTool does not evaluate; " + Outside;
		case EUnknownForm::Unreadable: return "HeaderTool does not read it as an expression; " + Outside;
		case EUnknownForm::None: break;
		}
		static constexpr std::string_view FeatureTests[] = {
			"__has_include", "__has_include_next", "__has_cpp_attribute", "__has_attribute", "__has_builtin", "__has_feature"};
		// Has to precede the test for compiler macros: these names also begin with "__" and would
		// otherwise get that less exact explanation.
		if (std::find(std::begin(FeatureTests), std::end(FeatureTests), Name) != std::end(FeatureTests))
		{
			return "HeaderTool does not evaluate '" + Name + "', which the compiler answers from its include path and its features; " + Outside;
		}
		// Names that begin with "__", or "_" and a capital, are the compiler's own (__cplusplus, __GNUC__, _MSC_VER).
		if (Name.starts_with("__") || (Name.size() > 1 && Name[0] == '_' && Name[1] >= 'A' && Name[1] <= 'Z'))
		{
			return "'" + Name + "' is the compiler's own macro, which HeaderTool does not know; " + Outside;
		}
		if (!Undecided.After.empty())
		{
			return "'" + Name + "' may be defined or undefined by what " + Undecided.After + " reads, which HeaderTool cannot follow; " +
				(Undecided.bAfterMacroInclude ? "define the include's macro for the module (target_compile_definitions PUBLIC), so that HeaderTool "
												"reads that header, or "
											  : "") +
				Outside;
		}
		return "'" + Name + "' is neither among the module's compile definitions nor defined for certain by the headers HeaderTool reads "
			"(it may be a system header's, or be defined under such a condition); define it for the module (target_compile_definitions PUBLIC) "
			"or " + Outside;
	}
} // namespace

void FHeaderParser::RefuseUndecided(size_t First, size_t End)
{
	// Runs before the early return below, because a declaration can be one-sided in a header that
	// has no undecided branch at all.
	RefuseOneSided(First, End);
	if (UndecidedBranches.empty()) { return; }
	for (size_t Index = First; Index < End && Index < Tokens.size(); ++Index)
	{
		// Undecided is an index counted from 1, with 0 for a token outside such branches: 1
		// selects UndecidedBranches[0].
		if (const uint32_t Branch = Tokens[Index].Undecided)
		{
			const FUndecidedBranch& Undecided = UndecidedBranches[Branch - 1];
			Fail(Tokens[Index].Location(), "reflected declaration under '" + Undecided.Directive + "' (line " +
					std::to_string(Undecided.Location.Line) + "), a condition HeaderTool cannot decide: " + UndecidedWhy(Undecided));
		}
	}
}

// Part of a declaration that one side reads: the registry would describe
// another enumerator, parameter, type or dimension than the compiler declares.
void FHeaderParser::RefuseOneSided(size_t First, size_t End)
{
	const auto Refuse = [this](FSourceLocation Location, const std::string& Branch) {
		Fail(Location, "part of a reflected declaration under " + Branch +
				" (the build defines CPP for the compiler): the registry would describe another declaration than the "
				"compiler's; keep the declaration whole outside the condition");
	};
	for (size_t Index = First; Index < End && Index < Tokens.size(); ++Index)
	{
		const FToken& Token = Tokens[Index];
		// For the first token, a dropped branch just before it lies outside the declaration and
		// does no harm; only one between two of its tokens removes a part.
		if (Token.bAfterCompilerOnly && Index > First)
		{
			const auto Branch = std::upper_bound(CompilerOnlyBranches.begin(), CompilerOnlyBranches.end(), Token.Location(),
				[](FSourceLocation At, const FUndecidedBranch& Each) {
					return At.Line < Each.Location.Line || (At.Line == Each.Location.Line && At.Column < Each.Location.Column);
				});
			if (Branch != CompilerOnlyBranches.begin())
			{
				const FUndecidedBranch& Dropped = *std::prev(Branch);
				Refuse(Dropped.Location, "'" + Dropped.Directive + "', a branch that only the compiler reads");
			}
		}
		// Compares with the first token, not with false: a declaration that lies wholly in such a
		// branch passes here, and one that enters or leaves it midway is refused.
		if (Token.bHeaderToolOnly != Tokens[First].bHeaderToolOnly) { Refuse(Token.Location(), "a branch that only HeaderTool reads"); }
	}
}

void FHeaderParser::ParseSpecifiers(const FToken& Macro, std::vector<FSpecifier>& Out, FMetadata& Metadata)
{
	const std::string MacroName(Macro.Text);
	if (!Peek().IsPunct('(')) { Fail(Peek().Location(), "expected '(' after " + MacroName + ", found " + Describe(Peek())); }
	const size_t Close = FindClosing(Pos);
	if (Close == NotFound) { FailUnclosedMacro(Macro, Pos); }
	// Out may already hold entries, and new ones are appended after them.
	Out.reserve(Out.size() + CountCommas(Pos, Close) + 1);
	{
		// With the limit at the ')', AtEnd means the end of the list. An empty list and a trailing
		// comma, as in "(A, )", are therefore both accepted.
		FLimitScope Scope(*this, Close);
		++Pos;
		while (!AtEnd())
		{
			const FToken& NameToken = ExpectIdentifier("a specifier");
			FSpecifier Specifier;
			Specifier.Name = NameToken.Text;
			Specifier.Location = NameToken.Location();
			// Metadata goes to its own container and is not added to Out. A second meta=(...) adds
			// to the same container, so duplicate keys are found across groups too.
			if (EqualsIgnoreCase(Specifier.Name, "meta"))
			{
				if (!TryPunct('=') || !Peek().IsPunct('(')) { Fail(Specifier.Location, "meta expects a list: meta=(Key, Key=Value)"); }
				ParseMetadataGroup(Metadata);
			}
			else
			{
				if (TryPunct('='))
				{
					Specifier.bHasValue = true;
					if (Peek().IsPunct('('))
					{
						Specifier.bIsList = true;
						// Cannot be NotFound: the outer FindClosing succeeded, so the groups
						// inside it are matched as well.
						const size_t ListClose = FindClosing(Pos);
						FLimitScope ListScope(*this, ListClose);
						++Pos;
						while (!AtEnd())
						{
							Specifier.Values.push_back(ParseSpecifierValue());
							if (!AtEnd()) { ExpectPunct(',', "between values"); }
						}
						// Leaves the cursor one past the narrowed limit for a moment; the outer
						// limit returns when ListScope ends at the closing brace.
						Pos = ListClose + 1;
					}
					else { Specifier.Values.push_back(ParseSpecifierValue()); }
				}
				Out.push_back(std::move(Specifier));
			}
			// The message is made only for a list that needs it.
			if (!AtEnd() && !TryPunct(',')) { ExpectPunct(',', "between " + MacroName + " specifiers"); }
		}
	}
	Pos = Close + 1;
}

// At "(": reads "Key, Key=Value, Key="Text"" up to the matching ")". Keys
// without a value hold an empty string.
void FHeaderParser::ParseMetadataGroup(FMetadata& Metadata)
{
	const size_t Close = FindClosing(Pos);
	if (Close == NotFound) { Fail(Peek().Location(), "unterminated metadata list", true); }
	{
		FLimitScope Scope(*this, Close);
		++Pos;
		while (!AtEnd())
		{
			const FToken& KeyToken = ExpectIdentifier("a metadata key");
			std::string Value;
			if (TryPunct('=')) { Value = ParseSpecifierValue(); }
			// The registry finds keys without regard to case: a second one would never be found.
			const auto Same = [&KeyToken](const FMetadata::FEntry& Entry) { return EqualsIgnoreCase(Entry.first, KeyToken.Text); };
			if (const auto Earlier = std::find_if(Metadata.begin(), Metadata.end(), Same); Earlier != Metadata.end())
			{
				// Reported without throwing, so the rest of the list is still checked. The first
				// value stays: "Tip=A, TIP=B" keeps A and names both spellings in the message.
				Error(KeyToken.Location(),
					"duplicate metadata key '" + std::string(KeyToken.Text) + "'" +
						(Earlier->first == KeyToken.Text ? "" : " (also given as '" + Earlier->first + "')"));
			}
			else { Metadata.TryAdd(KeyToken.Text, std::move(Value)); }
			if (!AtEnd()) { ExpectPunct(',', "between metadata entries"); }
		}
	}
	Pos = Close + 1;
}

// A value runs to the next ',' outside brackets. String literals give their
// text, joined as the compiler joins adjacent ones, and a character literal
// its character; anything else gives its source text.
std::string FHeaderParser::ParseSpecifierValue()
{
	const size_t Start = Pos;
	size_t Literals = 0;
	while (!AtEnd() && !Peek().IsPunct(','))
	{
		// Literals inside a group are not counted, so F("x") has a count of zero and is kept as
		// source text, quotes included.
		if (Peek().IsPunct('(') || Peek().IsPunct('[') || Peek().IsPunct('{')) { SkipGroup(); }
		else
		{
			Literals += Peek().Kind == ETokenKind::String || Peek().Kind == ETokenKind::Char;
			++Pos;
		}
	}
	if (Pos == Start) { Fail(Peek().Location(), "expected a value, found " + Describe(Peek())); }
	if (Literals == 0) { return std::string(SourceText(Start, Pos)); }
	// Each token must be a literal here. "a" "b" gives two literals in two tokens and is joined;
	// "a" + B gives one in three and is refused.
	if (Literals != Pos - Start)
	{
		Fail(Tokens[Start].Location(),
			"value '" + std::string(SourceText(Start, Pos)) +
				"' mixes a literal with other tokens: only adjacent string literals are joined");
	}
	std::string Error;
	std::string Value;
	// Looks only at both ends; a character literal between two strings is caught in the loop over
	// the prefixes below.
	if (Tokens[Start].Kind == ETokenKind::Char || Tokens[Pos - 1].Kind == ETokenKind::Char)
	{
		const size_t Char = Tokens[Start].Kind == ETokenKind::Char ? Start : Pos - 1;
		if (Pos - Start > 1) { Fail(Tokens[Char].Location(), "a character literal cannot be joined to a string literal"); }
		std::optional<std::string> Text = DecodeCharacterLiteral(Tokens[Start].Text, Error);
		if (!Text) { Fail(Tokens[Start].Location(), std::move(Error)); }
		Value = std::move(*Text);
	}
	else
	{
		// Joined literals share the one encoding prefix among them.
		std::string_view Prefix;
		for (size_t Index = Start; Index < Pos; ++Index)
		{
			const std::string_view Own = EncodingPrefix(Tokens[Index].Text);
			if (Tokens[Index].Kind == ETokenKind::Char)
			{
				Fail(Tokens[Index].Location(), "a character literal cannot be joined to a string literal");
			}
			// A literal without a prefix goes with any other: L"a" "b" is accepted, while L"a"
			// u"b" is refused.
			if (!Own.empty() && !Prefix.empty() && Own != Prefix)
			{
				Fail(Tokens[Index].Location(),
					"string literals with the encoding prefixes '" + std::string(Prefix) + "' and '" + std::string(Own) +
						"' cannot be joined");
			}
			Prefix = Own.empty() ? Prefix : Own;
		}
		// Settled before any literal is decoded, because the prefix may come late: in "a" L"b" the
		// first literal must be decoded as wide too.
		const bool bWide = Prefix == "L" || Prefix == "u" || Prefix == "U";
		for (size_t Index = Start; Index < Pos; ++Index)
		{
			std::optional<std::string> Text = DecodeStringLiteral(Tokens[Index].Text, Error, bWide);
			if (!Text) { Fail(Tokens[Index].Location(), std::move(Error)); }
			Value += *Text;
		}
	}
	// Generated code holds values as C strings, which a NUL would cut short.
	if (Value.find('\0') != std::string::npos) { Fail(Tokens[Start].Location(), "a value cannot hold a NUL character ('\\0')"); }
	return Value;
}

FTypeExpr FHeaderParser::ParseType()
{
	FTypeExpr Type;
	Type.Location = Peek().Location();
	for (;;)
	{
		// A const before the name means the same as one after it but before any '*', so both set
		// bConst.
		if (TryWord("const")) { Type.bConst = true; }
		else if (TryWord("class") || TryWord("struct")) { Type.bElaborated = true; }
		else if (Peek().IsWord("volatile")) { Fail(Peek().Location(), "a reflected type cannot be volatile: the registry would hold it as plain"); }
		else if (!(TryWord("enum") || TryWord("typename"))) { break; }
	}

	Type.NameLocation = Peek().Location();
	static constexpr std::string_view BuiltinWords[] = {"unsigned", "signed", "short", "long", "int", "char"};
	const auto IsBuiltinWord = [](const FToken& Token) {
		for (std::string_view Word : BuiltinWords)
		{
			if (Token.IsWord(Word)) { return true; }
		}
		return false;
	};
	if (IsBuiltinWord(Peek()))
	{
		// "unsigned int", "long long": a name of several words.
		while (IsBuiltinWord(Peek())) { Type.Name += (Type.Name.empty() ? "" : " ") + std::string(Next().Text); }
	}
	else
	{
		if (Peek().IsPunct("::"))
		{
			Type.bGlobal = true;
			++Pos;
		}
		Type.Name = ExpectIdentifier("a type").Text;
		// The "::" is taken only with an identifier after it; otherwise it is left for the caller
		// to deal with.
		while (Peek().IsPunct("::") && Peek(1).IsIdentifier())
		{
			Type.Name += "::";
			Type.Name += Peek(1).Text;
			Pos += 2;
		}
		if (Peek().IsPunct('<'))
		{
			if (TypeDepth == MaxNestingDepth)
			{
				Fail(Type.NameLocation,
					"type '" + Type.Name + "' nests template arguments deeper than " + std::to_string(MaxNestingDepth) + " levels");
			}
			++Pos;
			// Must live until the arguments are read, since ParseTemplateArguments calls ParseType
			// again for each nested type. Its destructor also restores TypeDepth when an error
			// unwinds, so a later type starts from the right depth.
			FNestingScope Nesting(TypeDepth);
			ParseTemplateArguments(Type);
		}
	}

	for (;;)
	{
		if (Peek().IsWord("volatile")) { Fail(Peek().Location(), "a reflected type cannot be volatile: the registry would hold it as plain"); }
		// The position decides what is const: "const int* const" sets bConst at the first and,
		// with PointerDepth at 1, bPointerConst at the second.
		if (TryWord("const")) { (Type.PointerDepth == 0 ? Type.bConst : Type.bPointerConst) = true; }
		else if (TryPunct('*')) { ++Type.PointerDepth; }
		else if (TryPunct('&'))
		{
			// Reads bReference before it is set: the first '&' finds it false and marks a plain
			// reference, and a second one finds it true and marks an rvalue reference.
			Type.bRValueReference = Type.bReference;
			Type.bReference = true;
		}
		else { return Type; }
	}
}

void FHeaderParser::ParseTemplateArguments(FTypeExpr& Type)
{
	// The cursor is just past the '<' here, and an empty list such as "TFoo<>" leaves Arguments
	// empty.
	if (TryPunct('>')) { return; }
	for (;;)
	{
		const size_t Start = Pos;
		FTypeExpr Argument;
		if (Peek().Kind == ETokenKind::Number)
		{
			Argument.Location = Argument.NameLocation = Peek().Location();
			Argument.Name = Next().Text;
			Argument.bValueArgument = true;
		}
		else { Argument = ParseType(); }
		// In "TFunction<void(int)>" ParseType reads "void" and stops at the '('. The scan then
		// steps over the group, and the argument's name becomes "void(int)".
		if (!Peek().IsPunct(',') && !Peek().IsPunct('>'))
		{
			// A function type or an expression: kept as text, which no
			// reflected type accepts, so resolution reports the whole type.
			while (!AtEnd() && !Peek().IsPunct(',') && !Peek().IsPunct('>'))
			{
				if (Peek().IsPunct('(') || Peek().IsPunct('[') || Peek().IsPunct('{')) { SkipGroup(); }
				else { ++Pos; }
			}
			Argument.Name = SourceText(Start, Pos);
			// ParseType may already have stored nested arguments; the name now holds their text as
			// well, so they would appear twice.
			Argument.Arguments.clear();
			Argument.bValueArgument = true;
		}
		Type.Arguments.push_back(std::move(Argument));
		// Each level takes a single '>', so in "TArray<TArray<int>>" the inner list ends at the
		// first and the outer list at the second.
		if (TryPunct('>')) { return; }
		if (!TryPunct(',')) { ExpectPunct(',', "or '>' in the template arguments of '" + Type.Name + "'"); }
	}
}
