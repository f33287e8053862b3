#include "Lexer.h"

#include "Condition.h"

#include <algorithm>
#include <array>
#include <cstdio>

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

	class FLexer
	{
	public:
		FLexer(std::string_view InText, FLexResult& InResult) : Text(InText), Size(InText.size()), Result(InResult)
		{
			Result.Tokens.clear();
			Result.Error.reset();
			Result.UndecidedBranches.clear();
			Result.Includes.clear();
		}

		void Run()
		{
			// Headers average well under one token per four bytes; one reservation
			// avoids regrowing a large buffer.
			Result.Tokens.reserve(Size / 4 + 16);
			// A byte order mark is not text: the line it starts may be a directive.
			if (Text.starts_with("\xEF\xBB\xBF")) { Pos = LineStart = 3; }
			while (Pos < Size && !Result.Error) { LexNext(); }
			if (!Groups.empty() && !Result.Error)
			{
				const FGroup& Group = Groups.back();
				Fail(Group.Start, Group.Line, Group.LineStart, "unterminated #" + std::string(Group.Name) + ": missing #endif");
			}
			Result.Tokens.push_back({Text.substr(Size), Line, Column(Size), ETokenKind::End});
		}

	private:
		std::string_view Text;
		size_t Size;
		size_t Pos = 0;
		size_t LineStart = 0;
		uint32_t Line = 1;
		bool bAtLineStart = true;
		FLexResult& Result;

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
			uint32_t Undecided = 0; // of its current branch, as FToken::Undecided
			// The same for the compiler, whose CPP is 1: whether it reads the current
			// branch and, when HeaderTool cannot tell, that branch's directive.
			EGroupState CompilerState = EGroupState::Open;
			ECondition CompilerBranch = ECondition::True;
			std::string CompilerDirective = {};
			uint32_t CompilerDirectiveLine = 0;
		};
		std::vector<FGroup> Groups;
		uint32_t Undecided = 0; // what new tokens are marked with
		ECondition CompilerReading = ECondition::True; // whether the compiler reads what comes next
		bool bConditionSeen = false;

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

		// A backslash-newline splices lines; returns the characters it spans, or 0.
		size_t LineSplice(size_t Index) const
		{
			if (At(Index) != '\\') { return 0; }
			if (At(Index + 1) == '\n') { return 2; }
			return At(Index + 1) == '\r' && At(Index + 2) == '\n' ? 3 : 0;
		}

		void LexNext()
		{
			if (!SkipNonToken()) { LexToken(); }
		}

		// Steps over one piece of what is not a token: a space, a line break or
		// splice, a comment or a directive. Returns false at a token's first character.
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
			if (const size_t Splice = LineSplice(Pos))
			{
				Pos += Splice;
				const bool bWasAtLineStart = bAtLineStart;
				NewLine(Pos - 1);
				bAtLineStart = bWasAtLineStart;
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
			else { ++Pos; }
			Result.Tokens.push_back({Text.substr(Start, Pos - Start), StartLine, static_cast<uint32_t>(Start - StartLineStart + 1), Kind,
				CompilerReading == ECondition::False, Undecided});
		}

		// Up to the line break that ends the comment: one that a backslash before
		// it (or before its "\r\n") splices is part of it.
		void SkipLineComment()
		{
			for (;;)
			{
				const size_t Break = Text.find('\n', Pos);
				if (Break == std::string_view::npos)
				{
					Pos = Size;
					return;
				}
				const bool bSpliced =
					(Break > Pos && Text[Break - 1] == '\\') || (Break > Pos + 1 && Text[Break - 1] == '\r' && Text[Break - 2] == '\\');
				if (!bSpliced)
				{
					Pos = Break;
					return;
				}
				const bool bWasAtLineStart = bAtLineStart;
				NewLine(Break);
				bAtLineStart = bWasAtLineStart;
				Pos = Break + 1;
			}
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
				if (const size_t Splice = LineSplice(Pos))
				{
					Pos += Splice;
					NewLine(Pos - 1);
					continue;
				}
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
					while (Pos < Size && Text[Pos] != '"' && Text[Pos] != '\n') { Pos += Text[Pos] == '\\' && At(Pos + 1) != '\n' ? 2 : 1; }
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

		// Conditional directives choose what is read; other directives are not interpreted.
		void Directive()
		{
			const size_t Start = Pos;
			const uint32_t StartLine = Line;
			const size_t StartLineStart = LineStart;
			const std::string_view Name = DirectiveName(Pos);
			const size_t ConditionStart = static_cast<size_t>(Name.data() - Text.data()) + Name.size();
			SkipDirective();
			if (Name == "include" && !Result.Error)
			{
				const FGroup* Maybe = InnermostCompilerUnknown();
				if (CompilerReading != ECondition::False)
				{
					NoteInclude(Text.substr(ConditionStart, Pos - ConditionStart), {StartLine, Column(Start, StartLineStart)},
						Maybe ? Maybe->CompilerDirective : std::string(), Maybe ? Maybe->CompilerDirectiveLine : 0);
				}
				return;
			}
			const bool bOpens = Name == "if" || Name == "ifdef" || Name == "ifndef";
			if (Result.Error || !(bOpens || Name == "elif" || Name == "else" || Name == "endif")) { return; }
			const std::string_view Condition = Text.substr(ConditionStart, Pos - ConditionStart);
			if (bOpens)
			{
				const bool bGuard = Name == "ifndef" && IsIncludeGuard(Condition);
				const ECondition Value = Name == "if" ? EvaluateCondition(Condition) : bGuard ? ECondition::True : ECondition::Unknown;
				const ECondition CompilerValue = Name == "if" ? EvaluateCondition(Condition, true) : bGuard ? ECondition::True : ECondition::Unknown;
				bConditionSeen = true;
				Groups.push_back({Name, Start, StartLine, StartLineStart});
				EnterBranch(Value, CompilerValue, Start, StartLine, StartLineStart, Name, Condition);
				return;
			}
			if (Groups.empty() || (Name != "endif" && Groups.back().bElse))
			{
				Fail(Start, StartLine, StartLineStart, "#" + std::string(Name) + (Groups.empty() ? " without #if" : " after #else"));
				return;
			}
			Groups.back().Undecided = 0;
			if (Name == "endif")
			{
				Groups.pop_back();
				Undecided = InnermostUndecided();
				CompilerReading = CompilerReads();
				return;
			}
			Groups.back().bElse = Name == "else";
			const auto BranchValue = [&](EGroupState State, bool bCpp) {
				return State == EGroupState::Done ? ECondition::False : Name == "else" ? ECondition::True : EvaluateCondition(Condition, bCpp);
			};
			EnterBranch(BranchValue(Groups.back().State, false), BranchValue(Groups.back().CompilerState, true), Start, StartLine,
				StartLineStart, Name, Condition);
		}

		// The operand "A.h" or <A.h>; anything else is a macro, whose path stays unknown.
		void NoteInclude(std::string_view Operand, FSourceLocation Location, std::string Condition, uint32_t ConditionLine)
		{
			while (!Operand.empty() && IsBlank(Operand.front())) { Operand.remove_prefix(1); }
			FIncludeDirective Include;
			Include.Location = Location;
			Include.Condition = std::move(Condition);
			Include.ConditionLine = ConditionLine;
			const char Close = Operand.starts_with('"') ? '"' : Operand.starts_with('<') ? '>' : '\0';
			const size_t End = Close ? Operand.find(Close, 1) : std::string_view::npos;
			if (End != std::string_view::npos && Operand.substr(1, End - 1).find('\n') == std::string_view::npos)
			{
				Include.Path = Operand.substr(1, End - 1);
				Include.bAngled = Close == '>';
			}
			Result.Includes.push_back(std::move(Include));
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

		const FGroup* InnermostCompilerUnknown() const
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
		// the same condition for the compiler, which HeaderTool follows only to
		// know which includes the compiler reads.
		void EnterBranch(ECondition Value, ECondition CompilerValue, size_t Start, uint32_t StartLine, size_t StartLineStart,
			std::string_view Name, std::string_view Condition)
		{
			FGroup& Group = Groups.back();
			const EGroupState CompilerBefore = Group.CompilerState;
			Group.CompilerBranch = CompilerValue == ECondition::False ? ECondition::False
				: CompilerBefore == EGroupState::Unknown            ? ECondition::Unknown
																	: CompilerValue;
			if (CompilerValue == ECondition::True) { Group.CompilerState = EGroupState::Done; }
			else if (CompilerValue == ECondition::Unknown && CompilerBefore == EGroupState::Open) { Group.CompilerState = EGroupState::Unknown; }
			if (Group.CompilerBranch == ECondition::Unknown)
			{
				Group.CompilerDirective = DirectiveText(Name, Condition);
				Group.CompilerDirectiveLine = StartLine;
			}
			CompilerReading = CompilerReads();
			const bool bSkip = Value == ECondition::False;
			const bool bUndecided = !bSkip && (Value == ECondition::Unknown || Group.State == EGroupState::Unknown);
			if (!bSkip) { Group.State = Value == ECondition::True ? EGroupState::Done : EGroupState::Unknown; }
			if (bUndecided)
			{
				Result.UndecidedBranches.push_back(
					{{StartLine, static_cast<uint32_t>(Start - StartLineStart + 1)}, DirectiveText(Name, Condition)});
				Group.Undecided = static_cast<uint32_t>(Result.UndecidedBranches.size());
			}
			Undecided = InnermostUndecided();
			if (bSkip) { SkipDisabledGroup(); }
		}

		// "#if X" as written, without a trailing comment.
		static std::string DirectiveText(std::string_view Name, std::string_view Condition)
		{
			Condition = Condition.substr(0, std::min(Condition.find("//"), Condition.find("/*")));
			while (!Condition.empty() && (IsBlank(Condition.front()) || Condition.front() == '\\')) { Condition.remove_prefix(1); }
			while (!Condition.empty() && (IsBlank(Condition.back()) || Condition.back() == '\n' || Condition.back() == '\\'))
			{
				Condition.remove_suffix(1);
			}
			return "#" + std::string(Name) + (Condition.empty() ? "" : " ") + std::string(Condition);
		}

		// "#ifndef X" before anything but comments, with "#define X" on the next
		// line: an include guard, which the first inclusion of a header passes.
		bool IsIncludeGuard(std::string_view Condition) const
		{
			while (!Condition.empty() && IsBlank(Condition.front())) { Condition.remove_prefix(1); }
			size_t Length = 0;
			while (Length < Condition.size() && IsIdentifierChar(Condition[Length])) { ++Length; }
			const std::string_view Guard = Condition.substr(0, Length);
			if (bConditionSeen || !Result.Tokens.empty() || Guard.empty()) { return false; }
			size_t Index = Pos;
			while (Index < Size && (IsBlank(Text[Index]) || Text[Index] == '\n')) { ++Index; }
			if (At(Index) != '#' || DirectiveName(Index) != "define") { return false; }
			Index = static_cast<size_t>(DirectiveName(Index).data() - Text.data()) + 6;
			while (At(Index) == ' ' || At(Index) == '\t') { ++Index; }
			return Text.substr(Index, Guard.size()) == Guard && !IsIdentifierChar(At(Index + Guard.size()));
		}

		// Steps over the lines of a branch that HeaderTool does not read, up to
		// the "#elif", "#else" or "#endif" that ends it, which is left to be read.
		// Nothing in them is read but the includes of a branch that the compiler
		// reads ("#if CPP"); one under a further condition there may or may not be.
		void SkipDisabledGroup()
		{
			size_t Depth = 0;
			const FGroup* Maybe = InnermostCompilerUnknown();
			std::string NestedDirective;
			uint32_t NestedLine = 0;
			while (Pos < Size && !Result.Error)
			{
				const char Char = Text[Pos];
				if (Char == '\n') { NewLine(Pos++); }
				else if (Char == '/' && At(Pos + 1) == '*') { SkipBlockComment(); }
				else if (Char == '"' || Char == '\'') { SkipQuotedOnLine(); }
				else if (Char == '/' && At(Pos + 1) == '/') { SkipLineComment(); }
				else if (Char == '#' && bAtLineStart)
				{
					const size_t Start = Pos;
					const uint32_t StartLine = Line;
					const size_t StartLineStart = LineStart;
					const std::string_view Name = DirectiveName(Pos);
					if (Depth == 0 && (Name == "endif" || Name == "else" || Name == "elif")) { return; }
					const size_t OperandStart = static_cast<size_t>(Name.data() - Text.data()) + Name.size();
					SkipDirective();
					const std::string_view Operand = Text.substr(OperandStart, Pos - OperandStart);
					if (Name == "include" && CompilerReading != ECondition::False && !Result.Error)
					{
						const bool bNested = Depth > 0;
						NoteInclude(Operand, {StartLine, Column(Start, StartLineStart)},
							bNested ? NestedDirective : Maybe ? Maybe->CompilerDirective : std::string(),
							bNested ? NestedLine : Maybe ? Maybe->CompilerDirectiveLine : 0);
					}
					if (Name == "if" || Name == "ifdef" || Name == "ifndef")
					{
						if (Depth++ == 0)
						{
							NestedDirective = DirectiveText(Name, Operand);
							NestedLine = StartLine;
						}
					}
					else if (Name == "endif") { --Depth; }
				}
				else
				{
					bAtLineStart = bAtLineStart && (Char == ' ' || Char == '\t' || Char == '\r');
					++Pos;
				}
			}
		}

		// A literal in disabled lines: only its extent matters, and an unclosed one ends with its line.
		void SkipQuotedOnLine()
		{
			const char Quote = Text[Pos++];
			bAtLineStart = false;
			while (Pos < Size && Text[Pos] != Quote && Text[Pos] != '\n') { Pos += Text[Pos] == '\\' && At(Pos + 1) != '\n' ? 2 : 1; }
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
				if (Char == '\\')
				{
					if (const size_t Splice = LineSplice(Pos))
					{
						Pos += Splice;
						NewLine(Pos - 1);
						bAtLineStart = false;
						continue;
					}
					++Pos;
				}
				++Pos;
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

void LexHeader(std::string_view Text, FLexResult& Result)
{
	FLexer(Text, Result).Run();
}

FLexResult LexHeader(std::string_view Text)
{
	FLexResult Result;
	LexHeader(Text, Result);
	return Result;
}
