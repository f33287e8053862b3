#pragma once

// What saving and loading tagged properties share. An object or structure value
// is saved as a list of tags, one per saved property (or element of a fixed
// array), each followed by the property's value; a tag named "None" ends it.
#include "Serialization/Archive.h"
#include "UObject/UnrealType.h"

namespace UE::TaggedProperties
{
	// Run-time state, and values kept beside the saved ones (presence flags).
	constexpr EPropertyFlags NotSaved = CPF_Transient | CPF_SkipSerialization;

	// How an object reference is saved.
	enum class EReference : uint8
	{
		Null,
		Path,
		// An instanced sub-object, saved with its owner: its class, name and properties.
		Inline,
	};

	// Whether Name can name a sub-object saved inline: an object's own name, not a path.
	bool IsInlineName(FName Name);
	// Why a multicast delegate's binding that an earlier one equals is neither saved nor loaded.
	FString BoundTwiceReason(const FScriptDelegate& Binding);

	// Saves the properties of Data, a value of Struct, where they differ from
	// Defaults (a value of DefaultsStruct), or all of them when Defaults is null.
	// Instanced sub-objects of Owner (null for a loose structure) are saved inline.
	// A value that cannot be saved (nested too deep, an enumeration number that no
	// entry names) is left out with an error that names it from Path, the type's
	// name; the archive's error flag is then set.
	void SaveTagged(FArchive& Ar, const UStruct* Struct, const void* Data, const UStruct* DefaultsStruct, const void* Defaults,
		UObject* Owner, const FString& Path);
	// Reads tags into Data until the end tag. Each value is taken whole or left as
	// it was, with an error that names it from Path; a member saved twice keeps
	// what its first copy gave it, with an error that says which that was. A list
	// that is not whole (cut short, malformed) changes nothing at all, which the
	// archive's error flag tells.
	void LoadTagged(FArchive& Ar, const UStruct* Struct, void* Data, UObject* Owner, const FString& Path);
}
