// What the module's sources hold, read as the compiler reads them: the bodies of
// events and remote calls, and no reflected type, which HeaderTool would not read.
#include "ModelValidator.h"

#include "Condition.h"
#include "FileUtils.h"
#include "Lexer.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace
{
	// The functions that the module's sources define under a class's name
	// ("void UProbe::Hit_Implementation() const {"), read as the compiler reads
	// them: not in comments, literals or branches it skips, nor a qualified call.
	// Each source is read with the module's inline files (".inl") it includes.
	class FDefinedFunctions
	{
	public:
		// Texts, when given, are the files' (unset for one that could not be read).
		FDefinedFunctions(const FModuleModel& Model, const std::vector<std::string>& Paths,
			const std::vector<std::optional<std::string>>* Texts = nullptr)
			: Definitions(nullptr)
		{
			Definitions.DefineBuildMacros(Model.BuildMacros);
			for (const std::unique_ptr<FHeader>& Header : Model.Headers)
			{
				if (!Header->bModuleHeader || !Header->Path.ends_with(Header->IncludePath)) continue;
				const std::string Folder = Header->Path.substr(0, Header->Path.size() - Header->IncludePath.size());
				if (std::find(IncludeFolders.begin(), IncludeFolders.end(), Folder) == IncludeFolders.end())
					IncludeFolders.push_back(Folder);
			}
			for (size_t Index = 0; Index < Paths.size(); ++Index) Read(Paths[Index], Texts ? &(*Texts)[Index] : nullptr);
		}

		struct FFound
		{
			const std::string* Path = nullptr;
			uint32_t Line = 0;
			bool bMaybe = false; // in a branch that HeaderTool cannot decide
		};

		FFound Find(const std::string& Owner, const std::string& Name) const
		{
			FFound Best;
			if (const auto Found = ByName.find(Name); Found != ByName.end())
			{
				for (const FDefinition& Each : Found->second)
				{
					if (Each.Owner != Owner || (Best.Path && !Best.bMaybe)) continue;
					Best = {&Files[Each.File], Each.Line, Each.bMaybe};
				}
			}
			if (Best.Path) return Best;
			// What only the compiler reads ("#if CPP") HeaderTool does not lex: a body there may be one.
			const std::string Qualified = Owner + "::" + Name;
			for (const auto& [File, Text] : CompilerOnlyTexts)
			{
				if (Text.find(Qualified) != std::string::npos) return {&Files[File], 0, true};
			}
			return {};
		}

		// The definitions of Name under any other class's name.
		template <typename FVisit>
		void ForEachOtherOwner(const std::string& Owner, const std::string& Name, FVisit&& Visit) const
		{
			const auto Found = ByName.find(Name);
			if (Found == ByName.end()) return;
			for (const FDefinition& Each : Found->second)
			{
				if (Each.Owner != Owner) Visit(Each.Owner, FFound{&Files[Each.File], Each.Line, Each.bMaybe});
			}
		}

		// A file that HeaderTool could not read, or lex: it may define anything.
		bool HasUnread() const { return bUnread; }

	private:
		struct FDefinition
		{
			std::string Owner;
			size_t File = 0;
			uint32_t Line = 0;
			bool bMaybe = false;
		};
		FConditionMacros Definitions;
		std::vector<std::string> IncludeFolders;
		std::deque<std::string> Files; // paths, in the order read
		std::unordered_set<std::string> Seen;
		std::unordered_map<std::string, std::vector<FDefinition>> ByName;
		std::vector<std::pair<size_t, std::string>> CompilerOnlyTexts; // by file
		bool bUnread = false;

		void Read(const std::string& Path, const std::optional<std::string>* Known = nullptr)
		{
			if (!Seen.insert(NormalPath(Path)).second) return;
			std::optional<std::string> ReadText = Known ? std::nullopt : ReadFileText(Path);
			const std::optional<std::string>& Text = Known ? *Known : ReadText;
			if (!Text)
			{
				bUnread = true;
				return;
			}
			FLexResult Lexed;
			LexHeader(*Text, Lexed, {}, nullptr, &Definitions);
			bUnread |= Lexed.Error.has_value();
			Files.push_back(Path);
			for (const std::string_view Only : Lexed.CompilerOnlyTexts) CompilerOnlyTexts.emplace_back(Files.size() - 1, Only);
			Note(Lexed.Tokens, Files.size() - 1);
			const std::string Folder = Path.substr(0, Path.rfind('/') + 1);
			for (const FIncludeDirective& Include : Lexed.Includes)
			{
				if (!Include.Path.ends_with(".inl")) continue;
				if (std::string Found = Locate(Folder, Include); !Found.empty()) Read(Found);
			}
		}

		// A module's file that an include names: beside the including file, then in the folders its headers are included from.
		std::string Locate(const std::string& Folder, const FIncludeDirective& Include) const
		{
			std::error_code Error;
			if (!Include.bAngled && std::filesystem::is_regular_file(Folder + Include.Path, Error)) return Folder + Include.Path;
			for (const std::string& Root : IncludeFolders)
			{
				if (std::filesystem::is_regular_file(Root + Include.Path, Error)) return Root + Include.Path;
			}
			return {};
		}

		void Note(const std::vector<FToken>& Tokens, size_t File)
		{
			for (size_t At = 1; At + 2 < Tokens.size(); ++At)
			{
				if (!Tokens[At].IsPunct("::") || !Tokens[At - 1].IsIdentifier() || !Tokens[At + 1].IsIdentifier() ||
					!Tokens[At + 2].IsPunct('('))
				{
					continue;
				}
				// Part of a longer name; a call ("A->UProbe::Hit_Implementation();") has no body after it.
				if (At >= 2 && Tokens[At - 2].IsPunct("::")) continue;
				if (Tokens[At].bHeaderToolOnly || !IsDefinition(Tokens, At + 2)) continue;
				ByName[std::string(Tokens[At + 1].Text)].push_back(
					{std::string(Tokens[At - 1].Text), File, Tokens[At - 1].Line, Tokens[At - 1].Undecided != 0});
			}
		}

		// After the parameters that open at Open: qualifiers ("const", "noexcept(...)", "&"), then a body.
		static bool IsDefinition(const std::vector<FToken>& Tokens, size_t Open)
		{
			size_t At = Open;
			for (int Depth = 0; At < Tokens.size(); ++At)
			{
				Depth += Tokens[At].IsPunct('(') ? 1 : Tokens[At].IsPunct(')') ? -1 : 0;
				if (Depth == 0) break;
			}
			for (++At; At < Tokens.size(); ++At)
			{
				const FToken& Token = Tokens[At];
				if (Token.IsPunct('{')) return true;
				if (Token.IsPunct('('))
				{
					for (int Depth = 0; At < Tokens.size(); ++At)
					{
						Depth += Tokens[At].IsPunct('(') ? 1 : Tokens[At].IsPunct(')') ? -1 : 0;
						if (Depth == 0) break;
					}
					continue;
				}
				if (!Token.IsIdentifier() && !Token.IsPunct('&')) return false;
			}
			return false;
		}
	};

	// A class name that an author may have meant for Owner: another prefix letter ("UTideReader" for
	// "ITideReader"), or a letter more, fewer or other ("ATideSchedul" for "ATideSchedule").
	bool IsNearName(const std::string& Owner, const std::string& Other)
	{
		if (Owner.size() > 1 && Other.size() == Owner.size() && Other.substr(1) == Owner.substr(1)) return true;
		const std::string& Longer = Owner.size() >= Other.size() ? Owner : Other;
		const std::string& Shorter = Owner.size() >= Other.size() ? Other : Owner;
		if (Longer.size() - Shorter.size() > 1) return false;
		size_t Front = 0;
		while (Front < Shorter.size() && Longer[Front] == Shorter[Front]) ++Front;
		const size_t Skip = Longer.size() == Shorter.size() ? 1 : 0;
		return Longer.compare(Front + 1, std::string::npos, Shorter, Front + Skip, std::string::npos) == 0;
	}

	// "bool UProbe::Move_Validate(int32 To)": what the module's sources define for a generated declaration.
	std::string Signature(const FFunction& Function, const std::string& Owner, const std::string& Body)
	{
		const std::string Result = Body == Function.ValidationName ? "bool" : Function.Return ? Function.Return->Type.ToString() : "void";
		return Result + " " + Owner + "::" + Body + "(" + ParameterList(Function.Params) + ")" + (Function.bConst ? " const" : "");
	}

	bool DeclaresInClass(const FClassDecl& Class, const std::string& Body)
	{
		return std::any_of(Class.NativeDeclarations.begin(), Class.NativeDeclarations.end(),
			[&Body](const FNativeDeclaration& Declaration) { return Declaration.Name == Body; });
	}
} // namespace

