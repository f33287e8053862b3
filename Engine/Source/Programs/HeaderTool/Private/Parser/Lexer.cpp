// Splits a header or a module source into tokens as the compiler's preprocessor sees them: comments, strings and false branches skipped, conditions recorded.
#include "Lexer.h"

#include "Condition.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <unordered_set>
#include <utility>

namespace
{
	constexpr bool IsIdentifierStart(char Char)
	{
		const unsigned char Byte = static_cast<unsigned char>(Char);
		return (Byte >= 'a' && Byte <= 'z') || (Byte >= 'A' && Byte <= 'Z') || Byte == '_' || Byte >= 0x80;
	}

	constexpr bool IsDigit(char Char)
	{
		return Char >= '0' && Char <= '9';
	}

	// Identifiers are most of a header's tokens: their characters are looked up.
	constexpr std::array<bool, 256> IdentifierChars = [] {
		std::array<bool, 256> Table{};
		for (size_t Byte = 0; Byte < 256; ++Byte) Table[Byte] = IsIdentifierStart(char(Byte)) || IsDigit(char(Byte));
		return Table;
	}();

	bool IsIdentifierChar(char Char)
	{
		return IdentifierChars[static_cast<unsigned char>(Char)];
	}

	// The offset of the first byte of Text that does not belong to a well-formed
	// UTF-8 sequence, or npos.
	size_t FirstInvalidUtf8(std::string_view Text)
	{
		for (size_t Index = 0; Index < Text.size();)
		{
			const unsigned char Lead = static_cast<unsigned char>(Text[Index]);
			if (Lead < 0x80)
			{
				++Index;
				continue;
			}
			const size_t Length = Lead >= 0xC2 && Lead <= 0xDF ? 2 : Lead >= 0xE0 && Lead <= 0xEF ? 3 : Lead >= 0xF0 && Lead <= 0xF4 ? 4 : 0;
			if (Length == 0 || Index + Length > Text.size()) { return Index; }
			// The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
			const unsigned char Second = static_cast<unsigned char>(Text[Index + 1]);
			const unsigned char Low = Lead == 0xE0 ? 0xA0 : Lead == 0xF0 ? 0x90 : 0x80;
			const unsigned char High = Lead == 0xED ? 0x9F : Lead == 0xF4 ? 0x8F : 0xBF;
			if (Second < Low || Second > High) { return Index; }
			for (size_t Next = 2; Next < Length; ++Next)
			{
				if ((static_cast<unsigned char>(Text[Index + Next]) & 0xC0) != 0x80) { return Index; }
			}
			Index += Length;
		}
		return std::string_view::npos;
	}

	bool IsBlank(char Char)
	{
		return Char == ' ' || Char == '\t' || Char == '\r' || Char == '\f' || Char == '\v';
	}

	bool IsLiteralPrefix(std::string_view Word)
	{
		return Word == "L" || Word == "u" || Word == "U" || Word == "u8" || Word == "R" || Word == "LR" || Word == "uR" || Word == "UR" ||
			Word == "u8R";
	}

	// Where the lines of a text start, to turn an offset into a line and column.
	std::vector<size_t> LineStarts(std::string_view Text)
	{
		std::vector<size_t> Starts{0};
		for (size_t Index = Text.find('\n'); Index != std::string_view::npos; Index = Text.find('\n', Index + 1)) Starts.push_back(Index + 1);
		return Starts;
	}

	// The header's text with its splices joined, and the way back to the header's own lines.
	class FSplicedText
	{
	public:
		FSplicedText(std::string_view InOriginal, std::vector<char>& Out) : Original(InOriginal), OriginalLines(LineStarts(InOriginal))
		{
			Out.clear();
			Out.reserve(Original.size());
			for (size_t Index = 0; Index < Original.size();)
			{
				const size_t Length = Original[Index] != '\\' ? 0
					: Original.substr(Index + 1, 1) == "\n"          ? 2
					: Original.substr(Index + 1, 2) == "\r\n"        ? 3
																	: 0;
				if (Length == 0)
				{
					Out.push_back(Original[Index++]);
					continue;
				}
				Removed += Length;
				Splices.push_back({Out.size(), Removed});
				Index += Length;
			}
			Spliced = std::string_view(Out.data(), Out.size());
			SplicedLines = LineStarts(Spliced);
		}

		std::string_view Text() const { return Spliced; }

		// Offsets asked for in increasing order are found by stepping forward from the last.
		FSourceLocation FromOffset(size_t Offset) const
		{
			if (Offset < LastOffset) { NextSplice = NextLine = 0; }
			LastOffset = Offset;
			while (NextSplice < Splices.size() && Splices[NextSplice].first <= Offset) { ++NextSplice; }
			const size_t InOriginal = Offset + (NextSplice == 0 ? 0 : Splices[NextSplice - 1].second);
			while (NextLine < OriginalLines.size() && OriginalLines[NextLine] <= InOriginal) { ++NextLine; }
			return {uint32_t(NextLine), uint32_t(InOriginal - OriginalLines[NextLine - 1] + 1)};
		}

		FSourceLocation FromSpliced(FSourceLocation Location) const
		{
			if (Location.Line == 0 || Location.Line > SplicedLines.size()) return Location;
			return FromOffset(SplicedLines[Location.Line - 1] + Location.Column - 1);
		}

	private:
		std::string_view Original;
		std::string_view Spliced;
		std::vector<size_t> OriginalLines;
		std::vector<size_t> SplicedLines;
		// Where a splice was joined in the spliced text, and the characters removed up to it.
		std::vector<std::pair<size_t, size_t>> Splices;
		size_t Removed = 0;
		mutable size_t LastOffset = 0;
		mutable size_t NextSplice = 0;
		mutable size_t NextLine = 0;
	};

	bool HasLineSplice(std::string_view Text)
	{
		for (size_t Index = Text.find('\\'); Index != std::string_view::npos; Index = Text.find('\\', Index + 1))
		{
			if (Text.substr(Index + 1, 1) == "\n" || Text.substr(Index + 1, 2) == "\r\n") return true;
		}
		return false;
	}

	// What the compiler's reading of a header shares with the module's files it includes.
	struct FIncludeState
	{
		explicit FIncludeState(const FConditionMacros* Definitions) : Macros(Definitions) {}
		FIncludedFiles* Files = nullptr;
		FConditionMacros Macros; // what the build's definitions and the #define and #undef lines read so far said
		std::unordered_set<std::string_view> Once; // files that said "#pragma once"
		std::unordered_set<std::string_view> Reading; // files whose include is being read
		size_t Reads = 0;
		std::string UnreadInclude; // as FLexResult holds it
		// The first include after which no macro is known for certain, as FUndecidedBranch::After holds it.
		std::string Forgotten;
		bool bForgottenByMacro = false;
	};

	// Reads a text whose splices are joined already (LexHeader joins them).
	// An included file is read for its directives alone (bMacrosOnly); what it
	// defines is known only when the compiler surely reads its include (bInKnown).
	class FLexer
	{
	public:
		FLexer(std::string_view InText, FLexResult& InResult, const FSplicedText* InSpliced, FIncludeState& InState,
			std::string_view InPath, bool bInMacrosOnly = false, bool bInKnown = true)
			: Text(InText), Size(InText.size()), Result(InResult), Spliced(InSpliced), State(InState), ConditionMacros(InState.Macros),
			  Path(InPath), bMacrosOnly(bInMacrosOnly), bKnown(bInKnown)
		{
			Result.Tokens.clear();
			Result.Error.reset();
			Result.UndecidedBranches.clear();
			Result.CompilerOnlyBranches.clear();
			Result.CompilerOnlyTexts.clear();
			Result.Includes.clear();
			Result.DefinedMacros.clear();
			Result.Directives.clear();
			Result.DirectiveEnds.clear();
			Result.Branches.clear();
			Result.SkippedDeclarations.clear();
			Result.UnreadInclude.clear();
			Result.bHasConditions = false;
			Result.Guard = {};
			Result.GuardLine = 0;
		}

		// A "#ifndef G" / "#define G" pair at the start is the guard only when its
		// "#endif" ends the text: a read that took it for one is made again without.
		bool bNoGuard = false;
		bool bGuardNotWhole = false;
		// An included file's guard, known beforehand: no other pair is one.
		const std::string* KnownGuard = nullptr;

		void Run()
		{
			// Headers average well under one token per four bytes; one reservation
			// avoids regrowing a large buffer.
			if (!bMacrosOnly) Result.Tokens.reserve(Size / 4 + 16);
			// A byte order mark is not text: the line it starts may be a directive.
			if (Text.starts_with("\xEF\xBB\xBF")) { Pos = LineStart = 3; }
			if (RefuseLoneCarriageReturn()) { return; }
			while (Pos < Size && !Result.Error) { LexNext(); }
			if (LineDirective && !Result.Error) { RefuseRenumberedBodies(); }
			if (!Groups.empty() && !Result.Error)
			{
				const FGroup& Group = Groups.back();
				Fail(Group.Start, Group.Line, Group.LineStart, "unterminated #" + std::string(Group.Name) + ": missing #endif");
			}
			Result.Tokens.push_back({Text.substr(Size), Line, Column(Size), ETokenKind::End});
			// What the files it includes define is the author's too.
			if (!bMacrosOnly && State.Files)
			{
				Result.UnreadInclude = State.UnreadInclude;
				ConditionMacros.ForEach([this](std::string_view Name, const FConditionMacros::FMacro& Macro) {
					if (Macro.bDefined) Result.DefinedMacros.push_back(Name);
				});
			}
		}

