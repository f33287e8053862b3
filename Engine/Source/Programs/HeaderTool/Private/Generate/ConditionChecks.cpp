// The compiler's confirmation, in the generated header, of the conditions HeaderTool decided.
#include "ConditionChecks.h"

#include "CodeNames.h"
#include "CodeWriter.h"
#include "FileUtils.h"

#include <algorithm>
#include <utility>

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
		std::vector<const FConditionalBranch::FHeaderMacro*> HeaderMacros;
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
				[this](const FConditionalBranch& Branch) { return Branch.Line > From && ReadsMacros(Branch); });
		}

		void Write(const std::string& FileId, FCodeWriter& Out)
		{
			ReadDirectives();
			std::vector<FCheck> Checks = FindChecks();
			if (Checks.empty()) return;

			// Each name a directive sets is saved around the replay and given back after it. A
			// pop whose push stands before the generated include gives back what that push saved,
			// pushed again for the header's own pop; the name then returns to what it is here.
			enum class EReplay : uint8_t
			{
				AsWritten,
				PushedAgain,
				Left, // a second such pop, which would take what the first pushed again
			};
			std::vector<EReplay> Replays(Replayed.size(), EReplay::AsWritten);
			std::vector<std::string_view> Saved, Popped;
			std::vector<int> Depths;
			for (size_t Index = 0; Index < Replayed.size(); ++Index)
			{
				const auto [Name, Macro] = NamedMacro(Replayed[Index]);
				if (Macro.empty()) continue;
				const size_t At = static_cast<size_t>(std::find(Saved.begin(), Saved.end(), Macro) - Saved.begin());
				if (At == Saved.size())
				{
					Saved.push_back(Macro);
					Depths.push_back(0);
				}
				if (Name == "push_macro") ++Depths[At];
				else if (Name == "pop_macro" && Depths[At] > 0) --Depths[At];
				else if (Name == "pop_macro")
				{
					const bool bFirst = std::find(Popped.begin(), Popped.end(), Macro) == Popped.end();
					Replays[Index] = bFirst ? EReplay::PushedAgain : EReplay::Left;
					if (bFirst) Popped.push_back(Macro);
				}
			}
			std::erase_if(Saved, [&](std::string_view Macro) { return std::find(Popped.begin(), Popped.end(), Macro) != Popped.end(); });
			const auto Marker = [&](const FCheck& Check) { return FileId + "_" + std::to_string(Check.Line) + "_READ"; };

			Out.Blank().Line("// What this unit's compiler reads of the declarations under conditions that HeaderTool decided: the");
			Out.Line("// header's directives after its generated include, read again with what this unit defines.");
			for (const std::string_view Macro : Saved) Out.Line("#pragma push_macro(\"", Macro, "\")");
			size_t Next = 0;
			for (size_t Index = 0; Index <= Replayed.size(); ++Index)
			{
				for (; Next < Checks.size() && Checks[Next].Before == Index; ++Next) Out.Line("#define ", Marker(Checks[Next]));
				if (Index == Replayed.size() || Replays[Index] == EReplay::Left) continue;
				Out.Line(Replayed[Index]);
				if (Replays[Index] == EReplay::PushedAgain) Out.Line("#pragma push_macro(\"", NamedMacro(Replayed[Index]).second, "\")");
			}
			for (const std::string_view Macro : Saved) Out.Line("#pragma pop_macro(\"", Macro, "\")");
			for (const std::string_view Macro : Popped) RestoreAtGeneratedInclude(Macro, Out);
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
		// The directives after it that the generated header reads again, and their lines:
		// every one to the header's end but those of the branches the compiler skips,
		// having read the one that holds the generated include, and the endings of its groups.
		std::vector<std::string_view> Replayed;
		std::vector<uint32_t> ReplayedLines;
		std::vector<std::pair<uint32_t, uint32_t>> Skipped; // from a directive's line to its group's "#endif"

		// Each directive of the header with its line, in order.
		template <typename FVisit>
		void ForEachDirective(FVisit&& Visit) const
		{
			uint32_t Start = 0;
			for (const auto& [Line, End] : Header.DirectiveEnds)
			{
				std::string_view Directive = std::string_view(Header.Directives).substr(Start, End - Start);
				Start = End;
				while (!Directive.empty() && (Directive.back() == '\n' || Directive.back() == '\r')) Directive.remove_suffix(1);
				Visit(Line, Directive);
			}
		}

		void ReadDirectives()
		{
			int Depth = 0;
			int SkipDepth = -1; // inside a skipped branch: the depth of the groups it opened
			ForEachDirective([&](uint32_t Line, std::string_view Directive) {
				if (Line <= From) return;
				std::string_view Rest = Directive.substr(Directive.find('#') + 1);
				const std::string_view Name = TakeWord(Rest);
				const bool bOpens = Name == "if" || Name == "ifdef" || Name == "ifndef";
				const bool bContinues = Name == "elif" || Name == "else" || Name == "endif";
				if (SkipDepth >= 0)
				{
					SkipDepth += bOpens ? 1 : Name == "endif" ? -1 : 0;
					if (SkipDepth < 0) Skipped.back().second = Line;
					return;
				}
				if (bContinues && Depth == 0)
				{
					if (Name == "endif") return;
					SkipDepth = 0;
					Skipped.emplace_back(Line, ~0u);
					return;
				}
				Depth += bOpens ? 1 : Name == "endif" ? -1 : 0;
				const std::string_view Pragma = Name == "pragma" ? TakeWord(Rest) : std::string_view();
				if (bOpens || bContinues || Name == "define" || Name == "undef" || Pragma == "push_macro" || Pragma == "pop_macro")
				{
					Replayed.push_back(Directive);
					ReplayedLines.push_back(Line);
				}
			});
		}

		bool IsSkipped(uint32_t Line) const
		{
			return std::any_of(Skipped.begin(), Skipped.end(), [Line](const auto& Range) { return Line > Range.first && Line < Range.second; });
		}

		// The directive's name ("define", "undef", "push_macro", "pop_macro") and the macro it sets; no macro for any other.
		static std::pair<std::string_view, std::string_view> NamedMacro(std::string_view Directive)
		{
			std::string_view Rest = Directive.substr(Directive.find('#') + 1);
			std::string_view Name = TakeWord(Rest);
			if (Name == "define" || Name == "undef") return {Name, TakeWord(Rest)};
			if (Name != "pragma") return {};
			Name = TakeWord(Rest);
			if (Name != "push_macro" && Name != "pop_macro") return {};
			const size_t Quote = Rest.find('"');
			const size_t Close = Quote == std::string_view::npos ? Quote : Rest.find('"', Quote + 1);
			return {Name, Close == std::string_view::npos ? std::string_view() : Rest.substr(Quote + 1, Close - Quote - 1)};
		}

		// A macro whose pushed definition the replay gave back, as it stands at the generated
		// include: as the last line before it that set it, which the compiler read, says;
		// or, without one, as the header's push saved it.
		void RestoreAtGeneratedInclude(std::string_view Macro, FCodeWriter& Out) const
		{
			std::string_view Last;
			ForEachDirective([&](uint32_t Line, std::string_view Directive) {
				if (Line >= From || !IsReadForCertain(Line)) return;
				const auto [Name, Named] = NamedMacro(Directive);
				if (Named != Macro) return;
				Last = Name == "define" || Name == "undef" ? Directive : std::string_view();
			});
			if (Last.empty())
			{
				Out.Line("#pragma pop_macro(\"", Macro, "\")");
				Out.Line("#pragma push_macro(\"", Macro, "\")");
				return;
			}
			Out.Line("#undef ", Macro);
			if (NamedMacro(Last).first == "define") Out.Line(Last);
		}

		// Whether the compiler reads a line, as HeaderTool decided, whatever the build defines.
		bool IsReadForCertain(uint32_t Line) const
		{
			for (const FConditionalBranch* Branch = BranchAround(Line); Branch; Branch = Branch->Parent ? &Header.Branches[Branch->Parent - 1] : nullptr)
			{
				if (!Branch->bCompilerReads || Branch->bUndecided) return false;
			}
			return true;
		}

		static bool ReadsMacros(const FConditionalBranch& Branch) { return !Branch.Macros.empty() || !Branch.HeaderMacros.empty(); }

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
				if (Checked.Line <= From || IsSkipped(Checked.Line)) continue;
				FCheck Check;
				bool bUndecided = false;
				for (const FConditionalBranch* Branch = BranchAround(Checked.Line); Branch && Branch->Line > From;
					 Branch = Branch->Parent ? &Header.Branches[Branch->Parent - 1] : nullptr)
				{
					bUndecided |= Branch->bUndecided;
					if (ReadsMacros(*Branch) && !Check.Decider) Check.Decider = Branch;
					for (const std::string& Macro : Branch->Macros)
					{
						if (std::find(Check.Macros.begin(), Check.Macros.end(), Macro) == Check.Macros.end()) Check.Macros.push_back(Macro);
					}
					for (const FConditionalBranch::FHeaderMacro& Macro : Branch->HeaderMacros)
					{
						const auto Same = [&Macro](const FConditionalBranch::FHeaderMacro* Each) { return Each->Name == Macro.Name; };
						if (std::none_of(Check.HeaderMacros.begin(), Check.HeaderMacros.end(), Same)) Check.HeaderMacros.push_back(&Macro);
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
			const std::string Others = Check.Others == 0 ? ""
				: Check.Others == 1                     ? " and one more declaration with it"
														: " and " + std::to_string(Check.Others) + " more declarations with it";
			std::string Said = Check.What + Others + ", under " + Under + ": " +
				(Check.bRegistered ? "registered by HeaderTool, not read by this unit's compiler" : "read by this unit's compiler, not by HeaderTool") +
				": the registry would not describe what this unit compiles.";
			if (!Check.Macros.empty())
			{
				Said += " Define " + Listed(Check.Macros) + " for HeaderTool and for every module that includes this header: target_compile_definitions PUBLIC";
			}
			bool bFirst = Check.Macros.empty();
			for (const FConditionalBranch::FHeaderMacro* Macro : Check.HeaderMacros)
			{
				const bool bOwn = Macro->File == NormalPath(Header.Path);
				// Only a line before it, or one that the compiler skips, can differ from this header's own definition.
				if (bOwn && Macro->From.empty() && !Check.Macros.empty()) continue;
				const std::string Where = bOwn ? "line " + std::to_string(Macro->Line) : Macro->File + ":" + std::to_string(Macro->Line);
				Said += std::exchange(bFirst, false) ? " " : "; ";
				Said += Macro->Name + ", which the condition reads, is " + (Macro->From.empty() ? "defined" : "derived from " + Listed(Macro->From)) +
					" at " + Where;
				if (!Macro->From.empty()) continue;
				Said += bOwn ? ", and this unit's compiler reads another definition, which HeaderTool does not read: define " + Macro->Name +
						" in one place"
							 : ", and this unit's compiler reads another definition (a header of that name that it finds first, or one that "
							   "HeaderTool does not read): give that header a name that no other module's header has, and define " +
						Macro->Name + " there alone";
			}
			return Said;
		}

		template <typename FNames>
		static std::string Listed(const FNames& Names)
		{
			std::string Text;
			for (size_t Index = 0; Index < Names.size(); ++Index)
			{
				Text += Index == 0 ? "" : Index + 1 == Names.size() ? " and " : ", ";
				Text += Names[Index];
			}
			return Text;
		}
	};
} // namespace

void WriteConditionChecks(const FHeader& Header, const std::string& FileId, FCodeWriter& Generated)
{
	FConditionChecks Checks(Header);
	if (Checks.HasAny()) Checks.Write(FileId, Generated);
}
