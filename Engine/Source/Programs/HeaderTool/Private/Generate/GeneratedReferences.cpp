/*
 * Hands out the names of the functions through which generated code reaches reflected types, and
 * collects the declaration that each name needs. The typed methods differ only in return type and
 * naming function; all of them go through Note, which builds a name and its declaration at the
 * first request and answers later ones from the map. The package's function and the property flag
 * expressions are cached separately, by their own keys.
 */
#include "GeneratedReferences.h"

#include "CodeNames.h"

// Note packs the EFunction value into those bits, so its values must stay below 8. An address
// ending in hex 1000 with the value 3 gives a key ending in 1003.
static_assert(alignof(FTypeDecl) >= 8, "a declaration's address leaves three bits for the function");

template <typename FMakeName>
const std::string& FGeneratedReferences::Note(const FTypeDecl& Decl, EFunction Function, const char* ReturnType, FMakeName&& MakeName)
{
	// Declarations are at least eight-byte aligned: the low bits hold the function.
	const uintptr_t Key = reinterpret_cast<uintptr_t>(&Decl) | uintptr_t(Function);
	// Inserts an empty name when the key is new; bAdded then tells that the name and its
	// declaration still have to be made.
	const auto [Entry, bAdded] = Names.try_emplace(Key);
	if (bAdded)
	{
		Entry->second = MakeName();
		// Functions of other libraries are imported; those of this one are exported.
		Lines.insert((Decl.Module == Module ? Api : std::string("DLLIMPORT")) + " " + ReturnType + "* " + Entry->second + "();");
	}
	return Entry->second;
}

const std::string& FGeneratedReferences::Class(const FClassDecl& Decl)
{
	return Note(Decl, EFunction::Class, "UClass", [&] { return CodeNames::ClassFunction(Decl); });
}

const std::string& FGeneratedReferences::ClassNoRegister(const FClassDecl& Decl)
{
	// Its own EFunction value keeps this entry apart from the one that Class makes for the same
	// declaration.
	return Note(Decl, EFunction::ClassNoRegister, "UClass", [&] { return CodeNames::ClassNoRegisterFunction(Decl); });
}

const std::string& FGeneratedReferences::Struct(const FStructDecl& Decl)
{
	return Note(Decl, EFunction::Struct, "UScriptStruct", [&] { return CodeNames::StructFunction(Decl); });
}

const std::string& FGeneratedReferences::Enum(const FEnumDecl& Decl)
{
	return Note(Decl, EFunction::Enum, "UEnum", [&] { return CodeNames::EnumFunction(Decl); });
}

const std::string& FGeneratedReferences::Delegate(const FDelegateDecl& Decl)
{
	return Note(Decl, EFunction::Delegate, "UFunction", [&] { return CodeNames::DelegateFunction(Decl); });
}

const std::string& FGeneratedReferences::Package()
{
	// An empty name means that the package has not been asked for yet, so the declaration is
	// inserted once.
	if (PackageName.empty())
	{
		// Only the module's own registration calls it: no other library imports it.
		PackageName = CodeNames::PackageFunction(Module);
		Lines.insert("static UPackage* " + PackageName + "();");
	}
	return PackageName;
}

const std::string& FGeneratedReferences::PropertyFlags(FPropertyFlags Flags)
{
	// Keyed by the raw bits, so properties with equal flags share one expression.
	const auto [Entry, bAdded] = PropertyFlagExpressions.try_emplace(Flags.GetBits());
	if (bAdded) Entry->second = FlagsExpression(Flags, "CPF_", "CPF_None");
	return Entry->second;
}