	private:
		std::string_view Text;
		size_t Size;
		size_t Pos = 0;
		size_t LineStart = 0;
		uint32_t Line = 1;
		bool bAtLineStart = true;
		FLexResult& Result;
		// How the text's lines map to the header's, when its splices were joined.
		const FSplicedText* Spliced;

		uint32_t HeaderLine(uint32_t TextLine) const { return Spliced ? Spliced->FromSpliced({TextLine, 1}).Line : TextLine; }

		// Open conditional groups, innermost last.
		enum class EGroupState : uint8_t
		{
			Open, // every branch so far is false
			Unknown, // one so far may be taken
			Done, // one so far is taken
		};
		struct FGroup
		{
			std::string_view Name; // of the directive that opened it
			size_t Start;
			uint32_t Line;
			size_t LineStart;
			EGroupState State = EGroupState::Open;
			bool bElse = false;
			bool bGuard = false;
			uint32_t Undecided = 0; // of its current branch, as FToken::Undecided
			// What left one of its branches undecided: a macro, or a form HeaderTool does not evaluate.
			FUnknown UnknownWhat = {};
			bool bUnknownSeen = false;
			// The same for the compiler, whose CPP is 1: whether it reads the current
			// branch and, when HeaderTool cannot tell, that branch's directive.
			EGroupState CompilerState = EGroupState::Open;
			ECondition CompilerBranch = ECondition::True;
			std::string CompilerDirective = {};
			uint32_t CompilerDirectiveLine = 0;
			// Whether HeaderTool reads the current branch; never, in a group that
			// opens where it reads nothing.
			bool bHeaderToolReads = true;
			bool bHeaderToolNever = false;
			// The includes this group's current undecided branch governs, by branch,
			// and whether its branches cover every case (an #else, or a true one).
			uint32_t Branch = 0;
			std::vector<std::pair<uint32_t, size_t>> Governed = {};
			std::vector<uint32_t> MaybeBranches = {};
			bool bCovered = false;
			// A declaration only the compiler reads in one of its branches, refused once the group
			// ends, and the branch, if any, where HeaderTool reads one in its place.
			std::optional<FLexError> CompilerOnlyDeclaration = {};
			std::string HeaderToolDeclares = {};
			uint32_t HeaderToolDeclaresLine = 0;
			std::string BranchDirective = {};
			uint32_t BranchLine = 0;
			// Its current branch among the result's Branches, as FConditionalBranch::Parent
			// counts, and the macros its conditions so far name.
			uint32_t Record = 0;
			std::vector<std::string_view> Macros = {};
			// The macros of headers that they read, each where HeaderTool read it.
			struct FHeaderMacro
			{
				std::string_view Name;
				std::string_view File;
				uint32_t Line = 0;
				std::vector<std::string_view> From; // what the build may set that decides it
			};
			std::vector<FHeaderMacro> HeaderMacros = {};
			// The X of "#ifndef X" with "#define X" next: the header's default for a name the build may set.
			std::string_view DefaultOf = {};
			// As FUndecidedBranch::GuardDefines.
			std::string_view GuardDefines = {};
		};
		std::vector<FGroup> Groups;
		uint32_t Undecided = 0; // what new tokens are marked with
		ECondition CompilerReading = ECondition::True; // whether the compiler reads what comes next
		// The first "#line" or line marker, with the number of tokens before it.
		std::optional<FLexError> LineDirective;
		size_t LineDirectiveToken = 0;
		FIncludeState& State;
		FConditionMacros& ConditionMacros;
		std::string_view Path;
		bool bMacrosOnly;
		bool bKnown;
		// Files under conditions HeaderTool cannot decide may be read again at each
		// include: past this many reads, what they define is left unknown.
		static constexpr size_t MaxIncludeReads = 10000;
		// A macro line says something known only where HeaderTool and the compiler both read it.
		bool BothSidesRead() const { return bKnown && CompilerReading == ECondition::True && bHeaderToolReading && Undecided == 0; }
		bool bHeaderToolReading = true; // whether tokens go to HeaderTool
		bool bConditionSeen = false;
		bool bTokenSeen = false;
		bool bCompilerOnlyRun = false; // tokens were dropped since the last one pushed

		// Macros defined here whose text leaves brackets open or closes ones it
		// did not open: a use stands for those brackets, in their order.
		struct FBracketMacro
		{
			bool bFunctionLike = false;
			std::vector<size_t> Brackets; // offsets of the brackets in the #define
			// Per bracket, the words that open a namespace with it ("namespace", "ProbeNs"), if any.
			std::vector<std::vector<std::string_view>> NamespaceWords;
		};
		std::vector<std::pair<std::string_view, FBracketMacro>> BracketMacros;
		// A function-like one whose arguments are being read: its brackets follow them.
		const FBracketMacro* PendingMacro = nullptr;
		size_t PendingDepth = 0;

		uint32_t Column(size_t At) const { return static_cast<uint32_t>(At - LineStart + 1); }
		static uint32_t Column(size_t At, size_t OwnLineStart) { return static_cast<uint32_t>(At - OwnLineStart + 1); }
		char At(size_t Index) const { return Index < Size ? Text[Index] : '\0'; }

		void NewLine(size_t NewlinePos)
		{
			++Line;
			LineStart = NewlinePos + 1;
			bAtLineStart = true;
		}

		void Fail(size_t Start, uint32_t StartLine, size_t StartLineStart, std::string Message)
		{
			Result.Error = FLexError{{StartLine, static_cast<uint32_t>(Start - StartLineStart + 1)}, std::move(Message)};
		}

		void LexNext()
		{
			if (!SkipNonToken()) { LexToken(); }
		}

		// Steps over one piece of what is not a token: a space, a line break, a
		// comment or a directive. Returns false at a token's first character.
		bool SkipNonToken()
		{
			const char Char = Text[Pos];
			if (Char == '\n')
			{
				NewLine(Pos++);
				return true;
			}
			if (IsBlank(Char))
			{
				while (++Pos < Size && IsBlank(Text[Pos])) {}
				return true;
			}
			if (Char == '/' && At(Pos + 1) == '/')
			{
				SkipLineComment();
				return true;
			}
			if (Char == '/' && At(Pos + 1) == '*')
			{
				SkipBlockComment();
				return true;
			}
			if (Char == '#' && bAtLineStart)
			{
				Directive();
				return true;
			}
			return false;
		}

		void LexToken()
		{
			const char Char = Text[Pos];
			const size_t Start = Pos;
			const uint32_t StartLine = Line;
			const size_t StartLineStart = LineStart;
			bAtLineStart = false;
			bTokenSeen = true;
			ETokenKind Kind = ETokenKind::Punct;
			if (IsIdentifierStart(Char))
			{
				while (Pos < Size && IsIdentifierChar(Text[Pos])) { ++Pos; }
				Kind = ETokenKind::Identifier;
				const std::string_view Word = Text.substr(Start, Pos - Start);
				// Names go into generated code, which the compiler reads as UTF-8.
				if (const size_t Invalid = FirstInvalidUtf8(Word); Invalid != std::string_view::npos)
				{
					char Byte[8];
					std::snprintf(Byte, sizeof(Byte), "0x%02X", static_cast<unsigned char>(Word[Invalid]));
					Fail(Start + Invalid, StartLine, StartLineStart, "a name holds the byte " + std::string(Byte) + ", which is not UTF-8 text");
					return;
				}
				const char Next = At(Pos);
				if ((Next == '"' || Next == '\'') && IsLiteralPrefix(Word))
				{
					Kind = Next == '"' ? ETokenKind::String : ETokenKind::Char;
					if (Word.back() == 'R' && Next == '"') { ScanRawString(Start, StartLine, StartLineStart); }
					else { ScanQuoted(Start, StartLine, StartLineStart); }
				}
			}
			else if (IsDigit(Char) || (Char == '.' && IsDigit(At(Pos + 1))))
			{
				ScanNumber();
				Kind = ETokenKind::Number;
			}
			else if (Char == '"' || Char == '\'')
			{
				Kind = Char == '"' ? ETokenKind::String : ETokenKind::Char;
				ScanQuoted(Start, StartLine, StartLineStart);
			}
			else if (Char == ':' && At(Pos + 1) == ':') { Pos += 2; }
			else if (static_cast<unsigned char>(Char) < 0x20 || Char == 0x7F)
			{
				char Byte[8];
				std::snprintf(Byte, sizeof(Byte), "0x%02X", static_cast<unsigned char>(Char));
				Fail(Start, StartLine, StartLineStart,
					"stray byte " + std::string(Byte) + ", which the compiler refuses outside a comment or a literal");
				return;
			}
			else { ++Pos; }
			if (bMacrosOnly) { return; }
			NoteContent(StartLine);
			const std::string_view Token = Text.substr(Start, Pos - Start);
			if (!bHeaderToolReading)
			{
				RefuseCompilerOnlyDeclaration(Token, Kind, Start, StartLine, StartLineStart);
				NoteCompilerOnlyToken(Start, StartLine, StartLineStart);
				return;
			}
			Push(Token, StartLine, static_cast<uint32_t>(Start - StartLineStart + 1), Kind);
			if (Kind == ETokenKind::Identifier && CompilerReading != ECondition::True && IsDeclarationWord(Token)) { NoteHeaderToolDeclaration(); }
			FollowBracketMacro(Kind);
		}

