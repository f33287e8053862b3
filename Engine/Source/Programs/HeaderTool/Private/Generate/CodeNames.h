#pragma once

#include "Model.h"

#include <string>

class FCodeWriter;

// The names that generated code gives to the registration of each declaration;
// other modules link against them, so they never change.
namespace CodeNames
{
	std::string PackageFunction(const std::string& Module); // Z_Construct_UPackage__Script_<Module>
	std::string ClassFunction(const FClassDecl& Class); // Z_Construct_UClass_<Name>
	std::string ClassNoRegisterFunction(const FClassDecl& Class); // ..._NoRegister
	std::string StructFunction(const FStructDecl& Struct); // Z_Construct_UScriptStruct_<Name>
	std::string EnumFunction(const FEnumDecl& Enum); // Z_Construct_UEnum_<Module>_<Name>
	std::string DelegateFunction(const FDelegateDecl& Delegate); // Z_Construct_UDelegateFunction_<Owner>_<Name>__DelegateSignature
	std::string FunctionFunction(const FClassDecl& Class, const FFunction& Function); // Z_Construct_UFunction_<Class>_<Name>
	std::string StaticsOf(const std::string& ConstructFunction); // <ConstructFunction>_Statics
	// <Module>_Generated: the namespace of the other names that the module's
	// generated source declares for itself (its records, the names of its events),
	// so that the module's own sources, compiled with it, may use them for theirs.
	// The Z_Construct_ names above keep to file scope, where other modules and the
	// generated headers declare most of them.
	std::string OwnNamespace(const std::string& Module);
	// Declares, in its module's own namespace, the name under which the wrapper
	// of an event or remote call finds its function; returns it as the wrapper spells it.
	std::string WriteEventName(FCodeWriter& Body, const FClassDecl& Class, const FFunction& Function);

	// A name for one of generated code's own locals, parameters or records beside
	// a function's parameters: Base, or Base with '_' added until no parameter has it.
	std::string FreeName(std::string Base, const std::vector<FProperty>& Params);

	// The C++ spelling of a declaration outside its own scope ("EFoo::Type" for
	// a namespaced enumeration, "UOwner::FOnChanged" for a class-owned delegate).
	std::string CppName(const FTypeDecl& Decl);
	// The file identifier that GENERATED_BODY() lines of a header expand against.
	std::string FileId(const FHeader& Header);
	// Characters that may stand in an identifier, others replaced with '_'.
	std::string Identifier(std::string_view Text);
	std::string CppStringLiteral(std::string_view Text);
	// "0x0123ABCDu": how generated code writes hashes.
	std::string HexLiteral(uint32_t Value);
	// A value as generated code writes it: the smallest int64 as an expression,
	// since its digits alone make a literal too large for any signed type.
	std::string Int64Literal(int64_t Value);
	void AppendStringLiteral(std::string& Out, std::string_view Text);
}
