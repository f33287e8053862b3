#include "ModelValidator.h"

#include <map>

namespace
{
	std::string Where(const FTypeDecl& Decl)
	{
		return Decl.Header->Path + ":" + std::to_string(Decl.Location.Line);
	}
} // namespace

// The registry finds a module's types by the name they register under, which
// drops a class's or structure's prefix, and compares names without case: two
// types that meet there are one to it, and loading the module fails or finds
// the wrong one.
void CheckRegistryNames(const FModuleModel& Model, FDiagnostics& Diagnostics)
{
	std::map<std::string, const FTypeDecl*> Registered;
	std::map<std::string_view, const FTypeDecl*> Structs;
	for (const std::unique_ptr<FHeader>& Header : Model.Headers)
	{
		if (!Header->bModuleHeader) continue;
		for (const std::unique_ptr<FTypeDecl>& Decl : Header->Types)
		{
			if (Decl->Kind == ETypeKind::Struct) Structs.emplace(Decl->Name, Decl.get());
			const std::string Name = RegisteredName(*Decl);
			const auto [Earlier, bNew] = Registered.try_emplace(LowerAscii(Name), Decl.get());
			if (bNew) continue;
			const FTypeDecl& First = *Earlier->second;
			ReportError(Diagnostics, *Decl, Decl->Location,
				"'" + Decl->Name + "' registers as '" + Name + "', which the registry cannot tell from '" + RegisteredName(First) +
					"' of '" + First.Name + "' (" + Where(First) +
					"): it drops a class's or structure's prefix and compares names without case; rename one of them");
		}
	}
	for (const std::unique_ptr<FHeader>& Header : Model.Headers)
	{
		if (!Header->bModuleHeader) continue;
		for (const auto& [Type, Location] : Header->NonConstHashes)
		{
			const auto Struct = Structs.find(Type);
			if (Struct == Structs.end()) continue;
			Diagnostics.Error(Header->Path, Header->Order, Location,
				"GetTypeHash takes '" + Type + "' by a non-const or an rvalue reference, which sets, maps and the registry never call " +
					"(they hold their keys const): declare it as 'uint32 GetTypeHash(const " + Type + "&)'");
		}
	}
}
