// The compiler's confirmation, in the generated header, of the conditions HeaderTool decided.
#include "ConditionChecks.h"

#include "CodeNames.h"
#include "CodeWriter.h"

#include <algorithm>

namespace
{
	bool IsBlank(char Char)
	{
		return Char == ' ' || Char == '\t';
	}

	bool IsWordChar(char Char)
	{
		return (Char >= 'a' && Char <= 'z') || (Char >= 'A' && Char <= 'Z') || (Char >= '0' && Char <= '9') || Char == '_' ||
			static_cast<unsigned char>(Char) >= 0x80;
	}

	// The word at the start of Text, after blanks; Text is left after it.
	std::string_view TakeWord(std::string_view& Text)
	{
		while (!Text.empty() && IsBlank(Text.front())) Text.remove_prefix(1);
		size_t Length = 0;
		while (Length < Text.size() && IsWordChar(Text[Length])) ++Length;
		const std::string_view Word = Text.substr(0, Length);
		Text.remove_prefix(Length);
		return Word;
	}

	// A declaration, or the first line of a reflected body's branch, whose reading the compiler confirms.
	struct FChecked
	{
		uint32_t Line = 0;
		std::string What; // "FProbe::Lean (line 29)"
		bool bMembers = false; // a body's lines that HeaderTool does not register one by one
	};

	// One check: the declarations between two of the directives that the generated header reads again.
	struct FCheck
	{
		uint32_t Line = 0;
		std::string What;
		size_t Others = 0;
		bool bNamesMembers = false;
		const FConditionalBranch* Decider = nullptr;
		std::vector<std::string_view> Macros;
		bool bRegistered = false;
		size_t Before = 0; // how many of those directives come before it
	};

	class FConditionChecks
	{
	public:
		explicit FConditionChecks(const FHeader& InHeader) : Header(InHeader), From(InHeader.GeneratedInclude.Line) {}

		bool HasAny() const
		{
			return Header.bIncludesOwnGeneratedHeader && std::any_of(Header.Branches.begin(), Header.Branches.end(),
				[this](const FConditionalBranch& Branch) { return Branch.Line > From && !Branch.Macros.empty(); });
		}

		void Write(const std::string& FileId, FCodeWriter& Out)
		{
			ReadDirectives();
			std::vector<FCheck> Checks = FindChecks();
			if (Checks.empty()) return;

			std::vector<std::string_view> Saved;
			for (const std::string_view Directive : Replayed)
			{
				std::string_view Rest = Directive.substr(Directive.find('#') + 1);
				const std::string_view Name = TakeWord(Rest);
				const std::string_view Macro = Name == "define" || Name == "undef" ? TakeWord(Rest) : std::string_view();
				if (!Macro.empty() && std::find(Saved.begin(), Saved.end(), Macro) == Saved.end()) Saved.push_back(Macro);
			}
			const auto Marker = [&](const FCheck& Check) { return FileId + "_" + std::to_string(Check.Line) + "_READ"; };

			Out.Blank().Line("// What this unit's compiler reads of the declarations under conditions that HeaderTool decided: the");
			Out.Line("// header's directives after its generated include, read again with what this unit defines.");
			for (const std::string_view Macro : Saved) Out.Line("#pragma push_macro(\"", Macro, "\")");
			size_t Next = 0;
			for (size_t Index = 0; Index <= Replayed.size(); ++Index)
			{
				for (; Next < Checks.size() && Checks[Next].Before == Index; ++Next) Out.Line("#define ", Marker(Checks[Next]));
				if (Index < Replayed.size()) Out.Line(Replayed[Index]);
			}
			for (const std::string_view Macro : Saved) Out.Line("#pragma pop_macro(\"", Macro, "\")");
			// Reported at the declaration's own line of the header.
			for (const FCheck& Check : Checks)
			{
				Out.Line(Check.bRegistered ? "#ifndef " : "#ifdef ", Marker(Check));
				Out.Line("#line ", std::to_string(Check.Line - 1), " ", CodeNames::CppStringLiteral(Header.Path));
				Out.Line("static_assert(");
				Out.Line("false, ", CodeNames::CppStringLiteral(Message(Check)), ");");
				Out.Line("#endif");
			}
			for (const FCheck& Check : Checks) Out.Line("#undef ", Marker(Check));
		}

