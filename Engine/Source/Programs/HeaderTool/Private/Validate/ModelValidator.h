#pragma once

#include "Validator.h"

class FModelValidator
{
public:
	FModelValidator(const FModuleModel& InModel, FDiagnostics& InDiagnostics) : Model(InModel), Diagnostics(InDiagnostics) {}
	void CheckHeader(const FHeader& Header);

private:
	const FModuleModel& Model;
	FDiagnostics& Diagnostics;
	const FTypeDecl* Owner = nullptr;
	struct FSeenName
	{
		std::string_view Name;
		FSourceLocation Location;
	};
	std::vector<FSeenName> SeenNames; // of the members or enumerators being checked

	void Error(FSourceLocation Location, std::string Message);
	// Reports each of SeenNames that an earlier one repeats, then clears them.
	void ReportDuplicates(std::string_view What);

	// Validator.cpp
	void CheckClass(const FClassDecl& Class);
	void CheckStruct(const FStructDecl& Struct);
	void CheckEnum(const FEnumDecl& Enum);
	void RefuseHeaderToolOnly(const FTypeDecl& Decl);
	void CheckPrefix(const FTypeDecl& Decl, std::string_view Prefixes, std::string_view What);
	void CheckUniqueMembers(const std::vector<FProperty>& Properties, const std::vector<FFunction>* Functions);
	template <typename TDecl>
	void CheckBaseMembers(const std::vector<FProperty>& Properties, const std::vector<FFunction>* Functions, const TDecl* Base);
	void CheckResultName(const std::string& Owner, const std::vector<FProperty>& Params, const std::optional<FProperty>& Return);
	// Subject names the properties in a report: "the properties of 'FBad'".
	void CheckRowTypes(FSourceLocation Location, const std::string& Subject, const std::vector<FProperty>& Properties,
		const std::optional<FProperty>& Return = std::nullopt);

	// MemberValidator.cpp
	void CheckProperty(const FProperty& Property, const FClassDecl* Class);
	void CheckFunction(const FFunction& Function);
	void CheckFieldNotify(const FClassDecl& Class);

	// InterfaceMembers.cpp: functions that an interface's Execute_ would take for its own.
	void CheckInterfaceFunctions(const FClassDecl& Class);

	// EventValidator.cpp: hand-written declarations under the names of generated event functions.
	void CheckNativeDeclarations(const FClassDecl& Class);
};

const FSpecifier* FindSpecifier(const std::vector<FSpecifier>& Specifiers, std::string_view Name);

// IncludedTypes.cpp: a structure or enumeration of the module that a module
// header holds by value is declared in a header it includes.
struct FIncludeContext;
std::shared_ptr<const FIncludeContext> MakeIncludeContext(const FModuleModel& Model);
void CheckIncludedTypes(const FHeader& Header, const FIncludeContext& Context, FDiagnostics& Diagnostics);

// Validator.cpp: words a letter away from a reflection macro that no #define makes the author's.
void CheckMisspeltMacros(const FHeader& Header, FDiagnostics& Diagnostics);

// RegistryNames.cpp: types the registry cannot tell apart, and hashes it never calls.
void CheckRegistryNames(const FModuleModel& Model, FDiagnostics& Diagnostics);

// EventBodies.cpp: what the module's sources hold: the bodies of events and
// remote calls, which they may leave out or write under the name the generated
// code defines, and no reflected type, for which HeaderTool generates no code there.
void CheckModuleSources(const FModuleModel& Model, FDiagnostics& Diagnostics);

// HeaderNames.cpp: headers the compiler reads in place of others, or skips for another's guard.
void CheckHeaderNames(const FModuleModel& Model, FDiagnostics& Diagnostics);
