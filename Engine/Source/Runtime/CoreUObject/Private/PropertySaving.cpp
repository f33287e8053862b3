// Saving tagged properties: each saved property's tag, then its value. Objects
// are saved by path, instanced sub-objects inline with their owner.
#include "Serialization/MemoryWriter.h"
#include "Serialization/PropertyTag.h"
#include "PropertyValueText.h"
#include "TaggedProperties.h"

using namespace UE::TaggedProperties;

namespace
{
	// Whether two values save alike. A property's own comparison ignores the case
	// of strings, as the engine's strings do; a saved value must not.
	bool SavesAlike(const FProperty* Property, const void* A, const void* B)
	{
		if (CastField<FStrProperty>(Property)) return static_cast<const FString*>(A)->Equals(*static_cast<const FString*>(B));
		if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			for (const FProperty* Member = Struct->Struct->PropertyLink; Member; Member = Member->PropertyLinkNext)
			{
				if (Member->HasAnyPropertyFlags(NotSaved)) continue;
				for (int32 Index = 0; Index < Member->ArrayDim; ++Index)
				{
					if (!SavesAlike(Member, Member->ContainerPtrToValuePtr(A, Index), Member->ContainerPtrToValuePtr(B, Index))) return false;
				}
			}
			return true;
		}
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			FScriptArrayHelper HelperA(Array, A), HelperB(Array, B);
			if (HelperA.Num() != HelperB.Num()) return false;
			for (int32 Index = 0; Index < HelperA.Num(); ++Index)
			{
				if (!SavesAlike(Array->Inner, HelperA.GetRawPtr(Index), HelperB.GetRawPtr(Index))) return false;
			}
			return true;
		}
		if (const FOptionalProperty* Optional = CastField<FOptionalProperty>(Property))
		{
			if (Optional->IsSet(A) != Optional->IsSet(B)) return false;
			return !Optional->IsSet(A) || SavesAlike(Optional->GetValueProperty(), A, B);
		}
		// Sets and maps compare as their elements do, by the containers' own equality.
		return Property->Identical(A, B);
	}

	// Instances of transient classes are never saved; references to them are saved as null.
	void SavePath(FArchive& Ar, const UObject* Object)
	{
		FString Path = Object && !Object->GetClass()->HasAnyClassFlags(CLASS_Transient) ? Object->GetPathName() : FString();
		Ar << Path;
	}

	void SaveObject(FArchive& Ar, const FObjectPropertyBase* Property, UObject* Object, UObject* Owner)
	{
		if (Object && Object->GetClass()->HasAnyClassFlags(CLASS_Transient)) Object = nullptr;
		const bool bInline = Object && Owner && Object->GetOuter() == Owner && Property->HasAnyPropertyFlags(CPF_InstancedReference);
		uint8 Kind = uint8(!Object ? EReference::Null : bInline ? EReference::Inline : EReference::Path);
		Ar << Kind;
		if (!Object) return;
		if (!bInline)
		{
			SavePath(Ar, Object);
			return;
		}
		SavePath(Ar, Object->GetClass());
		FName Name = Object->GetFName();
		Ar << Name;
		// In full: the object that takes these values may not start from its class's defaults.
		SaveTagged(Ar, Object->GetClass(), Object, nullptr, nullptr, Object);
	}

	void SaveDelegate(FArchive& Ar, const FScriptDelegate& Delegate)
	{
		SavePath(Ar, Delegate.GetUObject());
		FName Function = Delegate.GetFunctionName();
		Ar << Function;
	}

	// One value of Property; Default, when given, is what a structure saves its differences from.
	void SaveValue(FArchive& Ar, const FProperty* Property, const void* Value, const void* Default, UObject* Owner)
	{
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			bool Flag = Bool->GetPropertyValue(Value);
			Ar << Flag;
		}
		else if (const UEnum* Enum = EnumOf(Property))
		{
			FString Entry = UE::PropertyText::EnumValueText(Enum, NumericOf(Property)->GetSignedIntPropertyValue(Value));
			Ar << Entry;
		}
		else if (const FNumericProperty* Numeric = NumericOf(Property))
		{
			Ar.Serialize(const_cast<void*>(Value), Numeric->ElementSize);
		}
		else if (CastField<FNameProperty>(Property))
		{
			FName Name = *static_cast<const FName*>(Value);
			Ar << Name;
		}
		else if (CastField<FStrProperty>(Property))
		{
			FString Text = *static_cast<const FString*>(Value);
			Ar << Text;
		}
		else if (CastField<FTextProperty>(Property))
		{
			FString Text = static_cast<const FText*>(Value)->ToString();
			Ar << Text;
		}
		else if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			SaveTagged(Ar, Struct->Struct, Value, Default ? Struct->Struct : nullptr, Default, Owner);
		}
		// A soft reference keeps its path whether or not its object is loaded.
		else if (CastField<FSoftObjectProperty>(Property))
		{
			FString Path = static_cast<const FSoftObjectPtr*>(Value)->GetUniqueID().ToString();
			Ar << Path;
		}
		else if (const FWeakObjectProperty* Weak = CastField<FWeakObjectProperty>(Property))
		{
			SavePath(Ar, Weak->GetObjectPropertyValue(Value));
		}
		else if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property))
		{
			SaveObject(Ar, Object, Object->GetObjectPropertyValue(Value), Owner);
		}
		else if (CastField<FInterfaceProperty>(Property))
		{
			SavePath(Ar, static_cast<const FScriptInterface*>(Value)->GetObject());
		}
		else if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			FScriptArrayHelper Helper(Array, Value);
			int32 Num = Helper.Num();
			Ar << Num;
			for (int32 Index = 0; Index < Num; ++Index) SaveValue(Ar, Array->Inner, Helper.GetRawPtr(Index), nullptr, Owner);
		}
		else if (const FSetProperty* Set = CastField<FSetProperty>(Property))
		{
			FScriptSetHelper Helper(Set, Value);
			int32 Num = Helper.Num();
			Ar << Num;
			for (int32 Index = 0; Index < Num; ++Index) SaveValue(Ar, Set->ElementProp, Helper.GetElementPtr(Index), nullptr, Owner);
		}
		else if (const FMapProperty* Map = CastField<FMapProperty>(Property))
		{
			FScriptMapHelper Helper(Map, Value);
			int32 Num = Helper.Num();
			Ar << Num;
			for (int32 Index = 0; Index < Num; ++Index)
			{
				SaveValue(Ar, Map->KeyProp, Helper.GetKeyPtr(Index), nullptr, Owner);
				SaveValue(Ar, Map->ValueProp, Helper.GetValuePtr(Index), nullptr, Owner);
			}
		}
		else if (const FOptionalProperty* Optional = CastField<FOptionalProperty>(Property))
		{
			bool bIsSet = Optional->IsSet(Value);
			Ar << bIsSet;
			// The value's storage comes first, so the optional's address is the value's.
			if (bIsSet) SaveValue(Ar, Optional->GetValueProperty(), Value, nullptr, Owner);
		}
		else if (CastField<FDelegateProperty>(Property))
		{
			SaveDelegate(Ar, *static_cast<const FScriptDelegate*>(Value));
		}
		else if (CastField<FMulticastDelegateProperty>(Property))
		{
			const TArray<FScriptDelegate>& Bindings = static_cast<const FMulticastScriptDelegate*>(Value)->InvocationList;
			int32 Num = Bindings.Num();
			Ar << Num;
			for (const FScriptDelegate& Binding : Bindings) SaveDelegate(Ar, Binding);
		}
		else
		{
			checkf(false, "Property %s of kind %s cannot be saved", *Property->GetName(), Property->GetClass()->Name);
		}
	}
}

namespace UE::TaggedProperties
{
	void SaveTagged(FArchive& Ar, const UStruct* Struct, const void* Data, const UStruct* DefaultsStruct, const void* Defaults, UObject* Owner)
	{
		for (const FProperty* Property = Struct->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (Property->HasAnyPropertyFlags(NotSaved)) continue;
			const bool bHasDefault = Defaults && DefaultsStruct->IsChildOf(Property->GetOwnerStruct());
			for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
			{
				const void* Value = Property->ContainerPtrToValuePtr(Data, Index);
				const void* Default = bHasDefault ? Property->ContainerPtrToValuePtr(Defaults, Index) : nullptr;
				if (Default && SavesAlike(Property, Value, Default)) continue;
				TArray<uint8> Payload;
				FMemoryWriter PayloadWriter(Payload);
				SaveValue(PayloadWriter, Property, Value, Default, Owner);
				FPropertyTag Tag{Property->GetName(), TypeTag(Property), Index, Payload.Num()};
				Ar << Tag;
				Ar.Serialize(Payload.GetData(), Payload.Num());
			}
		}
		FPropertyTag End;
		End.Name = "None";
		Ar << End;
	}
}