	private:
		const FHeader& Header;
		uint32_t From; // the line of the generated include
		// The directives after it that the generated header reads again, up to the
		// end of the branch that holds it, and their lines.
		std::vector<std::string_view> Replayed;
		std::vector<uint32_t> ReplayedLines;
		uint32_t ReplayEnd = ~0u;

		void ReadDirectives()
		{
			int Depth = 0;
			uint32_t Start = 0;
			for (const auto& [Line, End] : Header.DirectiveEnds)
			{
				std::string_view Directive = std::string_view(Header.Directives).substr(Start, End - Start);
				Start = End;
				if (Line <= From) continue;
				while (!Directive.empty() && (Directive.back() == '\n' || Directive.back() == '\r')) Directive.remove_suffix(1);
				std::string_view Rest = Directive.substr(Directive.find('#') + 1);
				const std::string_view Name = TakeWord(Rest);
				const bool bOpens = Name == "if" || Name == "ifdef" || Name == "ifndef";
				const bool bContinues = Name == "elif" || Name == "else" || Name == "endif";
				if (bContinues && Depth == 0)
				{
					ReplayEnd = Line;
					return;
				}
				Depth += bOpens ? 1 : Name == "endif" ? -1 : 0;
				const std::string_view Pragma = Name == "pragma" ? TakeWord(Rest) : std::string_view();
				if (bOpens || bContinues || Name == "define" || Name == "undef" || Pragma == "push_macro" || Pragma == "pop_macro")
				{
					Replayed.push_back(Directive);
					ReplayedLines.push_back(Line);
				}
			}
		}

		// The innermost branch around a line.
		const FConditionalBranch* BranchAround(uint32_t Line) const
		{
			const FConditionalBranch* Around = nullptr;
			for (const FConditionalBranch& Branch : Header.Branches)
			{
				if (Branch.Line >= Line) break;
				if (Branch.EndLine > Line) Around = &Branch;
			}
			return Around;
		}

		std::vector<FChecked> CheckedLines() const
		{
			std::vector<FChecked> Lines;
			const auto Add = [&](uint32_t Line, const std::string& Name) { Lines.push_back({Line, Name + " (line " + std::to_string(Line) + ")"}); };
			for (const std::unique_ptr<FTypeDecl>& Decl : Header.Types)
			{
				const std::string Name = CodeNames::CppName(*Decl);
				Add(Decl->Location.Line, Name);
				if (const FClassDecl* Class = AsClass(Decl.get()))
				{
					for (const FProperty& Property : Class->Properties) Add(Property.Location.Line, Name + "::" + Property.Name);
					for (const FFunction& Function : Class->Functions) Add(Function.Location.Line, NativeClassName(*Class) + "::" + Function.Name);
					for (const std::unique_ptr<FDelegateDecl>& Delegate : Class->Delegates) Add(Delegate->Location.Line, CodeNames::CppName(*Delegate));
				}
				else if (Decl->Kind == ETypeKind::Struct)
				{
					for (const FProperty& Property : static_cast<const FStructDecl&>(*Decl).Properties) Add(Property.Location.Line, Name + "::" + Property.Name);
				}
				else if (Decl->Kind == ETypeKind::Enum)
				{
					for (const FEnumerator& Enumerator : static_cast<const FEnumDecl&>(*Decl).Enumerators) Add(Enumerator.Location.Line, Name + "::" + Enumerator.Name);
				}
			}
			for (const FSkippedDeclaration& Skipped : Header.SkippedDeclarations)
			{
				const std::string Name = Skipped.Name.empty() ? "" : " " + Skipped.Name;
				Lines.push_back({Skipped.Line, "the " + Skipped.Word + Name + " at line " + std::to_string(Skipped.Line)});
			}
			// What a reflected body holds besides: its layout, or its enumerators' values, depend on it too.
			for (const FConditionalBranch& Branch : Header.Branches)
			{
				for (const std::unique_ptr<FTypeDecl>& Decl : Header.Types)
				{
					if (Branch.FirstContentLine <= Decl->Location.Line || Branch.FirstContentLine >= Decl->BodyEndLine) continue;
					const char* Kind = Decl->Kind == ETypeKind::Enum ? "the enumerators of " : "the members of ";
					Lines.push_back({Branch.FirstContentLine,
						Kind + CodeNames::CppName(*Decl) + " at line " + std::to_string(Branch.FirstContentLine), true});
				}
			}
			// A line's declaration named before what else it holds.
			std::stable_sort(Lines.begin(), Lines.end(),
				[](const FChecked& A, const FChecked& B) { return A.Line != B.Line ? A.Line < B.Line : !A.bMembers && B.bMembers; });
			return Lines;
		}

