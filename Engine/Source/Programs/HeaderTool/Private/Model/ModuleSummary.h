#pragma once

#include "ModuleModel.h"

#include <deque>
#include <mutex>
#include <string>

// What dependents need of a module: its own declarations as its run left them,
// resolved and derived. A dependent loads the summaries of the modules it
// depends on instead of parsing and deriving their headers again. References
// to other declarations are kept by name and linked when a declaration is read.

// A summary's header, made when one of its declarations is first used. Its
// order among the model's headers is given when the summary loads.
struct FSummaryHeader
{
	size_t IndexOffset = 0;
	uint32_t Order = 0;
	std::unique_ptr<FHeader> Made;
};

// Where a summary holds a declaration, with its class-owned delegates: its
// entry in the index (kind, names, location) and its fields.
struct FSummaryEntry
{
	FSummaryFile* File = nullptr;
	size_t Header = 0; // in the file's headers
	size_t IndexOffset = 0;
	size_t Offset = 0; // of its fields
	size_t Size = 0;
	FTypeDecl* Decl = nullptr; // made when first needed
	bool bRead = false; // its fields
};

// A header of the module, with declarations or without, and its lines that
// decide macros and includes, which a dependent reads where it includes the header.
struct FSummaryDirectives
{
	std::string Path;
	std::string_view IncludePath;
	std::string_view Text;
	std::string_view Guard; // its include guard, if it has one
	uint32_t GuardLine = 0;
};

// A header of a summary, by its path and the path it is included by.
struct FSummaryHeaderPaths
{
	std::string Path;
	std::string IncludePath;
};

// A dependency's summary, kept for the declarations made and read from it on first use.
struct FSummaryFile
{
	FSymbolTable* Symbols = nullptr; // of the model that loaded it
	std::string Path;
	std::string Module;
	std::string Data;
	std::vector<FSummaryHeader> Headers;
	std::deque<FSummaryEntry> Entries;
	std::vector<FSummaryDirectives> Directives; // views of Data
	std::string Problem; // the first thing that did not read
	mutable std::once_flag HeaderPathsRead;
	mutable std::vector<FSummaryHeaderPaths> HeaderPaths;
};

std::string WriteModuleSummary(const FModuleModel& Model);

// Reads the summary and registers the names it declares in the model's symbol
// table, each with its entry, keeping the file's text. A summary loads after those of the
// modules it depends on; an error names the file.
void LoadModuleSummary(const std::string& Path, FModuleModel& Model, FDiagnostics& Diagnostics);

// The entry's declaration, or with a Delegate index one of its class-owned
// delegates: made, with its header, on the first call, its fields still unread.
FTypeDecl& SummaryDecl(FSummaryEntry& Entry, int32_t Delegate);

// Reads the fields of the entry's declaration and its delegates, once, linked
// to the declarations they refer to; a problem is kept with the file.
void ReadSummaryEntry(FSummaryEntry& Entry, FSymbolTable& Symbols);

// A summary's headers, in the order of its index, read without making them,
// once: several checks of a run ask for them.
const std::vector<FSummaryHeaderPaths>& SummaryHeaders(const FSummaryFile& File);

// Its enumerations and file-scope delegates, whose generated names hold the
// module's name, as its index names them, without making them.
struct FSummaryDeclaration
{
	ETypeKind Kind = ETypeKind::Enum;
	std::string Name;
	FSourceLocation Location;
	size_t Header = 0; // in SummaryHeaders
};
std::vector<FSummaryDeclaration> SummaryModuleNamedDeclarations(const FSummaryFile& File);

// Reports the summaries whose declarations did not read, once every lookup is done.
void ReportSummaryProblems(const FModuleModel& Model, FDiagnostics& Diagnostics);
