// Saving tagged properties: each saved property's tag, then its value. Objects
// are saved by path, instanced sub-objects inline with their owner. A value that
// the loader would refuse is not saved: what saves must load.
#include "Serialization/MemoryWriter.h"
#include "Serialization/PropertyTag.h"
#include "PropertyValueText.h"
#include "TaggedProperties.h"
#include "UObject/ValueNesting.h"

using namespace UE::TaggedProperties;
using UE::ValueNesting::FValuePath;
using UE::ValueNesting::MaxDepth;

namespace
{
	// Compares two values of one structure member by member, stopping at the first difference.
	// FStructProperty::SavesAlike passes Level + 1, the level the structure's members would be
	// saved at, so comparing and saving hit the limit at the same structure.
	bool StructSavesAlike(const UStruct* Struct, const void* A, const void* B, int32 Level)
	{
		// Deeper than a load reads: saving it reports the error.
		if (Level > MaxDepth) return false;
		for (const FProperty* Member = Struct->PropertyLink; Member; Member = Member->PropertyLinkNext)
		{
			// The same filter as in SaveTagged: a difference in a member that is never written
			// must not cause the structure to be saved.
			if (Member->HasAnyPropertyFlags(NotSaved)) continue;
			for (int32 Index = 0; Index < Member->ArrayDim; ++Index)
			{
				if (!Member->SavesAlike(Member->ContainerPtrToValuePtr(A, Index), Member->ContainerPtrToValuePtr(B, Index), Level))
					return false;
			}
		}
		return true;
	}

	// Instances of transient classes are never saved; references to them are saved as null.
	void SavePath(FArchive& Out, const UObject* Object)
	{
		// No object gives an empty path, the same as for a transient one.
		FString Path = Object && !Object->GetClass()->HasAnyClassFlags(CLASS_Transient) ? Object->GetPathName() : FString();
		Out << Path;
	}

	void SaveDelegate(FArchive& Out, const FScriptDelegate& Delegate)
	{
		SavePath(Out, Delegate.GetUObject());
		FName Function = Delegate.GetFunctionName();
		Out << Function;
	}
}

namespace UE::TaggedProperties
{
	// One save: where its errors go. A value that cannot be saved takes with it the
	// member of the list (an object's or a structure's) that holds it, which is left
	// out; the error names both, and the save fails.
	class FSave
	{
	public:
		explicit FSave(FArchive& InAr) : Ar(InAr) {}

		// Out takes the bytes and is often a nested value's buffer; errors go to Ar at every
		// depth.
		void SaveTagged(FArchive& Out, const UStruct* Struct, const void* Data, const UStruct* DefaultsStruct, const void* Defaults,
			UObject* Owner, const FValuePath& Path, int32 Level);
		bool LeftAnythingOut() const { return bLeftOut; }

		// For the kinds' SaveValue: the value at Path cannot be saved.
		bool Refuse(const FValuePath& Path, const FString& Reason)
		{
			// One pair is enough: the false goes straight up through the containers to the nearest
			// SaveTagged loop, which reports it before it saves another value.
			RefusedPath = Path.ToString();
			Refusal = Reason;
			return false;
		}
		bool RefuseTooDeep(const FValuePath& Path)
		{
			return Refuse(Path, FString::Printf("sub-objects and structures nest deeper than %d levels", MaxDepth));
		}
		bool SaveObject(
			FArchive& Out, const FObjectPropertyBase* Property, UObject* Object, UObject* Owner, const FValuePath& Path, int32 Level);
		bool SaveElements(
			FArchive& Out, int32 Num, const FValuePath& Path, const TFunctionRef<bool(int32, const FValuePath&)>& SaveElement);

	private:
		void ReportLeftOut(const FValuePath& MemberPath);

		FArchive& Ar;
		FString RefusedPath;
		FString Refusal;
		bool bLeftOut = false;
	};

	// Path and member are the same when the value itself was refused, and the error names it once.
	// When the third element of an array was refused, the error names that element first and then
	// the whole array as not saved.
	void FSave::ReportLeftOut(const FValuePath& MemberPath)
	{
		const FString Member = MemberPath.ToString();
		if (RefusedPath.Equals(Member)) Ar.AddError(Member + ": " + Refusal + "; it was not saved");
		else Ar.AddError(RefusedPath + ": " + Refusal + "; " + Member + " was not saved");
		bLeftOut = true;
	}

