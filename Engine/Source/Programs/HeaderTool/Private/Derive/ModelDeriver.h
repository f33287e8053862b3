/*
 * Declares the deriver whose passes fill in flags and metadata on a module's types, properties,
 * functions and delegates. One instance carries the model, the report and the memos through its
 * calls. Run is the entry point, and it creates further instances for the members of each header.
 */
#pragma once

#include "Derivation.h"
#include "SpecifierRules.h"

#include <unordered_map>
#include <unordered_set>

class FModelDeriver
{
public:
	FModelDeriver(FModuleModel& InModel, FDiagnostics& InDiagnostics) : Model(InModel), Diagnostics(InDiagnostics) {}
	void Run();

private:
	FModuleModel& Model;
	FDiagnostics& Diagnostics;
	// The provisional false lets a struct that reaches itself through its members end the
	// recursion.
	std::unordered_map<const FStructDecl*, bool> StructInstancing; // false while being visited
	std::unordered_set<const FClassDecl*> ClassesInstancingDone;

	void DeriveMembers(const FHeader& Header);
	void Error(const FTypeDecl& Owner, FSourceLocation Location, std::string Message);
	// Reports a value that breaks the rule; returns whether the specifier is usable.
	bool CheckSpecifier(const FTypeDecl& Owner, const FSpecifier& Specifier, EValueRule Rule);

	// TypeDerivation.cpp
	void DeriveClass(FClassDecl& Class);
	void InheritFromSuper(FClassDecl& Class);
	void ApplyClassSpecifier(FClassDecl& Class, const FSpecifier& Specifier, FMetadata& Derived, std::vector<std::string>& Shown);
	void DeriveStruct(FStructDecl& Struct);
	void DeriveEnum(FEnumDecl& Enum);
	bool StructHasInstancedReference(FStructDecl& Struct);
	void DeriveClassInstancing(FClassDecl& Class);

	// PropertyDerivation.cpp
	void DeriveMember(FProperty& Property, const FTypeDecl& Owner);
	void DeriveParam(FProperty& Param, const FTypeDecl& Owner);
	bool ApplyTypeFlags(FProperty& Property);
	// Reads specifiers and class flags, not property flags, so it can answer before members are
	// derived.
	bool TypeHasInstancedReference(const FProperty& Property);

	// FunctionDerivation.cpp
	struct FFunctionSpecifiers
	{
		bool bImplementableEvent = false;
		bool bNativeEvent = false;
		// Set by BlueprintPure=false; keeps a const callable function with outputs from becoming
		// pure.
		bool bForcedImpure = false;
	};
	void DeriveFunction(FFunction& Function, const FClassDecl& Owner);
	void ApplyFunctionSpecifier(FFunction& Function, const FClassDecl& Owner, const FSpecifier& Specifier, FFunctionSpecifiers& Seen);
	// Call after all specifiers are applied, since it tests the Net and Event flags they add.
	void AddDeclarationFlags(FFunction& Function, const FFunctionSpecifiers& Seen);
	void DeriveDelegate(FDelegateDecl& Delegate);
};

void MergeMetadata(FMetadata& Metadata, const FMetadata& Derived);