		// The first line of the current branch that holds something besides directives and comments.
		void NoteContent(uint32_t ContentLine)
		{
			if (Groups.empty() || Groups.back().Record == 0) { return; }
			uint32_t& First = Result.Branches[Groups.back().Record - 1].FirstContentLine;
			if (First == 0) { First = ContentLine; }
		}

		static bool IsDeclarationWord(std::string_view Token)
		{
			return Token == "UCLASS" || Token == "USTRUCT" || Token == "UENUM" || Token == "UINTERFACE" || Token == "UDELEGATE" ||
				Token == "UPROPERTY" || Token == "UFUNCTION" || Token.starts_with("DECLARE_DYNAMIC_");
		}

		// A declaration in a branch that only HeaderTool reads, for the groups whose compiler-only branch it stands in for.
		void NoteHeaderToolDeclaration()
		{
			for (FGroup& Group : Groups)
			{
				if (Group.CompilerBranch != ECondition::False || !Group.HeaderToolDeclares.empty()) continue;
				Group.HeaderToolDeclares = Group.BranchDirective;
				Group.HeaderToolDeclaresLine = Group.BranchLine;
			}
		}

		void Push(std::string_view Token, uint32_t TokenLine, uint32_t TokenColumn, ETokenKind Kind)
		{
			Result.Tokens.push_back({Token, TokenLine, TokenColumn, Kind, CompilerReading == ECondition::False, bCompilerOnlyRun, Undecided});
			bCompilerOnlyRun = false;
		}

		// A reflected declaration that spans such tokens registers what the compiler does not declare.
		void NoteCompilerOnlyToken(size_t Start, uint32_t StartLine, size_t StartLineStart)
		{
			if (CompilerReading == ECondition::False) { return; }
			if (bCompilerOnlyRun)
			{
				std::string_view& Run = Result.CompilerOnlyTexts.back();
				Run = Text.substr(size_t(Run.data() - Text.data()), Pos - size_t(Run.data() - Text.data()));
				return;
			}
			bCompilerOnlyRun = true;
			Result.CompilerOnlyTexts.push_back(Text.substr(Start, Pos - Start));
			const auto Skipping = std::find_if(Groups.begin(), Groups.end(), [](const FGroup& Group) { return !Group.bHeaderToolReads; });
			Result.CompilerOnlyBranches.push_back({{StartLine, Column(Start, StartLineStart)},
				Skipping == Groups.end() ? std::string() : Skipping->BranchDirective, {}});
		}

		// After a token: a use of a macro whose brackets do not balance stands for
		// those brackets, after its arguments when it takes any.
		void FollowBracketMacro(ETokenKind Kind)
		{
			const FToken& Last = Result.Tokens.back();
			if (PendingMacro)
			{
				if (PendingDepth == 0 && !Last.IsPunct('('))
				{
					PendingMacro = nullptr; // named, not used
				}
				else
				{
					PendingDepth += Last.IsPunct('(');
					if (Last.IsPunct(')') && --PendingDepth == 0)
					{
						const FBracketMacro* Macro = std::exchange(PendingMacro, nullptr);
						PushMacroBrackets(*Macro, Last);
					}
					return;
				}
			}
			if (Kind != ETokenKind::Identifier || BracketMacros.empty()) { return; }
			for (const auto& [Name, Macro] : BracketMacros)
			{
				if (Name != Last.Text) { continue; }
				if (Macro.bFunctionLike)
				{
					PendingMacro = &Macro;
					PendingDepth = 0;
				}
				else { PushMacroBrackets(Macro, Last); }
				return;
			}
		}

		void PushMacroBrackets(const FBracketMacro& Macro, FToken Use)
		{
			for (size_t Index = 0; Index < Macro.Brackets.size(); ++Index)
			{
				for (const std::string_view Word : Macro.NamespaceWords[Index])
				{
					Push(Word, Use.Line, Use.Column, Word == "::" ? ETokenKind::Punct : ETokenKind::Identifier);
				}
				Push(Text.substr(Macro.Brackets[Index], 1), Use.Line, Use.Column, ETokenKind::Punct);
			}
		}

		// "namespace N {" or "namespace A::B {" before the brace at Brace: its words.
		std::vector<std::string_view> NamespaceWordsBefore(size_t Brace, size_t Start) const
		{
			size_t End = Brace;
			while (End > Start && IsBlank(Text[End - 1])) { --End; }
			size_t First = End;
			while (First > Start && (IsIdentifierChar(Text[First - 1]) || Text[First - 1] == ':')) { --First; }
			size_t Keyword = First;
			while (Keyword > Start && IsBlank(Text[Keyword - 1])) { --Keyword; }
			const std::string_view Name = Text.substr(First, End - First);
			const bool bNamed = Keyword >= Start + 9 && Text.substr(Keyword - 9, 9) == "namespace";
			if (Name == "namespace") return {Name};
			if (!bNamed || (Keyword - 9 > Start && IsIdentifierChar(Text[Keyword - 10]))) return {};
			std::vector<std::string_view> Words{Text.substr(Keyword - 9, 9)};
			for (size_t At = 0; At < Name.size();)
			{
				const size_t Length = Name.substr(At, 2) == "::" ? 2 : std::min(Name.find("::", At), Name.size()) - At;
				Words.push_back(Name.substr(At, Length));
				At += Length;
			}
			return Words;
		}

		// The compiler ends a line at a carriage return that no line feed follows;
		// HeaderTool reads LF and CRLF endings only.
		bool RefuseLoneCarriageReturn()
		{
			for (size_t At = Text.find('\r'); At != std::string_view::npos; At = Text.find('\r', At + 1))
			{
				if (At + 1 < Size && Text[At + 1] == '\n') continue;
				const size_t OwnLineStart = Text.rfind('\n', At) == std::string_view::npos ? 0 : Text.rfind('\n', At) + 1;
				const uint32_t OwnLine =
					1 + static_cast<uint32_t>(std::count(Text.begin(), Text.begin() + static_cast<std::ptrdiff_t>(OwnLineStart), '\n'));
				Fail(At, OwnLine, OwnLineStart,
					"a carriage return without a line feed, which the compiler reads as a line break and HeaderTool "
					"does not: save the header with LF or CRLF line endings");
				return true;
			}
			return false;
		}

		// After a renumbering directive, a reflected body would name its macros by a line the compiler does not give it.
		void RefuseRenumberedBodies()
		{
			for (size_t Index = LineDirectiveToken; Index < Result.Tokens.size(); ++Index)
			{
				const FToken& Token = Result.Tokens[Index];
				if (Token.IsWord("GENERATED_BODY") || Token.IsWord("UDELEGATE") || Token.Text.starts_with("DECLARE_DYNAMIC_"))
				{
					Result.Error = LineDirective;
					return;
				}
			}
		}

		// A type or member that only the compiler reads ("#if CPP") registers nothing.
		// Refused when its group ends: another of its branches may hold what HeaderTool reads in its place.
		void RefuseCompilerOnlyDeclaration(std::string_view Token, ETokenKind Kind, size_t Start, uint32_t StartLine, size_t StartLineStart)
		{
			if (Kind != ETokenKind::Identifier || !IsDeclarationWord(Token) || CompilerReading == ECondition::False) { return; }
			for (FGroup& Group : Groups)
			{
				if (Group.bHeaderToolReads) continue;
				if (Group.CompilerOnlyDeclaration) return;
				Group.CompilerOnlyDeclaration = FLexError{{StartLine, Column(Start, StartLineStart)},
					std::string(Token) + " under '" + Group.BranchDirective + "' (line " + std::to_string(HeaderLine(Group.BranchLine)) + ")"};
				return;
			}
		}

		void RefuseCompilerOnlyDeclaration(const FGroup& Group)
		{
			if (!Group.CompilerOnlyDeclaration || Result.Error) return;
			Result.Error = Group.CompilerOnlyDeclaration;
			Result.Error->Message += Group.HeaderToolDeclares.empty()
				? ", a branch that only the compiler reads: HeaderTool would register nothing; declare it outside the condition"
				: ", a branch that only the compiler reads, while HeaderTool reads the declaration under '" + Group.HeaderToolDeclares +
					"' (line " + std::to_string(HeaderLine(Group.HeaderToolDeclaresLine)) +
					") in its place: the compiler would expand what HeaderTool never generated for this one; declare it once, outside "
					"the condition";
		}

		// Up to the line break that ends the comment.
		void SkipLineComment()
		{
			const size_t Break = Text.find('\n', Pos);
			Pos = Break == std::string_view::npos ? Size : Break;
		}