	// Writes a kind byte, then nothing for null, a path, or for an inline sub-object its class's
	// path, its name and its own list of tagged properties.
	bool FSave::SaveObject(
		FArchive& Out, const FObjectPropertyBase* Property, UObject* Object, UObject* Owner, const FValuePath& Path, int32 Level)
	{
		if (Object && Object->GetClass()->HasAnyClassFlags(CLASS_Transient)) Object = nullptr;
		// Inline needs all of this: an instanced property, and an object whose direct outer is the
		// one being saved. A sub-object's reference back to its owner therefore goes by path and
		// does not start the owner's save again.
		const bool bInline = Object && Owner && Object->GetOuter() == Owner && Property->HasAnyPropertyFlags(CPF_InstancedReference);
		// Only inline objects open a further level, so a reference by path is fine at any depth.
		// At Level MaxDepth - 1 a sub-object is still accepted and its list is saved at MaxDepth.
		if (bInline && Level >= MaxDepth) return RefuseTooDeep(Path);
		if (bInline && !IsInlineName(Object->GetFName()))
		{
			return Refuse(Path, FString::Printf("its sub-object's name '%s' is not an object name", Object->GetFName().GetChars()));
		}
		uint8 Kind = uint8(!Object ? EReference::Null : bInline ? EReference::Inline : EReference::Path);
		Out << Kind;
		if (!Object) return true;
		if (!bInline)
		{
			SavePath(Out, Object);
			return true;
		}
		SavePath(Out, Object->GetClass());
		FName Name = Object->GetFName();
		Out << Name;
		// In full: the object that takes these values may not start from its class's defaults.
		SaveTagged(Out, Object->GetClass(), Object, nullptr, nullptr, Object, Path, Level + 1);
		// True even if the sub-object lost members: the inner SaveTagged has already reported
		// them, and the rest of the sub-object is kept.
		return true;
	}

	// Writes the count, then each element. The count is out before any element is tried, so one
	// refusal has to drop the whole container; the caller's SaveTagged discards the buffer.
	// Containers add no level of their own.
	bool FSave::SaveElements(
		FArchive& Out, int32 Num, const FValuePath& Path, const TFunctionRef<bool(int32, const FValuePath&)>& SaveElement)
	{
		Out << Num;
		for (int32 Index = 0; Index < Num; ++Index)
		{
			if (!SaveElement(Index, FValuePath(Path, Index))) return false;
		}
		return true;
	}

	// Writes a tag and value for each saved property that differs from its default, then an end
	// tag. Owner is the object that holds the data, also for structures inside it; it decides
	// which references are inline. Defaults may be null, and then everything is saved; if given,
	// DefaultsStruct must be too.
	void FSave::SaveTagged(FArchive& Out, const UStruct* Struct, const void* Data, const UStruct* DefaultsStruct, const void* Defaults,
		UObject* Owner, const FValuePath& Path, int32 Level)
	{
		for (const FProperty* Property = Struct->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (Property->HasAnyPropertyFlags(NotSaved)) continue;
			// The defaults can be of a parent type, whose memory has no room for the properties a
			// child adds. With a child's data and its parent's defaults, inherited properties are
			// compared and the child's own are always saved.
			const bool bHasDefault = Defaults && DefaultsStruct->IsChildOf(Property->GetOwnerStruct());
			const FValuePath MemberPath(Path, Property->GetFName().View());
			for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
			{
				const void* Value = Property->ContainerPtrToValuePtr(Data, Index);
				const void* Default = bHasDefault ? Property->ContainerPtrToValuePtr(Defaults, Index) : nullptr;
				// Each element of a fixed array is judged alone: if only element 1 of 3 differs,
				// one tag with index 1 is written.
				if (Default && Property->SavesAlike(Value, Default, Level)) continue;
				const FValuePath IndexedPath(MemberPath, Index);
				// The value goes to its own buffer first, because the tag before it carries its
				// size and because a refused value may already have written some bytes, which must
				// not reach Out.
				TArray<uint8> Payload;
				FMemoryWriter PayloadWriter(Payload);
				const FValuePath& ElementPath = Property->ArrayDim > 1 ? IndexedPath : MemberPath;
				// The default is passed on so that a structure can in turn leave out its unchanged
				// members.
				if (!Property->SaveValue(*this, PayloadWriter, Value, Default, Owner, ElementPath, Level))
				{
					ReportLeftOut(ElementPath);
					// The list goes on, so one save can report several members.
					continue;
				}
				FPropertyTag Tag{Property->GetName(), Property->GetSavedType(), Index, Payload.Num()};
				Out << Tag;
				Out.Serialize(Payload.GetData(), Payload.Num());
			}
		}
		// Written even when no property was, so an empty list is just this tag.
		FPropertyTag End;
		End.Name = "None";
		Out << End;
	}

