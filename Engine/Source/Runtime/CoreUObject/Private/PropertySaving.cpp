// Saving tagged properties: each saved property's tag, then its value. Objects
// are saved by path, instanced sub-objects inline with their owner. A value that
// the loader would refuse is not saved: what saves must load.
#include "Serialization/MemoryWriter.h"
#include "Serialization/PropertyTag.h"
#include "PropertyValueText.h"
#include "TaggedProperties.h"
#include "ValueNesting.h"

using namespace UE::TaggedProperties;
using UE::ValueNesting::FValuePath;
using UE::ValueNesting::MaxDepth;

namespace
{
	bool SavesAlike(const FProperty* Property, const void* A, const void* B, int32 Level);

	bool StructSavesAlike(const UStruct* Struct, const void* A, const void* B, int32 Level)
	{
		// Deeper than a load reads: saving it reports the error.
		if (Level > MaxDepth) return false;
		for (const FProperty* Member = Struct->PropertyLink; Member; Member = Member->PropertyLinkNext)
		{
			if (Member->HasAnyPropertyFlags(NotSaved)) continue;
			for (int32 Index = 0; Index < Member->ArrayDim; ++Index)
			{
				if (!SavesAlike(Member, Member->ContainerPtrToValuePtr(A, Index), Member->ContainerPtrToValuePtr(B, Index), Level)) return false;
			}
		}
		return true;
	}

