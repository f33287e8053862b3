// Where the bodies of events and remote calls are written, among the module's sources.
#include "ModelValidator.h"

#include "FileUtils.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace
{
	bool IsWordChar(char Char)
	{
		return (Char >= 'a' && Char <= 'z') || (Char >= 'A' && Char <= 'Z') || (Char >= '0' && Char <= '9') || Char == '_';
	}

	// The qualified names that some files write before a '(' ("UProbe::Hit_Implementation("),
	// outside line comments, each with where it stands: read once, each file in one pass.
	class FQualifiedCalls
	{
	public:
		explicit FQualifiedCalls(const std::vector<std::string>& Paths)
		{
			// The names view the texts, which stay where they are.
			Files.reserve(Paths.size());
			for (const std::string& Path : Paths)
			{
				std::optional<std::string> Text = ReadFileText(Path);
				if (!Text) continue;
				Files.push_back({Path, std::move(*Text)});
				Index(Files.size() - 1);
			}
		}

		struct FFound
		{
			const std::string* Path = nullptr;
			uint32_t Line = 0;
		};

		// Where "Owner::Name(" stands, written as a definition (a body after the
		// parameters, past const and the like) when bDefinition.
		FFound Find(const std::string& Owner, const std::string& Name, bool bDefinition) const
		{
			const auto Found = Names.find(Owner + "::" + Name);
			if (Found == Names.end()) return {};
			for (const auto& [File, Open] : Found->second)
			{
				const std::string& Text = Files[File].Text;
				if (bDefinition && !IsDefinition(Text, Open)) continue;
				return {&Files[File].Path, 1 + static_cast<uint32_t>(std::count(Text.begin(), Text.begin() + static_cast<std::ptrdiff_t>(Open), '\n'))};
			}
			return {};
		}

	private:
		struct FFile
		{
			std::string Path;
			std::string Text;
		};
		std::vector<FFile> Files;
		// By "Owner::Name", the file and the offset of the '(' after it.
		std::unordered_map<std::string_view, std::vector<std::pair<size_t, size_t>>> Names;

		void Index(size_t File)
		{
			const std::string& Text = Files[File].Text;
			for (size_t At = Text.find("::"); At != std::string::npos; At = Text.find("::", At + 2))
			{
				size_t OwnerStart = At;
				while (OwnerStart > 0 && IsWordChar(Text[OwnerStart - 1])) --OwnerStart;
				size_t NameEnd = At + 2;
				while (NameEnd < Text.size() && IsWordChar(Text[NameEnd])) ++NameEnd;
				size_t Open = NameEnd;
				while (Open < Text.size() && (Text[Open] == ' ' || Text[Open] == '\t')) ++Open;
				if (OwnerStart == At || NameEnd == At + 2 || Open >= Text.size() || Text[Open] != '(') continue;
				if (OwnerStart > 0 && Text[OwnerStart - 1] == ':') continue; // part of a longer name
				const size_t Break = Text.rfind('\n', At);
				const size_t LineStart = Break == std::string::npos ? 0 : Break + 1;
				if (std::string_view(Text).substr(LineStart, At - LineStart).find("//") != std::string_view::npos) continue;
				Names[std::string_view(Text).substr(OwnerStart, NameEnd - OwnerStart)].emplace_back(File, Open);
			}
		}

		// After the parameters that open at Open: qualifiers, then a body.
		static bool IsDefinition(const std::string& Text, size_t Open)
		{
			size_t Depth = 0, At = Open;
			for (; At < Text.size(); ++At)
			{
				Depth += Text[At] == '(' ? 1 : Text[At] == ')' ? size_t(-1) : 0;
				if (Depth == 0) break;
			}
			for (++At; At < Text.size(); ++At)
			{
				if (Text[At] == '{') return true;
				if (!IsWordChar(Text[At]) && Text[At] != ' ' && Text[At] != '\t' && Text[At] != '\n' && Text[At] != '\r') return false;
			}
			return false;
		}
	};
} // namespace

void CheckEventBodies(const FModuleModel& Model, FDiagnostics& Diagnostics)
{
	// Without its sources HeaderTool cannot know where bodies are: the linker tells.
	if (Model.Sources.empty()) return;
	// The sources first; the module's headers, which may define a body inline, only for a body the sources lack.
	std::optional<FQualifiedCalls> Sources, Headers;
	const auto InHeaders = [&](const std::string& Owner, const std::string& Body) {
		if (!Headers)
		{
			std::vector<std::string> Paths;
			for (const std::unique_ptr<FHeader>& Header : Model.Headers)
			{
				if (Header->bModuleHeader) Paths.push_back(Header->Path);
			}
			Headers.emplace(Paths);
		}
		return Headers->Find(Owner, Body, false).Path != nullptr;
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
				if (!Sources) Sources.emplace(Model.Sources);
				const std::string Quoted = "'" + Owner + "::" + Function.Name + "'";
				const std::string Kind = Function.Flags.Has(EFunctionFlag::Net) ? "a remote call" : "an event";
				// The generated code defines the function itself, which runs the event through the registry.
				if (const FQualifiedCalls::FFound Found = Sources->Find(Owner, Function.Name, true); Found.Path)
				{
					const std::string Instead = Function.ImplementationName.empty()
						? "a BlueprintImplementableEvent has no native body: remove it"
						: "write that body as '" + Owner + "::" + Function.ImplementationName + "'";
					Diagnostics.Error(Header->Path, Header->Order, Function.Location,
						Quoted + " is " + Kind + ", which the generated code defines (it runs the event through the registry), and a source of "
							"the module defines it too: " + Instead,
						{{*Found.Path, {Found.Line, 1}, Quoted + " is defined here"}});
					continue;
				}
				for (const std::string* Body : {&Function.ImplementationName, &Function.ValidationName})
				{
					if (Body->empty() || Sources->Find(Owner, *Body, false).Path || InHeaders(Owner, *Body)) continue;
					Diagnostics.Error(Header->Path, Header->Order, Function.Location,
						Quoted + " is " + Kind + " whose body is '" + Owner + "::" + *Body +
							"', which GENERATED_BODY() declares and no source of the module defines (the linker would name only the "
							"vtable of '" + Owner + "'): define it in the module's Private/ sources");
				}
			}
		}
	}
}