		void SkipBlockComment()
		{
			const size_t Start = Pos;
			const uint32_t StartLine = Line;
			const size_t StartLineStart = LineStart;
			Pos += 2;
			while (Pos < Size)
			{
				if (Text[Pos] == '*' && At(Pos + 1) == '/')
				{
					Pos += 2;
					return;
				}
				// A comment is whitespace: a directive may still follow it on its last line.
				if (Text[Pos] == '\n') { NewLine(Pos); }
				++Pos;
			}
			Fail(Start, StartLine, StartLineStart, "unterminated comment");
		}

		// Preprocessor lines are not interpreted; only their extent matters.
		void SkipDirective()
		{
			while (Pos < Size && !Result.Error)
			{
				const char Char = Text[Pos];
				if (Char == '\n') { return; }
				if (Char == '/' && At(Pos + 1) == '/')
				{
					SkipLineComment();
					return;
				}
				if (Char == '/' && At(Pos + 1) == '*')
				{
					SkipBlockComment();
					continue;
				}
				if (Char == '"')
				{
					// An include path may hold "//"; stay on this line either way.
					++Pos;
					while (Pos < Size && Text[Pos] != '"' && Text[Pos] != '\n') { Pos += Text[Pos] == '\\' ? 2 : 1; }
					if (At(Pos) == '"') { ++Pos; }
					continue;
				}
				++Pos;
			}
		}

		// The word after the '#' at Hash.
		std::string_view DirectiveName(size_t Hash) const
		{
			size_t Index = Hash + 1;
			while (At(Index) == ' ' || At(Index) == '\t') { ++Index; }
			const size_t First = Index;
			while (Index < Size && IsIdentifierChar(Text[Index])) { ++Index; }
			return Text.substr(First, Index - First);
		}

		static bool IsKnownDirective(std::string_view Name)
		{
			static constexpr std::string_view Known[] = {"include", "define", "undef", "if", "ifdef", "ifndef", "elif", "else", "endif",
				"line", "error", "warning", "pragma", "include_next", "ident", "sccs", "assert", "unassert", "elifdef", "elifndef"};
			return Name.empty() || std::find(std::begin(Known), std::end(Known), Name) != std::end(Known);
		}

		// Conditional directives choose what is read; of the others, includes are
		// noted and macros whose brackets do not balance are remembered.
		void Directive()
		{
			const size_t Start = Pos;
			const uint32_t StartLine = Line;
			const size_t StartLineStart = LineStart;
			const std::string_view Name = DirectiveName(Pos);
			const size_t ConditionStart = static_cast<size_t>(Name.data() - Text.data()) + Name.size();
			SkipDirective();
			if (Result.Error) { return; }
			NoteDirective(Name, Start, StartLine);
			const std::string_view Operand = Text.substr(ConditionStart, Pos - ConditionStart);
			if (!IsKnownDirective(Name) && !(Name[0] >= '0' && Name[0] <= '9'))
			{
				if (CompilerReading == ECondition::True) { Fail(Start, StartLine, StartLineStart, "unknown directive '#" + std::string(Name) + "'"); }
				return;
			}
			if (!Name.empty() && (Name == "line" || (Name[0] >= '0' && Name[0] <= '9')) && CompilerReading != ECondition::False &&
				!LineDirective)
			{
				LineDirective = FLexError{{StartLine, Column(Start, StartLineStart)},
					std::string(Name == "line" ? "'#line'" : "a line marker") +
						" renumbers the lines after it for the compiler, and GENERATED_BODY() names the macros it expands to by its line: "
						"remove it"};
				LineDirectiveToken = Result.Tokens.size();
			}
			if (Name == "include")
			{
				if (CompilerReading != ECondition::False) { NoteInclude(Operand, {StartLine, Column(Start, StartLineStart)}); }
				return;
			}
			if (Name == "define")
			{
				NoteDefine(Operand, StartLine);
				return;
			}
			if (Name == "pragma")
			{
				const std::string_view Pragma = FirstWord(Operand);
				if (CompilerReading != ECondition::False && Pragma == "once") { State.Once.insert(Path); }
				if ((Pragma != "push_macro" && Pragma != "pop_macro") || (CompilerReading == ECondition::False && !bHeaderToolReading)) { return; }
				const std::string_view MacroName = PragmaMacroName(Operand);
				if (MacroName.empty()) { return; }
				if (Pragma == "push_macro") { ConditionMacros.Push(MacroName, BothSidesRead()); }
				else { ConditionMacros.Pop(MacroName, BothSidesRead()); }
				return;
			}
			if (Name == "undef")
			{
				if (CompilerReading == ECondition::False && !bHeaderToolReading) { return; }
				const std::string_view MacroName = FirstWord(Operand);
				if (!MacroName.empty()) { ConditionMacros.Undefine(MacroName, BothSidesRead(), Origin(StartLine)); }
				return;
			}
			const bool bOpens = Name == "if" || Name == "ifdef" || Name == "ifndef";
			if (!(bOpens || Name == "elif" || Name == "else" || Name == "endif")) { return; }
			if (Name == "if" && CompilerReading != ECondition::False && DirectiveText(Name, Operand) == "#if")
			{
				Fail(Start, StartLine, StartLineStart, "'#if' with no expression, which the compiler refuses");
				return;
			}
			if (bOpens)
			{
				const std::string_view Guard = IncludeGuardCandidate(Name, Operand);
				const bool bGuard = !Guard.empty() && (KnownGuard ? *KnownGuard == Guard : !bNoGuard);
				if (bGuard)
				{
					Result.Guard = Guard;
					Result.GuardLine = StartLine;
				}
				Result.bHasConditions |= !bGuard;
				const bool bOuterReads = bHeaderToolReading;
				const bool bConditionSeenBefore = bConditionSeen;
				bConditionSeen = true;
				Groups.push_back({Name, Start, StartLine, StartLineStart});
				Groups.back().bHeaderToolNever = !bOuterReads;
				Groups.back().bGuard = bGuard;
				Groups.back().DefaultOf = DefinedIfNotDefined(Name, Operand);
				Groups.back().GuardDefines = bConditionSeenBefore || bTokenSeen ? std::string_view() : GuardDefinesOther(Name, Operand);
				FUnknown Unknown;
				const bool bUnset = bGuard || !UnsetDefault(Name, Operand).empty();
				const ECondition Value = bUnset ? ECondition::True : Evaluate(Name, Operand, false, &Unknown);
				const ECondition CompilerValue = bUnset ? ECondition::True : Evaluate(Name, Operand, true);
				EnterBranch(Value, CompilerValue, Start, StartLine, StartLineStart, Name, Operand, Unknown);
				return;
			}
			if (Groups.empty() || (Name != "endif" && Groups.back().bElse))
			{
				Fail(Start, StartLine, StartLineStart, "#" + std::string(Name) + (Groups.empty() ? " without #if" : " after #else"));
				return;
			}
			Groups.back().Undecided = 0;
			if (Groups.back().Record != 0) { Result.Branches[Groups.back().Record - 1].EndLine = StartLine; }
			if (Name == "endif")
			{
				CloseGroup();
				return;
			}
			Groups.back().bElse = Name == "else";
			FUnknown Unknown;
			const auto BranchValue = [&](EGroupState State, bool bCpp) {
				return State == EGroupState::Done ? ECondition::False
					: Name == "else"              ? ECondition::True
												  : EvaluateCondition(Operand, bCpp, &ConditionMacros, bCpp ? nullptr : &Unknown);
			};
			const ECondition Value = BranchValue(Groups.back().State, false);
			EnterBranch(Value, BranchValue(Groups.back().CompilerState, true), Start, StartLine, StartLineStart, Name, Operand, Unknown);
		}

		// "#ifdef X" and "#ifndef X" as "#if defined(X)" and "#if !defined(X)".
		ECondition Evaluate(std::string_view Name, std::string_view Operand, bool bCpp, FUnknown* OutUnknown = nullptr) const
		{
			if (Name == "if") { return EvaluateCondition(Operand, bCpp, &ConditionMacros, OutUnknown); }
			// The name alone: a comment may follow it.
			size_t First = 0;
			while (First < Operand.size() && IsBlank(Operand[First])) { ++First; }
			size_t Last = First;
			while (Last < Operand.size() && IsIdentifierChar(Operand[Last])) { ++Last; }
			if (Last == First)
			{
				if (OutUnknown) *OutUnknown = {{}, EUnknownForm::Unreadable};
				return ECondition::Unknown;
			}
			const std::string_view Macro = Operand.substr(First, Last - First);
			const std::string Defined = std::string(Name == "ifndef" ? "!" : "") + "defined(" + std::string(Macro) + ")";
			const ECondition Value = EvaluateCondition(Defined, bCpp, &ConditionMacros);
			if (Value == ECondition::Unknown && OutUnknown) *OutUnknown = {Macro};
			return Value;
		}