namespace
{
	void CheckEventBodies(const FModuleModel& Model, const std::vector<std::optional<std::string>>& Texts, FDiagnostics& Diagnostics)
	{
		// The sources first; the module's headers, which may define a body inline, only for a body the sources lack.
		std::optional<FDefinedFunctions> Sources, Headers;
		const auto InHeaders = [&](const std::string& Owner, const std::string& Body) {
			if (!Headers)
			{
				std::vector<std::string> Paths;
				for (const std::unique_ptr<FHeader>& Header : Model.Headers)
				{
					if (Header->bModuleHeader) Paths.push_back(Header->Path);
				}
				Headers.emplace(Model, Paths);
			}
			return Headers->Find(Owner, Body).Path != nullptr || Headers->HasUnread();
		};
		for (const std::unique_ptr<FHeader>& Header : Model.Headers)
		{
			if (!Header->bModuleHeader) continue;
			for (const std::unique_ptr<FTypeDecl>& Decl : Header->Types)
			{
				const FClassDecl* Class = AsClass(Decl.get());
				if (!Class) continue;
				const std::string Owner = NativeClassName(*Class);
				for (const FFunction& Function : Class->Functions)
				{
					if (Function.ImplementationName.empty() && Function.ValidationName.empty() && !Function.bNeedsWrapper) continue;
					if (!Sources) Sources.emplace(Model, Model.Sources, &Texts);
					const std::string Quoted = "'" + Owner + "::" + Function.Name + "'";
					const std::string Kind = Function.Flags.Has(EFunctionFlag::Net) ? "a remote call" : "an event";
					// The generated code defines the function itself, which runs the event through the registry.
					if (const FDefinedFunctions::FFound Found = Sources->Find(Owner, Function.Name); Found.Path && !Found.bMaybe)
					{
						const std::string Instead = Function.ImplementationName.empty()
							? "a BlueprintImplementableEvent has no native body: remove it"
							: "write that body as '" + Owner + "::" + Function.ImplementationName + "'";
						Diagnostics.Error(Header->Path, Header->Order, Function.Location,
							Quoted + " is " + Kind +
								", which the generated code defines (it runs the event through the registry), and a source of "
								"the module defines it too: " +
								Instead,
							{{*Found.Path, {Found.Line, 1}, Quoted + " is defined here"}});
						continue;
					}
					for (const std::string* Body : {&Function.ImplementationName, &Function.ValidationName})
					{
						if (Body->empty() || Sources->Find(Owner, *Body).Path || Sources->HasUnread() || InHeaders(Owner, *Body)) continue;
						// Declared in the class by hand: the compiler refuses it there (CheckNativeDeclarations).
						if (DeclaresInClass(*Class, *Body)) continue;
						std::vector<FNote> Notes;
						Sources->ForEachOtherOwner(Owner, *Body, [&](const std::string& Other, const FDefinedFunctions::FFound& Found) {
							if (!IsNearName(Owner, Other)) return;
							Notes.push_back({*Found.Path, {Found.Line, 1},
								"'" + Other + "::" + *Body + "' is defined here, under another class's name"});
						});
						Diagnostics.Error(Header->Path, Header->Order, Function.Location,
							Quoted + " is " + Kind + " whose body is '" + Owner + "::" + *Body +
								"', which GENERATED_BODY() declares and no source of the module defines (the linker would name only the "
								"vtable of '" +
								Owner + "'): define '" + Signature(Function, Owner, *Body) + "' in the module's Private/ sources",
							std::move(Notes));
					}
				}
			}
		}
	}