	void SaveTagged(FArchive& Ar, const UStruct* Struct, const void* Data, const UStruct* DefaultsStruct, const void* Defaults,
		UObject* Owner, const FString& Path)
	{
		FSave Save(Ar);
		Save.SaveTagged(Ar, Struct, Data, DefaultsStruct, Defaults, Owner, FValuePath(Path.View()), 0);
		// Only now: an archive in error writes no more than the names of tags.
		if (Save.LeftAnythingOut()) Ar.SetError();
	}
}

// Each kind's saved form.

namespace
{
	// An enum value is saved as text, not as its number. The number is checked first, since one
	// without an entry has no text to save.
	bool SaveEnumEntry(FSave& Save, FArchive& Out, const UEnum* Enum, int64 Number, const FValuePath& Path)
	{
		if (!Enum->IsValidEnumValueOrBitfield(Number))
			return Save.Refuse(Path, FString::Printf("%lld is no entry of %s", (long long)Number, *Enum->GetName()));
		FString Entry = UE::PropertyText::EnumValueText(Enum, Number);
		Out << Entry;
		return true;
	}
}

bool FBoolProperty::SaveValue(FSave&, FArchive& Out, const void* Value, const void*, UObject*, const FValuePath&, int32) const
{
	// The flag may be a single bit in a shared byte, so it is read through the property and not by
	// address.
	bool Flag = GetPropertyValue(Value);
	Out << Flag;
	return true;
}

bool FNumericProperty::SaveValue(FSave&, FArchive& Out, const void* Value, const void*, UObject*, const FValuePath&, int32) const
{
	// The bytes go out as they lie in memory, 4 for an int32 and 8 for a double. The cast is only
	// for Serialize's signature; a saving archive reads from the pointer.
	Out.Serialize(const_cast<void*>(Value), ElementSize);
	return true;
}

bool FByteProperty::SaveValue(
	FSave& Save, FArchive& Out, const void* Value, const void* Default, UObject* Owner, const FValuePath& Path, int32 Level) const
{
	// With an enum the byte is saved as its entry's text, otherwise as one raw byte.
	if (Enum) return SaveEnumEntry(Save, Out, Enum, GetSignedIntPropertyValue(Value), Path);
	return FNumericProperty::SaveValue(Save, Out, Value, Default, Owner, Path, Level);
}

bool FEnumProperty::SaveValue(FSave& Save, FArchive& Out, const void* Value, const void*, UObject*, const FValuePath& Path, int32) const
{
	// The width of the stored number is that of the underlying property, so it must do the
	// reading.
	return SaveEnumEntry(Save, Out, Enum, UnderlyingProp->GetSignedIntPropertyValue(Value), Path);
}

bool FNameProperty::SaveValue(FSave&, FArchive& Out, const void* Value, const void*, UObject*, const FValuePath&, int32) const
{
	FName Name = *static_cast<const FName*>(Value);
	Out << Name;
	return true;
}

bool FStrProperty::SaveValue(FSave&, FArchive& Out, const void* Value, const void*, UObject*, const FValuePath&, int32) const
{
	FString Text = *static_cast<const FString*>(Value);
	Out << Text;
	return true;
}

bool FStrProperty::SavesAlike(const void* A, const void* B, int32) const
{
	// Equals minds case where FString's == does not, so a change from "Door" to "door" is saved.
	return static_cast<const FString*>(A)->Equals(*static_cast<const FString*>(B));
}