		// An include that every branch of a group that covers every case holds is
		// read whichever branch the compiler takes: it moves to the condition around the group.
		void CloseGroup()
		{
			FGroup Group = std::move(Groups.back());
			Groups.pop_back();
			RefuseCompilerOnlyDeclaration(Group);
			if (Group.bGuard && !KnownGuard && SkipSpaceAndComments(Pos) < Size) bGuardNotWhole = true;
			Undecided = InnermostUndecided();
			CompilerReading = CompilerReads();
			bHeaderToolReading = HeaderToolReads();
			if (!Group.bCovered || Group.MaybeBranches.size() < 2) { return; }
			FGroup* Outer = InnermostCompilerUnknown();
			for (const auto& [Branch, Index] : Group.Governed)
			{
				if (Branch != Group.MaybeBranches.front() || Result.Includes[Index].Condition.empty()) { continue; }
				const std::string& Path = Result.Includes[Index].Path;
				const bool bEverywhere = !Path.empty() && std::all_of(Group.MaybeBranches.begin(), Group.MaybeBranches.end(), [&](uint32_t Other) {
					return std::any_of(Group.Governed.begin(), Group.Governed.end(),
						[&](const auto& Each) { return Each.first == Other && Result.Includes[Each.second].Path == Path; });
				});
				if (!bEverywhere) { continue; }
				for (const auto& [Other, Same] : Group.Governed)
				{
					if (Result.Includes[Same].Path != Path) { continue; }
					FIncludeDirective& Include = Result.Includes[Same];
					Include.Condition = Outer ? Outer->CompilerDirective : std::string();
					Include.ConditionLine = Outer ? Outer->CompilerDirectiveLine : 0;
					if (Outer) { Outer->Governed.emplace_back(Outer->Branch, Same); }
				}
			}
		}

		// A macro line here: where it stands, and what the conditions around it read.
		FMacroOrigin Origin(uint32_t DirectiveLine) const
		{
			return {Path, HeaderLine(DirectiveLine), DecidingMacros()};
		}

		// The NAME of 'push_macro("NAME")' or 'pop_macro("NAME")'; empty for another form.
		static std::string_view PragmaMacroName(std::string_view Operand)
		{
			const size_t Open = Operand.find('(');
			const size_t Quote = Operand.find('"', Open == std::string_view::npos ? Operand.size() : Open);
			const size_t Close = Quote == std::string_view::npos ? Quote : Operand.find('"', Quote + 1);
			if (Close == std::string_view::npos) return {};
			const std::string_view Name = Operand.substr(Quote + 1, Close - Quote - 1);
			return !Name.empty() && std::all_of(Name.begin(), Name.end(), IsIdentifierChar) && IsIdentifierStart(Name[0]) ? Name : std::string_view();
		}

		// "#define NAME" or "#define NAME(...)": remembered when its text leaves a bracket unmatched.
		void NoteDefine(std::string_view Operand, uint32_t DirectiveLine)
		{
			if (CompilerReading == ECondition::False && !bHeaderToolReading) { return; }
			size_t Index = 0;
			while (Index < Operand.size() && IsBlank(Operand[Index])) { ++Index; }
			const size_t NameStart = Index;
			while (Index < Operand.size() && IsIdentifierChar(Operand[Index])) { ++Index; }
			if (Index == NameStart) { return; }
			const std::string_view MacroName = Operand.substr(NameStart, Index - NameStart);
			Result.DefinedMacros.push_back(MacroName);
			FBracketMacro Macro;
			Macro.bFunctionLike = Index < Operand.size() && Operand[Index] == '(';
			if (Macro.bFunctionLike) { Index = Operand.find(')', Index) == std::string_view::npos ? Operand.size() : Operand.find(')', Index) + 1; }
			const bool bDefault = !Groups.empty() && Groups.back().DefaultOf == MacroName;
			ConditionMacros.Define(MacroName, Operand.substr(Index), Macro.bFunctionLike, BothSidesRead(), bDefault, Origin(DirectiveLine));
			if (bMacrosOnly) { return; }
			std::vector<size_t> Open;
			const size_t Base = static_cast<size_t>(Operand.data() - Text.data());
			for (; Index < Operand.size(); ++Index)
			{
				const char Char = Operand[Index];
				if (Char == '"' || Char == '\'')
				{
					while (++Index < Operand.size() && Operand[Index] != Char) { Index += Operand[Index] == '\\'; }
				}
				else if (Char == '/' && Index + 1 < Operand.size() && (Operand[Index + 1] == '/' || Operand[Index + 1] == '*')) { break; }
				else if (Char == '(' || Char == '[' || Char == '{') { Open.push_back(Base + Index); }
				else if (Char == ')' || Char == ']' || Char == '}')
				{
					const char Opener = Char == ')' ? '(' : Char == ']' ? '[' : '{';
					if (!Open.empty() && Text[Open.back()] == Opener) { Open.pop_back(); }
					else { Macro.Brackets.push_back(Base + Index); }
				}
			}
			Macro.NamespaceWords.resize(Macro.Brackets.size());
			for (const size_t Bracket : Open)
			{
				Macro.Brackets.push_back(Bracket);
				Macro.NamespaceWords.push_back(Text[Bracket] == '{' ? NamespaceWordsBefore(Bracket, Base) : std::vector<std::string_view>());
			}
			if (!Macro.Brackets.empty()) { BracketMacros.emplace_back(MacroName, std::move(Macro)); }
		}

		// The operand "A.h" or <A.h>, after any comment; anything else is a macro, whose path stays unknown.
		void NoteInclude(std::string_view Operand, FSourceLocation Location)
		{
			for (;;)
			{
				while (!Operand.empty() && IsBlank(Operand.front())) { Operand.remove_prefix(1); }
				if (!Operand.starts_with("/*")) { break; }
				const size_t Close = Operand.find("*/", 2);
				Operand.remove_prefix(Close == std::string_view::npos ? Operand.size() : Close + 2);
			}
			FIncludeDirective Include;
			Include.Location = Location;
			FGroup* Maybe = InnermostCompilerUnknown();
			Include.Condition = Maybe ? Maybe->CompilerDirective : std::string();
			Include.ConditionLine = Maybe ? Maybe->CompilerDirectiveLine : 0;
			std::string_view TrimmedOperand = Operand.substr(0, std::min(Operand.find("//"), Operand.find("/*")));
			while (!TrimmedOperand.empty() && (IsBlank(TrimmedOperand.back()) || TrimmedOperand.back() == '\n')) { TrimmedOperand.remove_suffix(1); }
			Operand = ExpandIncludeMacro(Operand);
			const char Close = Operand.starts_with('"') ? '"' : Operand.starts_with('<') ? '>' : '\0';
			const size_t End = Close ? Operand.find(Close, 1) : std::string_view::npos;
			if (End != std::string_view::npos && Operand.substr(1, End - 1).find('\n') == std::string_view::npos)
			{
				Include.Path = Operand.substr(1, End - 1);
				Include.bAngled = Close == '>';
			}
			// A header HeaderTool cannot name may define or undefine anything.
			else { Forget(Location.Line, "#include " + std::string(TrimmedOperand), true); }
			if (Maybe) { Maybe->Governed.emplace_back(Maybe->Branch, Result.Includes.size()); }
			Result.Includes.push_back(std::move(Include));
			FollowInclude(Result.Includes.back());
		}

		// "#include CONFIG_HEADER": the header that the macro's known text names.
		std::string_view ExpandIncludeMacro(std::string_view Operand) const
		{
			for (int Depth = 0; Depth < 16 && !Operand.empty() && IsIdentifierStart(Operand[0]); ++Depth)
			{
				const std::string_view Name = FirstWord(Operand);
				const FConditionMacros::FMacro* Macro = ConditionMacros.Find(Name);
				if (!Macro || !Macro->bKnown || !Macro->bDefined || Macro->bFunctionLike) { break; }
				Operand = Macro->Replacement;
				while (!Operand.empty() && IsBlank(Operand.front())) { Operand.remove_prefix(1); }
			}
			return Operand;
		}

		// The compiler reads a file of the module that is included here before the
		// next line: its macros, and those of what it includes, count from here on.
		// A file included again while its include is read is skipped by its guard,
		// or else includes itself without end, which the compiler refuses.
		void FollowInclude(const FIncludeDirective& Include)
		{
			if (!State.Files || Include.Path.empty()) { return; }
			const FIncludedFile* File = State.Files->Find(Path, Include);
			// A generated header defines no macro of the author's, nor does the standard library.
			if (!File && !(Include.bAngled && IsStandardHeader(Include.Path)) && State.UnreadInclude.empty() && !Include.Path.ends_with(".generated.h"))
			{
				State.UnreadInclude = Include.Path;
			}
			if (!File || State.Once.contains(File->Path) || State.Reading.contains(File->Path)) { return; }
			if (!File->bRead || ++State.Reads > MaxIncludeReads)
			{
				Forget(Include.Location.Line, std::string("#include ") + (Include.bAngled ? "<" : "\"") + Include.Path + (Include.bAngled ? ">" : "\""),
					false);
				return;
			}
			State.Reading.insert(File->Path);
			FLexResult Directives;
			FLexer Lexer(File->Text, Directives, nullptr, State, File->Path, true, BothSidesRead());
			Lexer.KnownGuard = &File->Guard;
			Lexer.Run();
			State.Reading.erase(File->Path);
		}