	void CheckSourcesDeclareNoReflectedType(
		const FModuleModel& Model, const std::vector<std::optional<std::string>>& Texts, FDiagnostics& Diagnostics)
	{
		static constexpr std::string_view Macros[] = {"UCLASS", "USTRUCT", "UENUM", "UINTERFACE"};
		std::optional<FConditionMacros> Definitions;
		FLexResult Lexed;
		for (size_t Index = 0; Index < Model.Sources.size(); ++Index)
		{
			const std::string& Path = Model.Sources[Index];
			// Most sources name no reflection macro: only those that do are lexed.
			if (!Texts[Index] || std::none_of(std::begin(Macros), std::end(Macros), [&Text = *Texts[Index]](std::string_view Macro) {
					return Text.find(Macro) != std::string::npos;
				}))
			{
				continue;
			}
			const std::string& Text = *Texts[Index];
			if (!Definitions)
			{
				Definitions.emplace(nullptr);
				Definitions->DefineBuildMacros(Model.BuildMacros);
			}
			LexHeader(Text, Lexed, {}, nullptr, &*Definitions);
			const std::vector<FToken>& Tokens = Lexed.Tokens;
			for (size_t At = 0; At + 1 < Tokens.size(); ++At)
			{
				const FToken& Token = Tokens[At];
				if (!Token.IsIdentifier() || Token.bHeaderToolOnly || Token.Undecided != 0 || !Tokens[At + 1].IsPunct('(') ||
					std::find(std::begin(Macros), std::end(Macros), Token.Text) == std::end(Macros))
				{
					continue;
				}
				// The name it declares: after the macro's arguments, its key words and an export macro.
				size_t Name = At + 1;
				for (int Depth = 0; Name < Tokens.size(); ++Name)
				{
					Depth += Tokens[Name].IsPunct('(') ? 1 : Tokens[Name].IsPunct(')') ? -1 : 0;
					if (Depth == 0) break;
				}
				for (++Name; Name < Tokens.size() &&
					 (Tokens[Name].IsWord("class") || Tokens[Name].IsWord("struct") || Tokens[Name].IsWord("enum") ||
						 Tokens[Name].IsWord("namespace") || Tokens[Name].Text.ends_with("_API"));)
				{
					++Name;
				}
				const bool bNamed = Name < Tokens.size() && Tokens[Name].IsIdentifier();
				const std::string Type = bNamed ? std::string(Tokens[Name].Text) : std::string();
				const bool bPrefixed =
					Token.Text != "UENUM" && Type.size() > 1 && (Type[0] == 'U' || Type[0] == 'A' || Type[0] == 'F' || Type[0] == 'I');
				const std::string Stem = bPrefixed ? Type.substr(1) : Type;
				Diagnostics.Error(Path, std::numeric_limits<uint32_t>::max(), Token.Location(),
					(bNamed ? "'" + Type + "'" : std::string("a type")) + " is reflected (" + std::string(Token.Text) +
						") in the module's Private/ folder, for whose files HeaderTool generates no code: a reflected type belongs in a "
						"header of "
						"its own in the module's Public/ folder" +
						(bNamed ? " (Public/" + Stem + ".h, which includes \"" + Stem + ".generated.h\" last)" : std::string()));
			}
		}
	}
} // namespace

void CheckModuleSources(const FModuleModel& Model, FDiagnostics& Diagnostics)
{
	// Without its sources HeaderTool cannot know where bodies are: the linker tells.
	if (Model.Sources.empty()) return;
	std::vector<std::optional<std::string>> Texts;
	Texts.reserve(Model.Sources.size());
	for (const std::string& Path : Model.Sources) Texts.push_back(ReadFileText(Path));
	CheckSourcesDeclareNoReflectedType(Model, Texts, Diagnostics);
	CheckEventBodies(Model, Texts, Diagnostics);
}
