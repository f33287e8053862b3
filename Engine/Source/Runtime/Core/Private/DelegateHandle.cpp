#include "Delegates/DelegateHandle.h"
#include <atomic>

FDelegateHandle FDelegateHandle::Generate()
{
	// One counter for every library, so that handles never repeat.
	static std::atomic<uint64> LastId{0};
	FDelegateHandle Handle;
	Handle.Id = ++LastId;
	return Handle;
}
