#pragma once

#include "CoreTypes.h"

// Names one binding of a delegate so that the binding can be removed later.
// A default handle names nothing; Generate makes one no other handle equals.
class CORE_API FDelegateHandle
{
public:
	FDelegateHandle() = default;
	static FDelegateHandle Generate();

	bool IsValid() const { return Id != 0; }
	void Reset() { Id = 0; }
	bool operator==(const FDelegateHandle& Other) const = default;

private:
	uint64 Id = 0;
};
