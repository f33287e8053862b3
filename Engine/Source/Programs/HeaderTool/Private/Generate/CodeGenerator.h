#pragma once

#include "CodeWriter.h"
#include "Crc32.h"
#include "GeneratedReferences.h"
#include "OutputStage.h"

#include <set>
#include <string>
#include <vector>

// Writes, for every header of the module that declares reflected types, the
// "<Header>.generated.h" that its GENERATED_BODY() lines expand from, and one
// "<Module>.gen.cpp" for the whole module: the package, then each header's
// registration tables, thunks, event wrappers and the records handed to the
// engine. One source per module: compiled apart, each header's part cost as much
// as the standard headers it included.
class FCodeGenerator : public IOutputStage
{
public:
	void Run(const FModuleModel& Model, const FManifest& Manifest, FOutputSet& Output, FDiagnostics& Diagnostics) override;
};

// Refuses declarations whose generated names would meet: generated code joins
// names with '_', which the names themselves may hold.
void CheckGeneratedNames(const FModuleModel& Model, FDiagnostics& Diagnostics);

// Code generated for one header.
struct FGeneratedHeaderText
{
	std::string GeneratedHeader;
	bool bUsesNetCode = false; // its part of the module's source needs the replication declarations
	// The statics structs of its part that hold a property table (Properties).
	std::vector<std::string> PropertyTables;
};

// Appends the header's part of the module's source to Body. References
// collects, for the whole module, the registration functions that the parts call.
FGeneratedHeaderText GenerateHeaderCode(
	const FModuleModel& Model, const FHeader& Header, FGeneratedReferences& References, FCodeWriter& Body);
