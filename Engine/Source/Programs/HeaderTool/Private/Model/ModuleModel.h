#pragma once

#include "Manifest.h"
#include "Model.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FSummaryEntry;

// A dependency's summary, kept for the declarations read from it on first use.
struct FSummaryFile
{
	std::string Path;
	std::string Data;
	std::deque<FSummaryEntry> Entries;
	std::string Problem; // the first thing that did not read
};

// Where a summary holds one declaration, with its class-owned delegates.
struct FSummaryEntry
{
	FSummaryFile* File = nullptr;
	FTypeDecl* Decl = nullptr;
	size_t Offset = 0;
	size_t Size = 0;
	bool bRead = false;
};

// Type names as C++ code outside the declaring class spells them: "FFoo",
// "UOwner::FOnChanged" for a class-owned delegate, both "UFoo" and "IFoo" for an interface.
class FSymbolTable
{
public:
	// Registers the declaration under the name. A declaration from a header
	// takes the place of an intrinsic class; any other clash is an error at the
	// later declaration. A summary's declaration comes with its entry, read
	// when the declaration is first found.
	void Register(const std::string& Name, FTypeDecl& Decl, FDiagnostics& Diagnostics, FSummaryEntry* Entry = nullptr);

	// Finding a summary's declaration reads it, and what it refers to, from the
	// summary: call it from one thread at a time.
	FTypeDecl* Find(const std::string& Name) const;

private:
	struct FSymbol
	{
		FTypeDecl* Decl = nullptr;
		FSummaryEntry* Unread = nullptr;
	};
	std::unordered_map<std::string, FSymbol> Entries;
};

// Everything one run knows: the module's headers (dumped and, later, generated),
// its dependencies' summaries and headers (for name resolution) and the
// intrinsic classes.
struct FModuleModel
{
	std::string Module;
	std::string Api;
	std::string Package;
	std::vector<std::unique_ptr<FHeader>> Headers; // the module's first, in manifest order
	std::vector<std::unique_ptr<FTypeDecl>> Intrinsics;
	std::vector<std::unique_ptr<FSummaryFile>> Summaries;
	FSymbolTable Symbols;

	// Visits every declaration that the run parsed, class-owned delegates
	// included, intrinsics first; summaries' declarations are done already.
	void ForEachType(const std::function<void(FTypeDecl&)>& Visit) const;

	// Runs Task on every header that the run parsed, on several threads when
	// there are many. Each call reports into diagnostics of its own, merged
	// into Diagnostics after.
	void ForEachHeader(FDiagnostics& Diagnostics, const std::function<void(FHeader&, FDiagnostics&)>& Task) const;
};

// Visits the header's declarations, class-owned delegates included.
void ForEachTypeIn(const FHeader& Header, const std::function<void(FTypeDecl&)>& Visit);

// Adds the intrinsic classes, loads the dependencies' summaries, then reads,
// lexes and parses every header the manifest lists.
void LoadModuleModel(const FManifest& Manifest, FModuleModel& Model, FDiagnostics& Diagnostics);

void ReportError(FDiagnostics& Diagnostics, const FTypeDecl& Decl, FSourceLocation Location, std::string Message);
