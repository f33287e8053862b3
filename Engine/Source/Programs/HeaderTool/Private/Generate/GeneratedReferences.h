#pragma once

#include "Model.h"

#include <set>
#include <unordered_set>
#include <string>

// The registration functions a generated source calls, declared once each at its
// top: those of the module itself and those that other libraries export.
class FGeneratedReferences
{
public:
	FGeneratedReferences(std::string InModule, std::string InApi) : Module(std::move(InModule)), Api(std::move(InApi)) {}

	// Each returns the function's name, having noted its declaration.
	std::string Class(const FClassDecl& Class);
	std::string ClassNoRegister(const FClassDecl& Class);
	std::string Struct(const FStructDecl& Struct);
	std::string Enum(const FEnumDecl& Enum);
	std::string Delegate(const FDelegateDecl& Delegate);
	std::string Package();

	const std::set<std::string>& Declarations() const { return Lines; }
	std::set<std::string> TakeDeclarations() { return std::move(Lines); }

private:
	std::string Note(const FTypeDecl& Decl, const char* ReturnType, std::string Name);

	std::string Module;
	std::string Api;
	const std::string Imported = "DLLIMPORT";
	std::set<std::string> Lines;
	std::unordered_set<std::string> Noted; // the functions of Lines
};
