#pragma once

#include "Model.h"

#include <set>
#include <string>
#include <unordered_map>

// The registration functions a generated source calls, declared once each at its
// top: those of the module itself and those that other libraries export.
class FGeneratedReferences
{
public:
	FGeneratedReferences(std::string InModule, std::string InApi) : Module(std::move(InModule)), Api(std::move(InApi)) {}

	// Each returns the function's name, having noted its declaration.
	const std::string& Class(const FClassDecl& Class);
	const std::string& ClassNoRegister(const FClassDecl& Class);
	const std::string& Struct(const FStructDecl& Struct);
	const std::string& Enum(const FEnumDecl& Enum);
	const std::string& Delegate(const FDelegateDecl& Delegate);
	const std::string& Package();

	// "CPF_Edit | CPF_BlueprintVisible", or "CPF_None": properties share a few
	// sets of flags, so each expression is made once.
	const std::string& PropertyFlags(FPropertyFlags Flags);

	// Sorted, each once.
	const std::set<std::string>& Declarations() const { return Lines; }

private:
	enum class EFunction : uintptr_t
	{
		Class,
		ClassNoRegister,
		Struct,
		Enum,
		Delegate
	};

	// Most functions are referred to many times: the name is made and the
	// declaration noted on the first.
	template <typename FMakeName>
	const std::string& Note(const FTypeDecl& Decl, EFunction Function, const char* ReturnType, FMakeName&& MakeName);

	std::string Module;
	std::string Api;
	std::set<std::string> Lines;
	std::unordered_map<uintptr_t, std::string> Names; // by declaration and function
	std::string PackageName;
	std::unordered_map<uint64_t, std::string> PropertyFlagExpressions;
};
