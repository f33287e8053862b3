// One module as HeaderTool holds it: its headers and types, its dependencies' types, and the macros of its command line.
#pragma once

#include "Model.h"
#include "SymbolTable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct FSummaryFile;

// A macro as the module's compiler gets it from its command line.
struct FCommandLineMacro
{
	std::string Text; // "NAME", "NAME=VALUE" or "NAME(ARGS)=VALUE"
	bool bUndefine = false;
};

// Everything one run knows: the module's headers (dumped and, later, generated),
// its dependencies' summaries and headers (for name resolution) and the
// intrinsic classes.
struct FModuleModel
{
	std::string Module;
	std::string Api;
	std::string Package;
	std::vector<std::unique_ptr<FHeader>> Headers; // the module's first, in manifest order; summaries keep theirs
	std::vector<std::unique_ptr<FTypeDecl>> Intrinsics;
	std::vector<std::unique_ptr<FSummaryFile>> Summaries; // dependencies', in dependency order
	// The Public folders of modules it does not depend on, by module: where an unknown type may be declared.
	std::vector<std::pair<std::string, std::string>> ElsewhereFolders;
	std::vector<std::string> Sources; // the module's own sources, which hold the bodies of its functions
	// The macros its compiler's command line defines or undefines, in order: what its sources' conditions read.
	std::vector<FCommandLineMacro> BuildMacros;
	FSymbolTable Symbols;

	FModuleModel();
	~FModuleModel();

	// Orders headers for diagnostics: the module's, then the summaries', then dependencies' parsed ones.
	uint32_t NewHeaderOrder() { return ++HeaderOrders; }

	// Visits every declaration that the run parsed, class-owned delegates
	// included, intrinsics first; summaries' declarations are done already.
	void ForEachType(const std::function<void(FTypeDecl&)>& Visit) const;

	// Runs Task on every header that the run parsed, on several threads when
	// there are many. Each call reports into diagnostics of its own, merged
	// into Diagnostics after.
	void ForEachHeader(FDiagnostics& Diagnostics, const std::function<void(FHeader&, FDiagnostics&)>& Task) const;

private:
	uint32_t HeaderOrders = 0;
};

// Visits the header's declarations, class-owned delegates included.
void ForEachTypeIn(const FHeader& Header, const std::function<void(FTypeDecl&)>& Visit);

void ReportError(
	FDiagnostics& Diagnostics, const FTypeDecl& Decl, FSourceLocation Location, std::string Message, std::vector<FNote> Notes = {});
