#pragma once

#include "ModuleModel.h"

// Turns a written type into a property kind and the declarations it refers to.
class FTypeResolver
{
public:
	// Elsewhere: the Public folders of modules the module does not depend on, by module, for errors.
	FTypeResolver(FSymbolTable& InSymbols, FDiagnostics& InDiagnostics,
		const std::vector<std::pair<std::string, std::string>>* InElsewhere = nullptr);

	// Scope is the class whose body declares the property, for class-owned delegate names.
	void ResolveProperty(FProperty& Property, const FTypeDecl& Owner, const FClassDecl* Scope);

	// A name as code in Scope spells it; qualified names reach class-owned
	// delegates and namespaced enums ("EFoo::Type").
	const FTypeDecl* Lookup(const std::string& Name, const FClassDecl* Scope);

private:
	FSymbolTable& Symbols;
	FDiagnostics& Diagnostics;
	const std::vector<std::pair<std::string, std::string>>* Elsewhere;
	const FTypeDecl* CurrentOwner = nullptr;
	const FClassDecl* CurrentScope = nullptr;
	std::string ScopedName; // "UOwner::FOnChanged", kept for its storage

	bool Resolve(FProperty& Target, const FTypeExpr& Type, bool bElement);
	bool NamesNestedType(const FTypeExpr& Type);
	bool ResolvePointer(FProperty& Target, const FTypeExpr& Type);
	bool ResolveTemplate(FProperty& Target, const FTypeExpr& Type);
	bool ResolveContainer(FProperty& Target, const FTypeExpr& Type, size_t Arity);
	const FClassDecl* ClassArgument(const FTypeExpr& Type);
	void ResolveArrayDim(FProperty& Property);
	bool Unsupported(const FTypeExpr& Type, const std::string& Reason = {});
	bool Unknown(const FTypeExpr& Type);
	std::string DeclaredElsewhere(const std::string& Name) const;
	void Error(FSourceLocation Location, std::string Message);
};
