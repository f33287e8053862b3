#include "ModelValidator.h"

#include <map>
#include <set>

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
			Diagnostics.Error(Header->Path, Header->Order, Decl->Location,
				"'" + Decl->Name + "' registers as '" + Name + "', which the registry cannot tell from '" + RegisteredName(First) +
					"' of '" + First.Name +
					"': it drops a class's or structure's prefix and compares names without case; rename one of them",
				{{First.Header->Path, First.Location, "'" + First.Name + "' registers as '" + RegisteredName(First) + "' here"}});
		}
	}
	// Overload resolution takes a const reference's hash for a const key, whatever else is declared beside it.
	std::set<std::string_view> ConstHashes;
	for (const std::unique_ptr<FHeader>& Header : Model.Headers)
	{
		if (Header->bModuleHeader) ConstHashes.insert(Header->ConstHashes.begin(), Header->ConstHashes.end());
	}
	for (const std::unique_ptr<FHeader>& Header : Model.Headers)
	{
		if (!Header->bModuleHeader) continue;
		for (const auto& [Type, Location] : Header->NonConstHashes)
		{
			const auto Struct = Structs.find(Type);
			if (Struct == Structs.end() || ConstHashes.contains(Type)) continue;
			Diagnostics.Error(Header->Path, Header->Order, Location,
				"GetTypeHash takes '" + Type + "' by a non-const or an rvalue reference, which sets, maps and the registry never call " +
					"(they hold their keys const): declare it as 'uint32 GetTypeHash(const " + Type + "&)'");
		}
	}
}