bool FTextProperty::SaveValue(FSave&, FArchive& Out, const void* Value, const void*, UObject*, const FValuePath&, int32) const
{
	// Only the string the text currently shows is saved.
	FString Text = static_cast<const FText*>(Value)->ToString();
	Out << Text;
	return true;
}

bool FStructProperty::SaveValue(
	FSave& Save, FArchive& Out, const void* Value, const void* Default, UObject* Owner, const FValuePath& Path, int32 Level) const
{
	if (Level >= MaxDepth) return Save.RefuseTooDeep(Path);
	// Value and default are of the same structure, so only members that differ are written.
	// Without a default, as inside a container, it is saved in full. Members left out are reported
	// by the inner list, and the structure itself still counts as saved.
	Save.SaveTagged(Out, Struct, Value, Default ? Struct : nullptr, Default, Owner, Path, Level + 1);
	return true;
}

bool FStructProperty::SavesAlike(const void* A, const void* B, int32 Level) const
{
	return StructSavesAlike(Struct, A, B, Level + 1);
}

bool FObjectPropertyBase::SaveValue(
	FSave& Save, FArchive& Out, const void* Value, const void*, UObject* Owner, const FValuePath& Path, int32 Level) const
{
	return Save.SaveObject(Out, this, GetObjectPropertyValue(Value), Owner, Path, Level);
}

bool FWeakObjectProperty::SaveValue(FSave&, FArchive& Out, const void* Value, const void*, UObject*, const FValuePath&, int32) const
{
	// No kind byte here, unlike SaveObject: a weak reference is never inline. One whose object is
	// gone reads as null and gives an empty path.
	SavePath(Out, GetObjectPropertyValue(Value));
	return true;
}

bool FSoftObjectProperty::SaveValue(FSave&, FArchive& Out, const void* Value, const void*, UObject*, const FValuePath&, int32) const
{
	// The path comes from the pointer itself, so a target that is not loaded keeps it.
	FString ObjectPath = static_cast<const FSoftObjectPtr*>(Value)->GetUniqueID().ToString();
	Out << ObjectPath;
	return true;
}

bool FInterfaceProperty::SaveValue(FSave&, FArchive& Out, const void* Value, const void*, UObject*, const FValuePath&, int32) const
{
	SavePath(Out, static_cast<const FScriptInterface*>(Value)->GetObject());
	return true;
}

bool FArrayProperty::SaveValue(
	FSave& Save, FArchive& Out, const void* Value, const void*, UObject* Owner, const FValuePath& Path, int32 Level) const
{
	FScriptArrayHelper Helper(this, Value);
	return Save.SaveElements(Out, Helper.Num(), Path, [&](int32 Index, const FValuePath& ElementPath) {
		// Elements get no default: a structure in an array is written in full, even if the default
		// array holds an equal one.
		return Inner->SaveValue(Save, Out, Helper.GetRawPtr(Index), nullptr, Owner, ElementPath, Level);
	});
}

bool FArrayProperty::SavesAlike(const void* A, const void* B, int32 Level) const
{
	FScriptArrayHelper HelperA(this, A), HelperB(this, B);
	if (HelperA.Num() != HelperB.Num()) return false;
	for (int32 Index = 0; Index < HelperA.Num(); ++Index)
	{
		// Position counts, and one difference means the whole array is saved again: {1, 2} against
		// {2, 1} is not alike.
		if (!Inner->SavesAlike(HelperA.GetRawPtr(Index), HelperB.GetRawPtr(Index), Level)) return false;
	}
	return true;
}

bool FSetProperty::SaveValue(
	FSave& Save, FArchive& Out, const void* Value, const void*, UObject* Owner, const FValuePath& Path, int32 Level) const
{
	FScriptSetHelper Helper(this, Value);
	return Save.SaveElements(Out, Helper.Num(), Path, [&](int32 Index, const FValuePath& ElementPath) {
		return ElementProp->SaveValue(Save, Out, Helper.GetElementPtr(Index), nullptr, Owner, ElementPath, Level);
	});
}