		std::vector<FCheck> FindChecks() const
		{
			std::vector<FCheck> Checks;
			for (const FChecked& Checked : CheckedLines())
			{
				if (Checked.Line <= From || Checked.Line >= ReplayEnd) continue;
				FCheck Check;
				bool bUndecided = false;
				for (const FConditionalBranch* Branch = BranchAround(Checked.Line); Branch && Branch->Line > From;
					 Branch = Branch->Parent ? &Header.Branches[Branch->Parent - 1] : nullptr)
				{
					bUndecided |= Branch->bUndecided;
					if (!Branch->Macros.empty() && !Check.Decider) Check.Decider = Branch;
					for (const std::string& Macro : Branch->Macros)
					{
						if (std::find(Check.Macros.begin(), Check.Macros.end(), Macro) == Check.Macros.end()) Check.Macros.push_back(Macro);
					}
				}
				// What HeaderTool cannot decide it refuses; what the build does not decide needs no check.
				if (bUndecided || !Check.Decider) continue;
				Check.Before = static_cast<size_t>(
					std::lower_bound(ReplayedLines.begin(), ReplayedLines.end(), Checked.Line) - ReplayedLines.begin());
				if (!Checks.empty() && Checks.back().Before == Check.Before)
				{
					// Named by its first reflected declaration, with the count of the others.
					FCheck& Same = Checks.back();
					if (Checked.bMembers) continue;
					if (!Same.bNamesMembers)
					{
						++Same.Others;
						continue;
					}
					Same.Line = Checked.Line;
					Same.What = Checked.What;
					Same.bNamesMembers = false;
					continue;
				}
				Check.Line = Checked.Line;
				Check.What = Checked.What;
				Check.bNamesMembers = Checked.bMembers;
				Check.bRegistered = BranchAround(Checked.Line)->bCompilerReads;
				Checks.push_back(std::move(Check));
			}
			return Checks;
		}

		std::string Message(const FCheck& Check) const
		{
			const FConditionalBranch& Decider = *Check.Decider;
			std::string Under = "'" + Decider.Directive + "' (line " + std::to_string(Decider.Line) + ")";
			if (Decider.First != 0)
			{
				const FConditionalBranch& First = Header.Branches[Decider.First - 1];
				Under += " of '" + First.Directive + "' (line " + std::to_string(First.Line) + ")";
			}
			std::string Macros;
			for (size_t Index = 0; Index < Check.Macros.size(); ++Index)
			{
				Macros += Index == 0 ? "" : Index + 1 == Check.Macros.size() ? " and " : ", ";
				Macros += Check.Macros[Index];
			}
			const std::string Others = Check.Others == 0 ? ""
				: Check.Others == 1                     ? " and one more declaration with it"
														: " and " + std::to_string(Check.Others) + " more declarations with it";
			return Check.What + Others + ", under " + Under + ": " +
				(Check.bRegistered ? "registered by HeaderTool, not read by this unit's compiler" : "read by this unit's compiler, not by HeaderTool") +
				": the registry would not describe what this unit compiles. Define " + Macros +
				" for HeaderTool and for every module that includes this header: target_compile_definitions PUBLIC";
		}
	};
} // namespace

void WriteConditionChecks(const FHeader& Header, const std::string& FileId, FCodeWriter& Generated)
{
	FConditionChecks Checks(Header);
	if (Checks.HasAny()) Checks.Write(FileId, Generated);
}
