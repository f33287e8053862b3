#pragma once

// Allocation for the benchmark's module runs, as the HeaderTool program
// allocates (Private/Program/ProgramAllocator.cpp): a bump in one large region,
// freeing nothing. The program exits after its one module; here the end of a
// module's run takes its memory back whole, for the next run to use again.
// Outside a run, and on other threads, allocation is the ordinary one.
class FModuleRunAllocation
{
public:
	FModuleRunAllocation();
	~FModuleRunAllocation();
	FModuleRunAllocation(const FModuleRunAllocation&) = delete;
	FModuleRunAllocation& operator=(const FModuleRunAllocation&) = delete;
};
