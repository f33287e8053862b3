/*
 * Walks the declarations and headers that this run parsed, passing over headers that came from a
 * summary, and files errors under a declaration's header. The parallel walk collects diagnostics
 * per worker and joins them once the tasks have run.
 */
#include "ModuleModel.h"

#include "ModuleSummary.h"
#include "ParallelFor.h"

FModuleModel::FModuleModel() = default;
FModuleModel::~FModuleModel() = default;

void ForEachTypeIn(const FHeader& Header, const std::function<void(FTypeDecl&)>& Visit)
{
	for (const std::unique_ptr<FTypeDecl>& Decl : Header.Types)
	{
		Visit(*Decl);
		if (FClassDecl* Class = AsClass(Decl.get()))
		{
			for (const std::unique_ptr<FDelegateDecl>& Delegate : Class->Delegates) { Visit(*Delegate); }
		}
	}
}

void FModuleModel::ForEachType(const std::function<void(FTypeDecl&)>& Visit) const
{
	for (const std::unique_ptr<FTypeDecl>& Decl : Intrinsics) { Visit(*Decl); }
	for (const std::unique_ptr<FHeader>& Header : Headers)
	{
		if (!Header->bFromSummary) { ForEachTypeIn(*Header, Visit); }
	}
}

void FModuleModel::ForEachHeader(FDiagnostics& Diagnostics, const std::function<void(FHeader&, FDiagnostics&)>& Task) const
{
	std::vector<FHeader*> Parsed;
	for (const std::unique_ptr<FHeader>& Header : Headers)
	{
		if (!Header->bFromSummary) { Parsed.push_back(Header.get()); }
	}
	const size_t WorkerCount = WorkerCountFor(Parsed.size());
	// Indexed by worker, so tasks on different workers write to different reports and need no
	// lock.
	std::vector<FDiagnostics> Reports(WorkerCount);
	ParallelFor(Parsed.size(), WorkerCount, [&](size_t Index, size_t Worker) { Task(*Parsed[Index], Reports[Worker]); });
	// Merged by worker, not by header; ReportError passes the header's Order along with its
	// errors.
	for (const FDiagnostics& Report : Reports) { Diagnostics.Append(Report); }
}

void ReportError(FDiagnostics& Diagnostics, const FTypeDecl& Decl, FSourceLocation Location, std::string Message, std::vector<FNote> Notes)
{
	// Without a header there is no path or order to report under, so the error is dropped.
	if (Decl.Header) { Diagnostics.Error(Decl.Header->Path, Decl.Header->Order, Location, std::move(Message), std::move(Notes)); }
}