	// Whether two values save alike. A property's own comparison ignores the case
	// of strings, as the engine's strings do, inside sets and maps as well; a saved
	// value must not, or an edit of case alone would never be saved.
	bool SavesAlike(const FProperty* Property, const void* A, const void* B, int32 Level)
	{
		if (CastField<FStrProperty>(Property)) return static_cast<const FString*>(A)->Equals(*static_cast<const FString*>(B));
		if (const FStructProperty* Struct = CastField<FStructProperty>(Property)) return StructSavesAlike(Struct->Struct, A, B, Level + 1);
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			FScriptArrayHelper HelperA(Array, A), HelperB(Array, B);
			if (HelperA.Num() != HelperB.Num()) return false;
			for (int32 Index = 0; Index < HelperA.Num(); ++Index)
			{
				if (!SavesAlike(Array->Inner, HelperA.GetRawPtr(Index), HelperB.GetRawPtr(Index), Level)) return false;
			}
			return true;
		}
		// An element of one matches at most one of the other, as each holds no two equal elements.
		if (const FSetProperty* Set = CastField<FSetProperty>(Property))
		{
			FScriptSetHelper HelperA(Set, A), HelperB(Set, B);
			if (HelperA.Num() != HelperB.Num()) return false;
			for (int32 Index = 0; Index < HelperA.Num(); ++Index)
			{
				const int32 Other = HelperB.FindElementIndex(HelperA.GetElementPtr(Index));
				if (Other < 0 || !SavesAlike(Set->ElementProp, HelperA.GetElementPtr(Index), HelperB.GetElementPtr(Other), Level)) return false;
			}
			return true;
		}
		if (const FMapProperty* Map = CastField<FMapProperty>(Property))
		{
			FScriptMapHelper HelperA(Map, A), HelperB(Map, B);
			if (HelperA.Num() != HelperB.Num()) return false;
			for (int32 Index = 0; Index < HelperA.Num(); ++Index)
			{
				const int32 Other = HelperB.FindMapIndexWithKey(HelperA.GetKeyPtr(Index));
				if (Other < 0 || !SavesAlike(Map->KeyProp, HelperA.GetKeyPtr(Index), HelperB.GetKeyPtr(Other), Level)
					|| !SavesAlike(Map->ValueProp, HelperA.GetValuePtr(Index), HelperB.GetValuePtr(Other), Level))
				{
					return false;
				}
			}
			return true;
		}
		if (const FOptionalProperty* Optional = CastField<FOptionalProperty>(Property))
		{
			if (Optional->IsSet(A) != Optional->IsSet(B)) return false;
			return !Optional->IsSet(A) || SavesAlike(Optional->GetValueProperty(), A, B, Level);
		}
		return Property->Identical(A, B);
	}

	// One save: where its errors go. A value that cannot be saved takes with it the
	// member of the list (an object's or a structure's) that holds it, which is left
	// out; the error names both, and the save fails.
	class FSave
	{
	public:
		explicit FSave(FArchive& InAr) : Ar(InAr) {}

		void SaveTagged(FArchive& Out, const UStruct* Struct, const void* Data, const UStruct* DefaultsStruct, const void* Defaults, UObject* Owner,
			const FValuePath& Path, int32 Level);
		bool LeftAnythingOut() const { return bLeftOut; }

	private:
		bool Refuse(const FValuePath& Path, const FString& Reason)
		{
			RefusedPath = Path.ToString();
			Refusal = Reason;
			return false;
		}
		void ReportLeftOut(const FValuePath& MemberPath);

		bool SaveValue(FArchive& Out, const FProperty* Property, const void* Value, const void* Default, UObject* Owner, const FValuePath& Path,
			int32 Level);
		bool SaveObject(FArchive& Out, const FObjectPropertyBase* Property, UObject* Object, UObject* Owner, const FValuePath& Path, int32 Level);
		bool SaveElements(FArchive& Out, int32 Num, const FValuePath& Path, const TFunctionRef<bool(int32, const FValuePath&)>& SaveElement);

		FArchive& Ar;
		FString RefusedPath;
		FString Refusal;
		bool bLeftOut = false;
	};

	void FSave::ReportLeftOut(const FValuePath& MemberPath)
	{
		const FString Member = MemberPath.ToString();
		if (RefusedPath.Equals(Member)) Ar.AddError(Member + ": " + Refusal + "; it was not saved");
		else Ar.AddError(RefusedPath + ": " + Refusal + "; " + Member + " was not saved");
		bLeftOut = true;
	}

	// Instances of transient classes are never saved; references to them are saved as null.
	void SavePath(FArchive& Out, const UObject* Object)
	{
		FString Path = Object && !Object->GetClass()->HasAnyClassFlags(CLASS_Transient) ? Object->GetPathName() : FString();
		Out << Path;
	}

	void SaveDelegate(FArchive& Out, const FScriptDelegate& Delegate)
	{
		SavePath(Out, Delegate.GetUObject());
		FName Function = Delegate.GetFunctionName();
		Out << Function;
	}

	bool FSave::SaveObject(FArchive& Out, const FObjectPropertyBase* Property, UObject* Object, UObject* Owner, const FValuePath& Path, int32 Level)
	{
		if (Object && Object->GetClass()->HasAnyClassFlags(CLASS_Transient)) Object = nullptr;
		const bool bInline = Object && Owner && Object->GetOuter() == Owner && Property->HasAnyPropertyFlags(CPF_InstancedReference);
		if (bInline && Level >= MaxDepth) return Refuse(Path, FString::Printf("sub-objects and structures nest deeper than %d levels", MaxDepth));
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
		return true;
	}

	bool FSave::SaveElements(FArchive& Out, int32 Num, const FValuePath& Path, const TFunctionRef<bool(int32, const FValuePath&)>& SaveElement)
	{
		Out << Num;
		for (int32 Index = 0; Index < Num; ++Index)
		{
			if (!SaveElement(Index, FValuePath(Path, Index))) return false;
		}
		return true;
	}

	// One value of Property; Default, when given, is what a structure saves its differences from.
	bool FSave::SaveValue(FArchive& Out, const FProperty* Property, const void* Value, const void* Default, UObject* Owner, const FValuePath& Path,
		int32 Level)
	{
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			bool Flag = Bool->GetPropertyValue(Value);
			Out << Flag;
		}
		else if (const UEnum* Enum = EnumOf(Property))
		{
			const int64 Number = NumericOf(Property)->GetSignedIntPropertyValue(Value);
			if (!Enum->IsValidEnumValueOrBitfield(Number)) return Refuse(Path, FString::Printf("%lld is no entry of %s", (long long)Number, *Enum->GetName()));
			FString Entry = UE::PropertyText::EnumValueText(Enum, Number);
			Out << Entry;
		}
		else if (const FNumericProperty* Numeric = NumericOf(Property))
		{
			Out.Serialize(const_cast<void*>(Value), Numeric->ElementSize);
		}
		else if (CastField<FNameProperty>(Property))
		{
			FName Name = *static_cast<const FName*>(Value);
			Out << Name;
		}
		else if (CastField<FStrProperty>(Property))
		{
			FString Text = *static_cast<const FString*>(Value);
			Out << Text;
		}
		else if (CastField<FTextProperty>(Property))
		{
			FString Text = static_cast<const FText*>(Value)->ToString();
			Out << Text;
		}
		else if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			if (Level >= MaxDepth) return Refuse(Path, FString::Printf("sub-objects and structures nest deeper than %d levels", MaxDepth));
			SaveTagged(Out, Struct->Struct, Value, Default ? Struct->Struct : nullptr, Default, Owner, Path, Level + 1);
		}
		// A soft reference keeps its path whether or not its object is loaded.
		else if (CastField<FSoftObjectProperty>(Property))
		{
			FString ObjectPath = static_cast<const FSoftObjectPtr*>(Value)->GetUniqueID().ToString();
			Out << ObjectPath;
		}
		else if (const FWeakObjectProperty* Weak = CastField<FWeakObjectProperty>(Property))
		{
			SavePath(Out, Weak->GetObjectPropertyValue(Value));
		}
		else if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property))
		{
			return SaveObject(Out, Object, Object->GetObjectPropertyValue(Value), Owner, Path, Level);
		}
		else if (CastField<FInterfaceProperty>(Property))
		{
			SavePath(Out, static_cast<const FScriptInterface*>(Value)->GetObject());
		}
		else if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			FScriptArrayHelper Helper(Array, Value);
			return SaveElements(Out, Helper.Num(), Path, [&](int32 Index, const FValuePath& ElementPath) {
				return SaveValue(Out, Array->Inner, Helper.GetRawPtr(Index), nullptr, Owner, ElementPath, Level);
			});
		}
		else if (const FSetProperty* Set = CastField<FSetProperty>(Property))
		{
			FScriptSetHelper Helper(Set, Value);
			return SaveElements(Out, Helper.Num(), Path, [&](int32 Index, const FValuePath& ElementPath) {
				return SaveValue(Out, Set->ElementProp, Helper.GetElementPtr(Index), nullptr, Owner, ElementPath, Level);
			});
		}
		else if (const FMapProperty* Map = CastField<FMapProperty>(Property))
		{
			FScriptMapHelper Helper(Map, Value);
			return SaveElements(Out, Helper.Num(), Path, [&](int32 Index, const FValuePath& PairPath) {
				return SaveValue(Out, Map->KeyProp, Helper.GetKeyPtr(Index), nullptr, Owner, PairPath, Level)
					&& SaveValue(Out, Map->ValueProp, Helper.GetValuePtr(Index), nullptr, Owner, PairPath, Level);
			});
		}
		else if (const FOptionalProperty* Optional = CastField<FOptionalProperty>(Property))
		{
			bool bIsSet = Optional->IsSet(Value);
			Out << bIsSet;
			// The value's storage comes first, so the optional's address is the value's.
			if (bIsSet) return SaveValue(Out, Optional->GetValueProperty(), Value, nullptr, Owner, Path, Level);
		}
		else if (CastField<FDelegateProperty>(Property))
		{
			SaveDelegate(Out, *static_cast<const FScriptDelegate*>(Value));
		}
		else if (CastField<FMulticastDelegateProperty>(Property))
		{
			const TArray<FScriptDelegate>& Bindings = static_cast<const FMulticastScriptDelegate*>(Value)->InvocationList;
			int32 Num = Bindings.Num();
			Out << Num;
			for (const FScriptDelegate& Binding : Bindings) SaveDelegate(Out, Binding);
		}
		else
		{
			checkf(false, "Property %s of kind %s cannot be saved", *Property->GetName(), Property->GetClass()->Name);
		}
		return true;
	}

	void FSave::SaveTagged(FArchive& Out, const UStruct* Struct, const void* Data, const UStruct* DefaultsStruct, const void* Defaults, UObject* Owner,
		const FValuePath& Path, int32 Level)
	{
		for (const FProperty* Property = Struct->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (Property->HasAnyPropertyFlags(NotSaved)) continue;
			const bool bHasDefault = Defaults && DefaultsStruct->IsChildOf(Property->GetOwnerStruct());
			const FValuePath MemberPath(Path, Property->GetFName().View());
			for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
			{
				const void* Value = Property->ContainerPtrToValuePtr(Data, Index);
				const void* Default = bHasDefault ? Property->ContainerPtrToValuePtr(Defaults, Index) : nullptr;
				if (Default && SavesAlike(Property, Value, Default, Level)) continue;
				const FValuePath IndexedPath(MemberPath, Index);
				TArray<uint8> Payload;
				FMemoryWriter PayloadWriter(Payload);
				const FValuePath& ElementPath = Property->ArrayDim > 1 ? IndexedPath : MemberPath;
				if (!SaveValue(PayloadWriter, Property, Value, Default, Owner, ElementPath, Level))
				{
					ReportLeftOut(ElementPath);
					continue;
				}
				FPropertyTag Tag{Property->GetName(), TypeTag(Property), Index, Payload.Num()};
				Out << Tag;
				Out.Serialize(Payload.GetData(), Payload.Num());
			}
		}
		FPropertyTag End;
		End.Name = "None";
		Out << End;
	}
}

namespace UE::TaggedProperties
{
	void SaveTagged(FArchive& Ar, const UStruct* Struct, const void* Data, const UStruct* DefaultsStruct, const void* Defaults, UObject* Owner,
		const FString& Path)
	{
		FSave Save(Ar);
		Save.SaveTagged(Ar, Struct, Data, DefaultsStruct, Defaults, Owner, FValuePath(Path.View()), 0);
		// Only now: an archive in error writes no more than the names of tags.
		if (Save.LeftAnythingOut()) Ar.SetError();
	}
}