		// <vector>, <cstdint>, <stdint.h>: a header of the C++ or C standard library.
		static bool IsStandardHeader(std::string_view Path)
		{
			static constexpr std::string_view CHeaders[] = {"assert.h", "complex.h", "ctype.h", "errno.h", "fenv.h", "float.h", "inttypes.h",
				"iso646.h", "limits.h", "locale.h", "math.h", "setjmp.h", "signal.h", "stdalign.h", "stdarg.h", "stdatomic.h", "stdbool.h",
				"stddef.h", "stdint.h", "stdio.h", "stdlib.h", "stdnoreturn.h", "string.h", "tgmath.h", "threads.h", "time.h", "uchar.h",
				"wchar.h", "wctype.h"};
			return Path.find_first_of("./") == std::string_view::npos || std::find(std::begin(CHeaders), std::end(CHeaders), Path) != std::end(CHeaders);
		}

		// After an include that HeaderTool cannot follow: every macro is unknown until defined again.
		void Forget(uint32_t DirectiveLine, const std::string& Directive, bool bByMacro)
		{
			ConditionMacros.ForgetAll();
			if (!State.Forgotten.empty()) { return; }
			State.Forgotten = "'" + Directive + "' (line " + std::to_string(HeaderLine(DirectiveLine)) +
				(bMacrosOnly ? " of " + std::string(Path) : std::string()) + ")";
			State.bForgottenByMacro = bByMacro;
		}

		// "#ifndef G" with "#define H" next, for another name H: H, else empty.
		std::string_view GuardDefinesOther(std::string_view Name, std::string_view Condition) const
		{
			if (Name != "ifndef") { return {}; }
			const std::string_view Tested = FirstWord(Condition);
			size_t Index = SkipSpaceAndComments(Pos);
			if (Tested.empty() || At(Index) != '#' || DirectiveName(Index) != "define") { return {}; }
			Index = static_cast<size_t>(DirectiveName(Index).data() - Text.data()) + 6;
			const std::string_view Defined = FirstWord(Text.substr(Index, std::min<size_t>(Size - Index, 256)));
			return Defined.empty() || Defined == Tested ? std::string_view() : Defined;
		}

		// A directive from Start up to here, for those who include the header.
		void NoteDirective(std::string_view Name, size_t Start, uint32_t StartLine)
		{
			static constexpr std::string_view Kept[] = {"if", "ifdef", "ifndef", "elif", "else", "endif", "define", "undef", "include", "pragma"};
			if (bMacrosOnly || std::find(std::begin(Kept), std::end(Kept), Name) == std::end(Kept)) { return; }
			const std::string_view Line = Text.substr(Start, Pos - Start);
			// A generated header defines no macro that a condition reads.
			if (Name == "include" && Line.find(".generated.h") != std::string_view::npos) { return; }
			Result.Directives.append(Line) += '\n';
			Result.DirectiveEnds.emplace_back(StartLine, static_cast<uint32_t>(Result.Directives.size()));
		}

		// The name an operand starts with, after blanks.
		static std::string_view FirstWord(std::string_view Operand)
		{
			size_t Index = 0;
			while (Index < Operand.size() && IsBlank(Operand[Index])) { ++Index; }
			const size_t NameStart = Index;
			while (Index < Operand.size() && IsIdentifierChar(Operand[Index])) { ++Index; }
			return Operand.substr(NameStart, Index - NameStart);
		}

		// Whether the compiler reads what comes next: no when it skips an enclosing
		// branch, maybe when HeaderTool cannot tell for one.
		ECondition CompilerReads() const
		{
			ECondition Reads = ECondition::True;
			for (const FGroup& Group : Groups)
			{
				if (Group.CompilerBranch == ECondition::False) { return ECondition::False; }
				if (Group.CompilerBranch == ECondition::Unknown) { Reads = ECondition::Unknown; }
			}
			return Reads;
		}

		bool HeaderToolReads() const
		{
			return std::all_of(Groups.begin(), Groups.end(), [](const FGroup& Group) { return Group.bHeaderToolReads; });
		}

		FGroup* InnermostCompilerUnknown()
		{
			for (size_t Index = Groups.size(); Index-- > 0;)
			{
				if (Groups[Index].CompilerBranch == ECondition::Unknown) { return &Groups[Index]; }
			}
			return nullptr;
		}

		uint32_t InnermostUndecided() const
		{
			for (size_t Index = Groups.size(); Index-- > 0;)
			{
				if (Groups[Index].Undecided != 0) { return Groups[Index].Undecided; }
			}
			return 0;
		}

		// Reads the branch, steps over it, or reads it marked as undecided. A
		// branch after a taken one comes with a false condition. CompilerValue is
		// the same condition for the compiler: a branch that only the compiler
		// reads is lexed for its includes and conditions, its tokens dropped.
		void EnterBranch(ECondition Value, ECondition CompilerValue, size_t Start, uint32_t StartLine, size_t StartLineStart,
			std::string_view Name, std::string_view Condition, FUnknown Unknown)
		{
			FGroup& Group = Groups.back();
			if (Value == ECondition::Unknown && !Group.bUnknownSeen)
			{
				Group.UnknownWhat = Unknown;
				Group.bUnknownSeen = true;
			}
			const EGroupState CompilerBefore = Group.CompilerState;
			Group.CompilerBranch = CompilerValue == ECondition::False ? ECondition::False
				: CompilerBefore == EGroupState::Unknown            ? ECondition::Unknown
																	: CompilerValue;
			if (CompilerValue == ECondition::True) { Group.CompilerState = EGroupState::Done; }
			else if (CompilerValue == ECondition::Unknown && CompilerBefore == EGroupState::Open) { Group.CompilerState = EGroupState::Unknown; }
			Group.bCovered = Group.bCovered || Group.bElse || CompilerValue == ECondition::True;
			++Group.Branch;
			if (Group.CompilerBranch != ECondition::False) { Group.MaybeBranches.push_back(Group.Branch); }
			Group.BranchDirective = DirectiveText(Name, Condition);
			Group.BranchLine = StartLine;
			if (Group.CompilerBranch == ECondition::Unknown)
			{
				Group.CompilerDirective = Group.BranchDirective;
				Group.CompilerDirectiveLine = StartLine;
			}
			CompilerReading = CompilerReads();
			NoteBranch(Group, Name, Condition, StartLine);
			if (Group.bHeaderToolNever) { Value = ECondition::False; }
			const bool bSkip = Value == ECondition::False;
			const bool bUndecided = !bSkip && (Value == ECondition::Unknown || Group.State == EGroupState::Unknown);
			if (!bSkip) { Group.State = Value == ECondition::True ? EGroupState::Done : EGroupState::Unknown; }
			Group.bHeaderToolReads = !bSkip;
			bHeaderToolReading = HeaderToolReads();
			if (bUndecided)
			{
				Result.UndecidedBranches.push_back(
					{{StartLine, static_cast<uint32_t>(Start - StartLineStart + 1)}, Group.BranchDirective, std::string(Group.UnknownWhat.Name),
						Group.UnknownWhat.Form, State.Forgotten, State.bForgottenByMacro, std::string(Group.GuardDefines)});
				Group.Undecided = static_cast<uint32_t>(Result.UndecidedBranches.size());
			}
			Undecided = InnermostUndecided();
			if (bSkip && CompilerReading == ECondition::False) { SkipDisabledGroup(); }
		}

		// The branch just entered, for the compiler to confirm what HeaderTool decided in it.
		void NoteBranch(FGroup& Group, std::string_view Name, std::string_view Condition, uint32_t StartLine)
		{
			const bool bDefinedOnly = Name == "ifdef" || Name == "ifndef";
			NoteConditionMacros(
				bDefinedOnly ? FirstWord(Condition) : Name == "else" ? std::string_view() : Condition, Group.Macros, Group.HeaderMacros, bDefinedOnly);
			if (bMacrosOnly) { return; }
			FConditionalBranch Branch;
			Branch.Directive = Group.BranchDirective;
			Branch.Line = StartLine;
			Branch.Parent = Groups.size() > 1 ? Groups[Groups.size() - 2].Record : 0;
			Branch.First = Group.Record == 0 ? 0 : Result.Branches[Group.Record - 1].First != 0 ? Result.Branches[Group.Record - 1].First : Group.Record;
			Branch.bCompilerReads = CompilerReading == ECondition::True;
			Branch.bUndecided = CompilerReading == ECondition::Unknown;
			Branch.Macros.assign(Group.Macros.begin(), Group.Macros.end());
			for (const FGroup::FHeaderMacro& Macro : Group.HeaderMacros)
			{
				Branch.HeaderMacros.push_back({std::string(Macro.Name), std::string(Macro.File), Macro.Line, {Macro.From.begin(), Macro.From.end()}});
			}
			Result.Branches.push_back(std::move(Branch));
			Group.Record = static_cast<uint32_t>(Result.Branches.size());
		}

