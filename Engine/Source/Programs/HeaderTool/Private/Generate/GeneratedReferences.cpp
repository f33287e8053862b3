#include "GeneratedReferences.h"

#include "CodeNames.h"

std::string FGeneratedReferences::Note(const FTypeDecl& Decl, const char* ReturnType, std::string Name)
{
	// Most functions are referred to many times: their declaration is made once.
	if (Noted.insert(Name).second)
	{
		// Functions of other libraries are imported; those of this one are exported.
		const std::string& Linkage = Decl.Module == Module ? Api : Imported;
		Lines.insert(Linkage + " " + ReturnType + "* " + Name + "();");
	}
	return Name;
}

std::string FGeneratedReferences::Class(const FClassDecl& Decl) { return Note(Decl, "UClass", CodeNames::ClassFunction(Decl)); }

std::string FGeneratedReferences::ClassNoRegister(const FClassDecl& Decl)
{
	return Note(Decl, "UClass", CodeNames::ClassNoRegisterFunction(Decl));
}

std::string FGeneratedReferences::Struct(const FStructDecl& Decl)
{
	return Note(Decl, "UScriptStruct", CodeNames::StructFunction(Decl));
}

std::string FGeneratedReferences::Enum(const FEnumDecl& Decl) { return Note(Decl, "UEnum", CodeNames::EnumFunction(Decl)); }

std::string FGeneratedReferences::Delegate(const FDelegateDecl& Decl)
{
	return Note(Decl, "UFunction", CodeNames::DelegateFunction(Decl));
}

std::string FGeneratedReferences::Package()
{
	// Only the module's own registration calls it: no other library imports it.
	const std::string Name = CodeNames::PackageFunction(Module);
	Lines.insert("static UPackage* " + Name + "();");
	return Name;
}