// An element of one matches at most one of the other, as each holds no two equal elements.
bool FSetProperty::SavesAlike(const void* A, const void* B, int32 Level) const
{
	FScriptSetHelper HelperA(this, A), HelperB(this, B);
	if (HelperA.Num() != HelperB.Num()) return false;
	for (int32 Index = 0; Index < HelperA.Num(); ++Index)
	{
		// The lookup uses the set's own equality, which can be looser than what is saved: strings
		// that differ only in case are found as equal. The second comparison catches that. Order
		// does not matter.
		const int32 Other = HelperB.FindElementIndex(HelperA.GetElementPtr(Index));
		if (Other < 0 || !ElementProp->SavesAlike(HelperA.GetElementPtr(Index), HelperB.GetElementPtr(Other), Level)) return false;
	}
	return true;
}

bool FMapProperty::SaveValue(
	FSave& Save, FArchive& Out, const void* Value, const void*, UObject* Owner, const FValuePath& Path, int32 Level) const
{
	FScriptMapHelper Helper(this, Value);
	// Key and value share the pair's path, so an error names the pair's index. A refused key stops
	// the pair before its value is tried.
	return Save.SaveElements(Out, Helper.Num(), Path, [&](int32 Index, const FValuePath& PairPath) {
		return KeyProp->SaveValue(Save, Out, Helper.GetKeyPtr(Index), nullptr, Owner, PairPath, Level) &&
			ValueProp->SaveValue(Save, Out, Helper.GetValuePtr(Index), nullptr, Owner, PairPath, Level);
	});
}

bool FMapProperty::SavesAlike(const void* A, const void* B, int32 Level) const
{
	FScriptMapHelper HelperA(this, A), HelperB(this, B);
	if (HelperA.Num() != HelperB.Num()) return false;
	for (int32 Index = 0; Index < HelperA.Num(); ++Index)
	{
		// As for sets, the key found may still save differently, so it is compared as well as the
		// value.
		const int32 Other = HelperB.FindMapIndexWithKey(HelperA.GetKeyPtr(Index));
		if (Other < 0 || !KeyProp->SavesAlike(HelperA.GetKeyPtr(Index), HelperB.GetKeyPtr(Other), Level) ||
			!ValueProp->SavesAlike(HelperA.GetValuePtr(Index), HelperB.GetValuePtr(Other), Level))
		{
			return false;
		}
	}
	return true;
}

bool FOptionalProperty::SaveValue(
	FSave& Save, FArchive& Out, const void* Value, const void*, UObject* Owner, const FValuePath& Path, int32 Level) const
{
	// An unset optional is just this flag; a set one is followed by its value in full.
	bool bIsSet = IsSet(Value);
	Out << bIsSet;
	// The value's storage comes first, so the optional's address is the value's.
	return !bIsSet || ValueProperty->SaveValue(Save, Out, Value, nullptr, Owner, Path, Level);
}

bool FOptionalProperty::SavesAlike(const void* A, const void* B, int32 Level) const
{
	if (IsSet(A) != IsSet(B)) return false;
	// Two unset optionals are alike, and their storage, which holds no value, is not read.
	return !IsSet(A) || ValueProperty->SavesAlike(A, B, Level);
}

bool FDelegateProperty::SaveValue(FSave&, FArchive& Out, const void* Value, const void*, UObject*, const FValuePath&, int32) const
{
	SaveDelegate(Out, *static_cast<const FScriptDelegate*>(Value));
	return true;
}

bool FMulticastDelegateProperty::SaveValue(
	FSave& Save, FArchive& Out, const void* Value, const void*, UObject*, const FValuePath& Path, int32) const
{
	const TArray<FScriptDelegate>& Bindings = static_cast<const FMulticastScriptDelegate*>(Value)->InvocationList;
	// Done before anything is written. Find gives the first equal binding, so for X, Y, X it
	// returns 0 at index 2, and that index is refused. Bindings without an object may repeat.
	for (int32 Index = 1; Index < Bindings.Num(); ++Index)
	{
		const FScriptDelegate& Binding = Bindings[Index];
		if (Binding.GetUObject() && Bindings.Find(Binding) < Index) return Save.Refuse(FValuePath(Path, Index), BoundTwiceReason(Binding));
	}
	int32 Num = Bindings.Num();
	Out << Num;
	for (const FScriptDelegate& Binding : Bindings) SaveDelegate(Out, Binding);
	return true;
}