		// The names a condition reads that the build may define: all but the
		// preprocessor's own words and CPP, which HeaderTool reads as the build
		// sets it. A macro that a header defines or undefines is noted as such and
		// stands for the names that the conditions around that line read, and,
		// where the condition reads its value, for those its text reads.
		void NoteConditionMacros(std::string_view Condition, std::vector<std::string_view>& Macros, std::vector<FGroup::FHeaderMacro>& HeaderMacros,
			bool bDefinedOnly, int Depth = 0) const
		{
			bool bDefinedNext = false;
			static constexpr std::string_view Own[] = {"defined", "CPP", "true", "false", "and", "or", "not", "bitand", "bitor", "xor",
				"compl", "and_eq", "or_eq", "xor_eq", "not_eq", "__has_include", "__has_include_next", "__has_cpp_attribute"};
			const auto Add = [](std::vector<std::string_view>& Macros, std::string_view Word) {
				if (std::find(Macros.begin(), Macros.end(), Word) == Macros.end()) Macros.push_back(Word);
			};
			for (size_t Index = 0; Index < Condition.size();)
			{
				const char Char = Condition[Index];
				if (Char == '/' && Index + 1 < Condition.size() && (Condition[Index + 1] == '/' || Condition[Index + 1] == '*')) { return; }
				if (IsDigit(Char) || Char == '\'' || Char == '"')
				{
					// A number with its suffix, or a literal: no name in either.
					const char Quote = IsDigit(Char) ? '\0' : Char;
					++Index;
					while (Index < Condition.size() && (Quote ? Condition[Index] != Quote : IsIdentifierChar(Condition[Index]) || Condition[Index] == '.'))
					{
						Index += Quote && Condition[Index] == '\\' ? 2 : 1;
					}
					Index += Quote != '\0';
					continue;
				}
				if (!IsIdentifierStart(Char))
				{
					++Index;
					continue;
				}
				const size_t Start = Index;
				while (Index < Condition.size() && IsIdentifierChar(Condition[Index])) { ++Index; }
				const std::string_view Word = Condition.substr(Start, Index - Start);
				if (std::find(std::begin(Own), std::end(Own), Word) != std::end(Own))
				{
					bDefinedNext = Word == "defined";
					continue;
				}
				// "defined X" reads whether X is defined, not the names of its text.
				const bool bAfterDefined = std::exchange(bDefinedNext, false);
				const FConditionMacros::FMacro* Macro = ConditionMacros.Find(Word);
				if (!Macro || !Macro->bKnown || Macro->bByBuild || Macro->bDefault || Macro->Origin.Line == 0 || Depth >= 16)
				{
					Add(Macros, Word);
					continue;
				}
				if (std::any_of(HeaderMacros.begin(), HeaderMacros.end(), [Word](const FGroup::FHeaderMacro& Each) { return Each.Name == Word; }))
				{
					continue;
				}
				FGroup::FHeaderMacro Read{Word, Macro->Origin.File, Macro->Origin.Line, Macro->Origin.DecidedBy};
				if (Macro->bDefined && !bDefinedOnly && !bAfterDefined)
				{
					NoteConditionMacros(Macro->Replacement, Read.From, HeaderMacros, false, Depth + 1);
				}
				for (const std::string_view From : Read.From) Add(Macros, From);
				HeaderMacros.push_back(std::move(Read));
			}
		}

		// The macros that the conditions around a line read, from the build or derived from it: what decides what a #define there says.
		std::vector<std::string_view> DecidingMacros() const
		{
			std::vector<std::string_view> Macros;
			for (const FGroup& Group : Groups)
			{
				if (Group.bGuard) continue;
				for (const std::string_view Macro : Group.Macros)
				{
					if (std::find(Macros.begin(), Macros.end(), Macro) == Macros.end()) Macros.push_back(Macro);
				}
			}
			return Macros;
		}

		// "#if X" as written, without a trailing comment.
		static std::string DirectiveText(std::string_view Name, std::string_view Condition)
		{
			Condition = Condition.substr(0, std::min(Condition.find("//"), Condition.find("/*")));
			while (!Condition.empty() && IsBlank(Condition.front())) { Condition.remove_prefix(1); }
			while (!Condition.empty() && (IsBlank(Condition.back()) || Condition.back() == '\n')) { Condition.remove_suffix(1); }
			return "#" + std::string(Name) + (Condition.empty() ? "" : " ") + std::string(Condition);
		}

		// From Index, past blanks, line breaks and comments.
		size_t SkipSpaceAndComments(size_t Index) const
		{
			for (;;)
			{
				while (Index < Size && (IsBlank(Text[Index]) || Text[Index] == '\n')) { ++Index; }
				if (At(Index) == '/' && At(Index + 1) == '*')
				{
					const size_t Close = Text.find("*/", Index + 2);
					Index = Close == std::string_view::npos ? Size : Close + 2;
				}
				else if (At(Index) == '/' && At(Index + 1) == '/')
				{
					const size_t Break = Text.find('\n', Index);
					Index = Break == std::string_view::npos ? Size : Break;
				}
				else { return Index; }
			}
		}

		// "#ifndef G" or "#if !defined(G)" before anything but comments, with
		// "#define G" next: G, which may be an include guard that the first
		// inclusion of a header passes (a later one, through a cycle of includes,
		// finds G defined, and so does a build that defines it).
		std::string_view IncludeGuardCandidate(std::string_view Name, std::string_view Condition) const
		{
			if (bConditionSeen || bTokenSeen) { return {}; }
			const std::string_view Guard = DefinedIfNotDefined(Name, Condition);
			if (const FConditionMacros::FMacro* Defined = ConditionMacros.Find(Guard); Defined && Defined->bDefined) { return {}; }
			return Guard;
		}

		// "#ifndef X" or "#if !defined(X)" with "#define X" next, the way a
		// header gives a macro a default that the build may set: X, when nothing
		// has said whether X is defined (neither the build's definitions nor a
		// header read so far, and no header HeaderTool could not read). The
		// author's own macro, which is undefined until the author defines it.
		std::string_view UnsetDefault(std::string_view Name, std::string_view Condition) const
		{
			const std::string_view Macro = DefinedIfNotDefined(Name, Condition);
			return Macro.empty() || ConditionMacros.Find(Macro) || ConditionMacros.HasForgotten() ? std::string_view() : Macro;
		}

		// The X of "#ifndef X" or "#if !defined(X)" with "#define X" next; empty for any other directive.
		std::string_view DefinedIfNotDefined(std::string_view Name, std::string_view Condition) const
		{
			const auto Skip = [&Condition](std::string_view What) {
				while (!Condition.empty() && IsBlank(Condition.front())) { Condition.remove_prefix(1); }
				if (!Condition.starts_with(What)) { return false; }
				Condition.remove_prefix(What.size());
				while (!Condition.empty() && IsBlank(Condition.front())) { Condition.remove_prefix(1); }
				return true;
			};
			while (!Condition.empty() && IsBlank(Condition.front())) { Condition.remove_prefix(1); }
			bool bParenthesized = false;
			if (Name == "if")
			{
				if (!Skip("!") || !Skip("defined")) { return {}; }
				bParenthesized = Skip("(");
			}
			else if (Name != "ifndef") { return {}; }
			size_t Length = 0;
			while (Length < Condition.size() && IsIdentifierChar(Condition[Length])) { ++Length; }
			const std::string_view Guard = Condition.substr(0, Length);
			Condition.remove_prefix(Length);
			if (Guard.empty() || (bParenthesized && !Skip(")"))) { return {}; }
			// Nothing but a comment may follow the name.
			while (!Condition.empty() && IsBlank(Condition.front())) { Condition.remove_prefix(1); }
			while (!Condition.empty() && (IsBlank(Condition.back()) || Condition.back() == '\n')) { Condition.remove_suffix(1); }
			if (!Condition.empty() && !Condition.starts_with("//") && !Condition.starts_with("/*")) { return {}; }
			size_t Index = SkipSpaceAndComments(Pos);
			if (At(Index) != '#' || DirectiveName(Index) != "define") { return {}; }
			Index = static_cast<size_t>(DirectiveName(Index).data() - Text.data()) + 6;
			while (At(Index) == ' ' || At(Index) == '\t') { ++Index; }
			const bool bDefines = Text.substr(Index, Guard.size()) == Guard && !IsIdentifierChar(At(Index + Guard.size()));
			return bDefines ? Guard : std::string_view();
		}

