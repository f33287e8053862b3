// Where the bodies of events and remote calls are written, among the module's sources.
#include "ModelValidator.h"

#include "FileUtils.h"

namespace
{
	bool IsWordChar(char Char)
	{
		return (Char >= 'a' && Char <= 'z') || (Char >= 'A' && Char <= 'Z') || (Char >= '0' && Char <= '9') || Char == '_';
	}

	// The module's sources and headers, read once when a check asks.
	struct FSourceTexts
	{
		std::vector<std::pair<std::string, std::string>> Files; // path and text

		explicit FSourceTexts(const FModuleModel& Model)
		{
			const auto Read = [this](const std::string& Path) {
				if (std::optional<std::string> Text = ReadFileText(Path)) Files.emplace_back(Path, std::move(*Text));
			};
			for (const std::string& Source : Model.Sources) Read(Source);
			for (const std::unique_ptr<FHeader>& Header : Model.Headers)
			{
				if (Header->bModuleHeader) Read(Header->Path);
			}
		}

		// "Owner::Name(" outside a line comment, written as a definition (a body
		// after the parameters, past const and the like) when bDefinition: the
		// file and the line, or a null file.
		std::pair<const std::string*, uint32_t> Find(const std::string& Owner, const std::string& Name, bool bDefinition) const
		{
			const std::string Qualified = Owner + "::" + Name;
			for (const auto& [Path, Text] : Files)
			{
				for (size_t At = Text.find(Qualified); At != std::string::npos; At = Text.find(Qualified, At + 1))
				{
					size_t After = At + Qualified.size();
					while (After < Text.size() && (Text[After] == ' ' || Text[After] == '\t')) ++After;
					const size_t LineStart = Text.rfind('\n', At) == std::string::npos ? 0 : Text.rfind('\n', At) + 1;
					const bool bWhole = (At == 0 || (!IsWordChar(Text[At - 1]) && Text[At - 1] != ':')) && After < Text.size() && Text[After] == '(';
					if (!bWhole || Text.substr(LineStart, At - LineStart).find("//") != std::string::npos) continue;
					if (bDefinition && !IsDefinition(Text, After)) continue;
					return {&Path, 1 + static_cast<uint32_t>(std::count(Text.begin(), Text.begin() + static_cast<std::ptrdiff_t>(At), '\n'))};
				}
			}
			return {nullptr, 0};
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
	std::optional<FSourceTexts> Texts;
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
				if (!Texts) Texts.emplace(Model);
				const std::string Quoted = "'" + Owner + "::" + Function.Name + "'";
				const std::string Kind = Function.Flags.Has(EFunctionFlag::Net) ? "a remote call" : "an event";
				// The generated code defines the function itself, which runs the event through the registry.
				if (const auto [Path, Line] = Texts->Find(Owner, Function.Name, true); Path)
				{
					const std::string Instead = Function.ImplementationName.empty()
						? "a BlueprintImplementableEvent has no native body: remove it"
						: "write that body as '" + Owner + "::" + Function.ImplementationName + "'";
					Diagnostics.Error(Header->Path, Header->Order, Function.Location,
						Quoted + " is " + Kind + ", which the generated code defines (it runs the event through the registry), and a source of "
							"the module defines it too: " + Instead,
						{{*Path, {Line, 1}, Quoted + " is defined here"}});
					continue;
				}
				for (const std::string* Body : {&Function.ImplementationName, &Function.ValidationName})
				{
					if (Body->empty() || Texts->Find(Owner, *Body, false).first) continue;
					Diagnostics.Error(Header->Path, Header->Order, Function.Location,
						Quoted + " is " + Kind + " whose body is '" + Owner + "::" + *Body +
							"', which GENERATED_BODY() declares and no source of the module defines (the linker would name only the "
							"vtable of '" + Owner + "'): define it in the module's Private/ sources");
				}
			}
		}
	}
}
