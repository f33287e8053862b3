// The compiler's check, in the module's generated source, that each reflected type stands at file scope.
#include "FileScopeChecks.h"

#include "CodeNames.h"
#include "CodeWriter.h"

#include <algorithm>

namespace
{
	struct FScopeCheck
	{
		const FHeader* Header = nullptr;
		uint32_t Line = 0;
		std::string Name;
		std::string Declaration; // at file scope, or empty where the generated header has one
		std::string Test; // true when the type at file scope is the one the header defines
	};

	std::vector<FScopeCheck> ScopeChecks(const std::vector<const FHeader*>& Headers, const std::string& OwnNamespace)
	{
		std::vector<FScopeCheck> Checks;
		const auto Defined = [&](const FHeader* Header, uint32_t Line, const std::string& Name, const char* Key) {
			Checks.push_back({Header, Line, Name, std::string(Key) + " " + Name + ";", OwnNamespace + "::Z_IsDefined<::" + Name + ">"});
		};
		for (const FHeader* Header : Headers)
		{
			for (const std::unique_ptr<FTypeDecl>& Decl : Header->Types)
			{
				// What HeaderTool alone reads, or a noexport structure, describes a type declared elsewhere.
				if (Decl->bHeaderToolOnly) continue;
				switch (Decl->Kind)
				{
				case ETypeKind::Struct:
					if (!Decl->HasSpecifier("noexport")) Defined(Header, Decl->Location.Line, Decl->Name, "struct");
					break;
				case ETypeKind::Class: Defined(Header, Decl->Location.Line, Decl->Name, "class"); break;
				case ETypeKind::Interface:
				{
					const FInterfaceDecl& Interface = static_cast<const FInterfaceDecl&>(*Decl);
					Defined(Header, Decl->Location.Line, Decl->Name, "class");
					if (Interface.bHasNativeSide) Defined(Header, Interface.NativeLocation.Line, Interface.NativeName, "class");
					break;
				}
				case ETypeKind::Delegate: Defined(Header, static_cast<const FDelegateDecl&>(*Decl).MacroLine, Decl->Name, "class"); break;
				case ETypeKind::Enum:
				{
					// The generated header declares one of a fixed type at file scope: the header's has its enumerators.
					const FEnumDecl& Enum = static_cast<const FEnumDecl&>(*Decl);
					if (Enum.Form != EEnumForm::EnumClass || Enum.Underlying.empty() || Enum.bAttributedHead || Enum.Enumerators.empty()) break;
					Checks.push_back({Header, Decl->Location.Line, Decl->Name, "",
						"[]<typename E>() { return requires { E::" + Enum.Enumerators.front().Name + "; }; }.template operator()<::" + Decl->Name +
							">()"});
					break;
				}
				}
			}
		}
		return Checks;
	}
} // namespace

void WriteFileScopeChecks(
	FCodeWriter& Source, const std::string& Module, const std::vector<const FHeader*>& Headers, const std::string& SourcePath)
{
	const std::string OwnNamespace = CodeNames::OwnNamespace(Module);
	const std::vector<FScopeCheck> Checks = ScopeChecks(Headers, OwnNamespace);
	if (Checks.empty()) return;
	Source.Line("// Each reflected type at file scope, where the registry's code names it.");
	for (const FScopeCheck& Check : Checks)
	{
		if (!Check.Declaration.empty()) Source.Line(Check.Declaration);
	}
	Source.Line("namespace ", OwnNamespace, " { template <typename T> inline constexpr bool Z_IsDefined = requires { sizeof(T); }; }");
	// Reported at the type's own line of its header. Names are identifiers: the message needs no escapes but the header's path.
	static constexpr std::string_view Rule =
		"' is declared inside a namespace, which HeaderTool does not see (a macro of another header may open it): the registry's code "
		"names each reflected type at file scope; declare it outside the namespace\");";
	const FHeader* Header = nullptr;
	std::string Path;
	for (const FScopeCheck& Check : Checks)
	{
		if (Check.Header != Header)
		{
			Header = Check.Header;
			Path = CodeNames::CppStringLiteral(Header->Path);
		}
		Source.Line("#line ", std::to_string(Check.Line - 1), " ", Path);
		Source.Line("static_assert(");
		Source.Line(Check.Test, ", \"'", Check.Name, Rule);
	}
	const std::string_view Text = Source.GetText();
	const size_t Lines = static_cast<size_t>(std::count(Text.begin(), Text.end(), '\n'));
	Source.Line("#line ", std::to_string(Lines + 2), " ", CodeNames::CppStringLiteral(SourcePath));
	Source.Blank();
}
