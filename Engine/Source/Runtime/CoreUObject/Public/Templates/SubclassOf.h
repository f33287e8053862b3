#pragma once

#include "UObject/Class.h"

// What generated headers look for: a reflected TSubclassOf<> member needs this header.
#define TEMPLATES_SUBCLASSOF_H

// A class reference limited, in the editor, to T and its subclasses.
template <typename T>
class TSubclassOf
{
public:
	TSubclassOf() = default;
	TSubclassOf(UClass* InClass) : Class(InClass) {}
	UClass* Get() const { return Class; }
	UClass* operator*() const { return Class; }
	UClass* operator->() const { return Class; }
	operator UClass*() const { return Class; }
	bool operator==(const TSubclassOf& Other) const { return Class == Other.Class; }
	friend uint32 GetTypeHash(const TSubclassOf& Ref) { return GetTypeHash(static_cast<const void*>(Ref.Class)); }

private:
	UClass* Class = nullptr;
};