		// Steps over the lines of a branch that neither HeaderTool nor the compiler
		// reads, up to the "#elif", "#else" or "#endif" that ends it, which is left to be read.
		void SkipDisabledGroup()
		{
			size_t Depth = 0;
			while (Pos < Size && !Result.Error)
			{
				const char Char = Text[Pos];
				if (Char == '\n') { NewLine(Pos++); }
				else if (Char == '/' && At(Pos + 1) == '*') { SkipBlockComment(); }
				else if (Char == '"' || Char == '\'') { SkipQuotedOnLine(); }
				else if (Char == '/' && At(Pos + 1) == '/') { SkipLineComment(); }
				else if (Char == '#' && bAtLineStart)
				{
					const std::string_view Name = DirectiveName(Pos);
					if (Depth == 0 && (Name == "endif" || Name == "else" || Name == "elif")) { return; }
					const size_t Start = Pos;
					const uint32_t StartLine = Line;
					SkipDirective();
					NoteDirective(Name, Start, StartLine);
					if (Name == "if" || Name == "ifdef" || Name == "ifndef") { ++Depth; }
					else if (Name == "endif") { --Depth; }
				}
				else if (IsIdentifierStart(Char))
				{
					const size_t Start = Pos;
					while (Pos < Size && IsIdentifierChar(Text[Pos])) { ++Pos; }
					bAtLineStart = false;
					NoteContent(Line);
					const std::string_view Word = Text.substr(Start, Pos - Start);
					if (IsDeclarationWord(Word) && !bMacrosOnly)
					{
						Result.SkippedDeclarations.push_back({std::string(Word), std::string(DeclaredName(Word, Text.substr(Pos))), Line});
					}
				}
				else
				{
					if (!IsBlank(Char)) { NoteContent(Line); }
					bAtLineStart = bAtLineStart && IsBlank(Char);
					++Pos;
				}
			}
		}

		// The member that a UPROPERTY or UFUNCTION in skipped lines declares, read
		// plainly from the text after it: the word before what ends a property
		// (";", "=", "{", "[", a bit field's ":"), or before a function's "(" where
		// that word is not a macro's (all capitals). Empty where that reading fails.
		static std::string_view DeclaredName(std::string_view Macro, std::string_view Rest)
		{
			const bool bFunction = Macro == "UFUNCTION";
			if (!bFunction && Macro != "UPROPERTY") { return {}; }
			size_t Index = 0;
			const auto SkipBlanks = [&] {
				while (Index < Rest.size() && (IsBlank(Rest[Index]) || Rest[Index] == '\n')) { ++Index; }
			};
			SkipBlanks();
			if (Index >= Rest.size() || Rest[Index] != '(') { return {}; }
			for (int Depth = 0; Index < Rest.size(); ++Index)
			{
				Depth += Rest[Index] == '(' ? 1 : Rest[Index] == ')' ? -1 : 0;
				if (Depth == 0) { break; }
			}
			++Index;
			std::string_view Last;
			for (int Angles = 0; Index < Rest.size() && Index < 1024;)
			{
				SkipBlanks();
				const char Char = At(Rest, Index);
				if (IsIdentifierStart(Char))
				{
					const size_t Start = Index;
					while (Index < Rest.size() && IsIdentifierChar(Rest[Index])) { ++Index; }
					Last = Rest.substr(Start, Index - Start);
					continue;
				}
				const bool bEnds = Angles == 0 && (Char == ';' || Char == '=' || Char == '{' || Char == '[' || (Char == ':' && At(Rest, Index + 1) != ':'));
				if (bFunction && Char == '(' && Angles == 0)
				{
					const bool bMacroName = std::none_of(Last.begin(), Last.end(), [](char Letter) { return Letter >= 'a' && Letter <= 'z'; });
					return bMacroName ? std::string_view() : Last;
				}
				if (!bFunction && bEnds) { return Last; }
				if (Char == ':' && At(Rest, Index + 1) == ':') { ++Index; }
				else if (Char == '<') { ++Angles; }
				else if (Char == '>') { --Angles; }
				else if (Char != '*' && Char != '&' && Char != ',') { return {}; }
				++Index;
			}
			return {};
		}

		static char At(std::string_view Rest, size_t Index) { return Index < Rest.size() ? Rest[Index] : '\0'; }

		// A literal in disabled lines: only its extent matters, and an unclosed one ends with its line.
		void SkipQuotedOnLine()
		{
			const char Quote = Text[Pos++];
			bAtLineStart = false;
			while (Pos < Size && Text[Pos] != Quote && Text[Pos] != '\n') { Pos += Text[Pos] == '\\' ? 2 : 1; }
			if (At(Pos) == Quote) { ++Pos; }
		}

		void ScanQuoted(size_t Start, uint32_t StartLine, size_t StartLineStart)
		{
			const char Quote = Text[Pos++];
			while (Pos < Size)
			{
				const char Char = Text[Pos];
				if (Char == Quote)
				{
					++Pos;
					return;
				}
				if (Char == '\n') { break; }
				Pos += Char == '\\' ? 2 : 1;
			}
			Fail(Start, StartLine, StartLineStart, Quote == '"' ? "unterminated string literal" : "unterminated character literal");
		}

		void ScanRawString(size_t Start, uint32_t StartLine, size_t StartLineStart)
		{
			const size_t DelimiterStart = ++Pos;
			while (Pos < Size && Text[Pos] != '(' && Text[Pos] != '\n' && Pos - DelimiterStart <= 16) { ++Pos; }
			if (At(Pos) != '(')
			{
				Fail(Start, StartLine, StartLineStart, "malformed raw string literal");
				return;
			}
			std::string Closing = ")";
			Closing.append(Text.substr(DelimiterStart, Pos - DelimiterStart)) += '"';
			const size_t End = Text.find(Closing, Pos);
			if (End == std::string_view::npos)
			{
				Fail(Start, StartLine, StartLineStart, "unterminated raw string literal");
				return;
			}
			for (; Pos < End; ++Pos)
			{
				if (Text[Pos] == '\n') { NewLine(Pos); }
			}
			bAtLineStart = false;
			Pos = End + Closing.size();
		}

		// A preprocessing number: digits, letters, '.', digit separators and exponent signs.
		void ScanNumber()
		{
			while (Pos < Size)
			{
				const char Char = Text[Pos];
				if (IsIdentifierChar(Char) || Char == '.') { ++Pos; }
				else if (Char == '\'' && IsIdentifierChar(At(Pos + 1))) { Pos += 2; }
				else if ((Char == '+' || Char == '-') && Pos > 0 &&
					(Text[Pos - 1] == 'e' || Text[Pos - 1] == 'E' || Text[Pos - 1] == 'p' || Text[Pos - 1] == 'P'))
				{
					++Pos;
				}
				else { break; }
			}
		}
	};
} // namespace


void LexHeader(std::string_view Text, FLexResult& Result, std::string_view Path, FIncludedFiles* Files, const FConditionMacros* Definitions)
{
	const bool bSpliced = HasLineSplice(Text);
	if (!bSpliced) Result.Spliced.clear();
	std::optional<FSplicedText> Spliced;
	if (bSpliced) Spliced.emplace(Text, Result.Spliced);
	const std::string_view Read = bSpliced ? Spliced->Text() : Text;
	for (bool bNoGuard : {false, true})
	{
		FIncludeState State(Definitions);
		State.Files = Files;
		State.Reading.insert(Path);
		FLexer Lexer(Read, Result, bSpliced ? &*Spliced : nullptr, State, Path);
		Lexer.bNoGuard = bNoGuard;
		Lexer.Run();
		if (!Lexer.bGuardNotWhole) break;
	}
	if (!bSpliced) return;
	for (FToken& Token : Result.Tokens)
	{
		const FSourceLocation Location = Spliced->FromOffset(size_t(Token.Text.data() - Spliced->Text().data()));
		Token.Line = Location.Line;
		Token.Column = Location.Column;
	}
	if (Result.Error) Result.Error->Location = Spliced->FromSpliced(Result.Error->Location);
	for (FUndecidedBranch& Branch : Result.UndecidedBranches) Branch.Location = Spliced->FromSpliced(Branch.Location);
	for (FUndecidedBranch& Branch : Result.CompilerOnlyBranches) Branch.Location = Spliced->FromSpliced(Branch.Location);
	for (FIncludeDirective& Include : Result.Includes)
	{
		Include.Location = Spliced->FromSpliced(Include.Location);
		if (Include.ConditionLine != 0) Include.ConditionLine = Spliced->FromSpliced({Include.ConditionLine, 1}).Line;
	}
	if (Result.GuardLine != 0) Result.GuardLine = Spliced->FromSpliced({Result.GuardLine, 1}).Line;
	const auto HeaderLine = [&](uint32_t& Line) {
		if (Line != 0) Line = Spliced->FromSpliced({Line, 1}).Line;
	};
	for (auto& [Line, End] : Result.DirectiveEnds) HeaderLine(Line);
	for (FSkippedDeclaration& Skipped : Result.SkippedDeclarations) HeaderLine(Skipped.Line);
	for (FConditionalBranch& Branch : Result.Branches)
	{
		HeaderLine(Branch.Line);
		HeaderLine(Branch.EndLine);
		HeaderLine(Branch.FirstContentLine);
	}
}

std::string WholeHeaderGuard(std::string_view Text)
{
	FLexResult Result;
	FIncludeState State(nullptr);
	FLexer Lexer(Text, Result, nullptr, State, {}, true);
	Lexer.Run();
	return Lexer.bGuardNotWhole || Result.Error ? std::string() : std::string(Result.Guard);
}

std::string JoinLineSplices(std::string_view Text)
{
	if (!HasLineSplice(Text)) return std::string(Text);
	std::vector<char> Joined;
	const FSplicedText Spliced(Text, Joined);
	return std::string(Spliced.Text());
}

FLexResult LexHeader(std::string_view Text)
{
	FLexResult Result;
	LexHeader(Text, Result);
	return Result;
}
