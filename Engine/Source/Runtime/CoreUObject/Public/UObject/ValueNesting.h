#pragma once

// How deep values may nest, and where a value lies for the messages about it.
#include "UObject/UnrealType.h"

namespace UE::ValueNesting
{
	// Levels of structures (through the containers between them) and of sub-objects
	// saved inline with their owners, below the object or value being read or
	// written. Saving, loading, text import, duplication and every walk over nested
	// values stop there with an error that names the value, rather than recursing
	// until the stack runs out; one limit for all of them, so that what one side
	// writes the other reads.
	constexpr int32 MaxDepth = 64;

	// A value's path, "FixtureValues.Rows[2].Color", kept as links on the stack as a
	// walk goes down and spelled out only when a message needs it.
	class FValuePath
	{
	public:
		// The value a path starts from; with an index, one element of it ("Samples[1]").
		explicit FValuePath(std::string_view InRoot, int32 InIndex = -1) : Name(InRoot), Index(InIndex) {}
		FValuePath(const FValuePath& InParent, std::string_view Member) : Parent(&InParent), Name(Member) {}
		FValuePath(const FValuePath& InParent, int32 InIndex) : Parent(&InParent), Index(InIndex) {}
		// A member (".Fixed") or an element ("[2]"); without either, the parent's path
		// (the value of an optional).
		FValuePath(const FValuePath& InParent, std::string_view Member, int32 InIndex) : Parent(&InParent), Name(Member), Index(InIndex) {}
		FValuePath(const FValuePath&) = delete;
		FValuePath& operator=(const FValuePath&) = delete;

		FString ToString() const
		{
			FString Text = Parent ? Parent->ToString() : FString();
			if (Parent && !Name.empty()) Text += ".";
			Text += Name;
			return Index >= 0 ? Text + FString::Printf("[%d]", Index) : Text;
		}

	private:
		const FValuePath* Parent = nullptr;
		std::string_view Name;
		int32 Index = -1;
	};
}
