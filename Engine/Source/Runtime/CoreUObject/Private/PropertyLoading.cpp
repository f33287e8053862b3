// Loading tagged properties. Each value is read from its own copy of its bytes,
// so that a malformed value cannot spill into the next; a value that cannot be
// taken is reported, naming it, and left as it was.
#include "Serialization/MemoryReader.h"
#include "Serialization/PropertyTag.h"
#include "UObject/UObjectGlobals.h"
#include "PropertyValueText.h"
#include "ScratchValue.h"
#include "TaggedProperties.h"

using namespace UE::TaggedProperties;

namespace
{
	// Sub-objects saved inside sub-objects: deeper than this, the data is taken as malformed
	// rather than read level after level until the stack runs out.
	constexpr int32 MaxSubobjectDepth = 64;

	int32 OuterDepth(const UObject* Object)
	{
		int32 Depth = 0;
		for (; Object; Object = Object->GetOuter()) ++Depth;
		return Depth;
	}

	// The object a saved path names: null for an empty path, false when there is no such object of Class.
	bool LoadObjectPath(FArchive& Ar, const UClass* Class, const FString& Path, UObject*& OutObject)
	{
		FString ObjectPath;
		Ar << ObjectPath;
		if (Ar.IsError()) return false;
		OutObject = ObjectPath.IsEmpty() ? nullptr : StaticFindObject(nullptr, nullptr, ObjectPath.View());
		if (ObjectPath.IsEmpty()) return true;
		if (!OutObject)
		{
			Ar.AddError(FString::Printf("%s: refers to %s, which is not loaded; the reference was left as it was", *Path, *ObjectPath));
			return false;
		}
		if (Class && !OutObject->IsA(Class))
		{
			Ar.AddError(FString::Printf("%s: refers to %s, which is not a %s; the reference was left as it was", *Path, *ObjectPath, *Class->GetName()));
			return false;
		}
		return true;
	}

	// An instanced sub-object saved with its owner: the owner's sub-object of that name takes the saved values, made when missing.
	bool LoadInlineObject(FArchive& Ar, const FObjectPropertyBase* Property, UObject* Owner, const FString& Path, UObject*& OutObject)
	{
		UObject* ClassObject = nullptr;
		FName Name;
		if (!LoadObjectPath(Ar, UClass::StaticClass(), Path, ClassObject)) return false;
		Ar << Name;
		UClass* Class = static_cast<UClass*>(ClassObject);
		if (Ar.IsError() || !Class || Name.IsNone() || !Owner || OuterDepth(Owner) > MaxSubobjectDepth)
		{
			Ar.SetError();
			return false;
		}
		if (!Class->IsChildOf(Property->PropertyClass))
		{
			Ar.AddError(FString::Printf("%s: its sub-object %s is a %s, not a %s; the reference was left as it was", *Path, Name.GetChars(),
				*Class->GetName(), *Property->PropertyClass->GetName()));
			return false;
		}
		OutObject = StaticFindObjectFast(nullptr, Owner, Name);
		if (OutObject && OutObject->GetClass() != Class)
		{
			Ar.AddError(FString::Printf("%s: %s already holds a %s named %s where a %s was saved; the reference was left as it was", *Path,
				*Owner->GetPathName(), *OutObject->GetClass()->GetName(), Name.GetChars(), *Class->GetName()));
			return false;
		}
		if (!OutObject) OutObject = StaticConstructObject_Internal(Class, Owner, Name, Owner->GetFlags() & (RF_Public | RF_ArchetypeObject | RF_Transactional));
		if (!OutObject)
		{
			Ar.AddError(FString::Printf("%s: its sub-object %s of class %s could not be made", *Path, Name.GetChars(), *Class->GetName()));
			return false;
		}
		LoadTagged(Ar, Class, OutObject, OutObject, Path + "." + Name.ToString());
		return true;
	}

	bool LoadObject(FArchive& Ar, const FObjectPropertyBase* Property, UObject* Owner, const FString& Path, UObject*& OutObject)
	{
		uint8 Kind = 0;
		Ar << Kind;
		switch (EReference(Kind))
		{
		case EReference::Null: OutObject = nullptr; return !Ar.IsError();
		case EReference::Path: return LoadObjectPath(Ar, Property->PropertyClass, Path, OutObject);
		case EReference::Inline: return LoadInlineObject(Ar, Property, Owner, Path, OutObject);
		}
		Ar.SetError();
		return false;
	}

	void LoadDelegate(FArchive& Ar, FScriptDelegate& Delegate, const FString& Path)
	{
		UObject* Object = nullptr;
		FName Function;
		const bool bFound = LoadObjectPath(Ar, nullptr, Path, Object);
		Ar << Function;
		if (!bFound || Ar.IsError()) return;
		if (Object && !Object->FindFunction(Function))
		{
			Ar.AddError(FString::Printf("%s: %s has no function %s; the binding was left as it was", *Path, *Object->GetPathName(), Function.GetChars()));
			return;
		}
		if (Object) Delegate.BindUFunction(Object, Function);
		else Delegate.Unbind();
	}

	// A count of elements that the bytes left can hold, each taking at least one.
	bool LoadCount(FArchive& Ar, int32& OutNum)
	{
		Ar << OutNum;
		if (OutNum < 0 || OutNum > Ar.RemainingSize()) Ar.SetError();
		return !Ar.IsError();
	}

	void LoadValue(FArchive& Ar, const FProperty* Property, void* Value, UObject* Owner, const FString& Path)
	{
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			bool Flag = false;
			Ar << Flag;
			if (!Ar.IsError()) Bool->SetPropertyValue(Value, Flag);
		}
		else if (const UEnum* Enum = EnumOf(Property))
		{
			FString Entry;
			Ar << Entry;
			int64 Parsed = 0;
			if (Ar.IsError()) return;
			const FNumericProperty* Numeric = NumericOf(Property);
			if (UE::PropertyText::ParseEnumValue(Enum, Entry.View(), Numeric->IsUnsigned(), Numeric->ElementSize, Parsed)) Numeric->SetIntPropertyValue(Value, Parsed);
			else Ar.AddError(FString::Printf("%s: '%s' is not an entry of %s; the value was left as it was", *Path, *Entry, *Enum->GetName()));
		}
		else if (const FNumericProperty* Numeric = NumericOf(Property))
		{
			uint8 Bytes[sizeof(uint64)] = {};
			Ar.Serialize(Bytes, Numeric->ElementSize);
			if (!Ar.IsError()) FMemory::Memcpy(Value, Bytes, SIZE_T(Numeric->ElementSize));
		}
		else if (CastField<FNameProperty>(Property))
		{
			FName Name;
			Ar << Name;
			if (!Ar.IsError()) *static_cast<FName*>(Value) = Name;
		}
		else if (CastField<FStrProperty>(Property))
		{
			FString Text;
			Ar << Text;
			if (!Ar.IsError()) *static_cast<FString*>(Value) = Text;
		}
		else if (CastField<FTextProperty>(Property))
		{
			FString Text;
			Ar << Text;
			if (!Ar.IsError()) *static_cast<FText*>(Value) = FText::FromString(Text);
		}
		else if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			LoadTagged(Ar, Struct->Struct, Value, Owner, Path);
		}
		else if (CastField<FSoftObjectProperty>(Property))
		{
			FString ObjectPath;
			Ar << ObjectPath;
			if (!Ar.IsError()) *static_cast<FSoftObjectPtr*>(Value) = FSoftObjectPtr(FSoftObjectPath(ObjectPath));
		}
		else if (const FWeakObjectProperty* Weak = CastField<FWeakObjectProperty>(Property))
		{
			UObject* Object = nullptr;
			if (LoadObjectPath(Ar, Weak->PropertyClass, Path, Object)) Weak->SetObjectPropertyValue(Value, Object);
		}
		else if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property))
		{
			UObject* Object = nullptr;
			if (!LoadObject(Ar, ObjectProperty, Owner, Path, Object)) return;
			const FClassProperty* ClassProperty = CastField<FClassProperty>(Property);
			if (Object && ClassProperty && !static_cast<UClass*>(Object)->IsChildOf(ClassProperty->MetaClass))
			{
				Ar.AddError(FString::Printf("%s: %s is not a subclass of %s; the reference was left as it was", *Path, *Object->GetName(),
					*ClassProperty->MetaClass->GetName()));
				return;
			}
			ObjectProperty->SetObjectPropertyValue(Value, Object);
		}
		else if (const FInterfaceProperty* Interface = CastField<FInterfaceProperty>(Property))
		{
			UObject* Object = nullptr;
			if (!LoadObjectPath(Ar, nullptr, Path, Object)) return;
			if (Object && !Object->GetClass()->ImplementsInterface(Interface->InterfaceClass))
			{
				Ar.AddError(FString::Printf("%s: %s does not implement %s; the reference was left as it was", *Path, *Object->GetPathName(),
					*Interface->InterfaceClass->GetName()));
				return;
			}
			FScriptInterface& Reference = *static_cast<FScriptInterface*>(Value);
			Reference.ObjectPointer = Object;
			Reference.InterfacePointer = Object ? Object->GetInterfaceAddress(Interface->InterfaceClass) : nullptr;
		}
		else if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			int32 Num = 0;
			if (!LoadCount(Ar, Num)) return;
			FScriptArrayHelper Helper(Array, Value);
			Helper.EmptyValues();
			Helper.AddValues(Num);
			for (int32 Index = 0; Index < Num && !Ar.IsError(); ++Index)
			{
				LoadValue(Ar, Array->Inner, Helper.GetRawPtr(Index), Owner, FString::Printf("%s[%d]", *Path, Index));
			}
		}
		else if (const FSetProperty* Set = CastField<FSetProperty>(Property))
		{
			int32 Num = 0;
			if (!LoadCount(Ar, Num)) return;
			FScriptSetHelper Helper(Set, Value);
			Helper.EmptyElements();
			for (int32 Index = 0; Index < Num && !Ar.IsError(); ++Index)
			{
				FScratchValue Element(Set->ElementProp);
				LoadValue(Ar, Set->ElementProp, Element.Get(), Owner, FString::Printf("%s[%d]", *Path, Index));
				Helper.AddElement(Element.Get());
			}
		}
		else if (const FMapProperty* Map = CastField<FMapProperty>(Property))
		{
			int32 Num = 0;
			if (!LoadCount(Ar, Num)) return;
			FScriptMapHelper Helper(Map, Value);
			Helper.EmptyValues();
			for (int32 Index = 0; Index < Num && !Ar.IsError(); ++Index)
			{
				FScratchValue Key(Map->KeyProp), PairValue(Map->ValueProp);
				const FString PairPath = FString::Printf("%s[%d]", *Path, Index);
				LoadValue(Ar, Map->KeyProp, Key.Get(), Owner, PairPath);
				LoadValue(Ar, Map->ValueProp, PairValue.Get(), Owner, PairPath);
				Map->ValueProp->CopySingleValue(Helper.FindOrAdd(Key.Get()), PairValue.Get());
			}
		}
		else if (const FOptionalProperty* Optional = CastField<FOptionalProperty>(Property))
		{
			bool bIsSet = false;
			Ar << bIsSet;
			if (Ar.IsError()) return;
			if (bIsSet) LoadValue(Ar, Optional->GetValueProperty(), Optional->MarkSetAndGetInitializedValuePointerToReplace(Value), Owner, Path);
			else Optional->MarkUnset(Value);
		}
		else if (CastField<FDelegateProperty>(Property))
		{
			LoadDelegate(Ar, *static_cast<FScriptDelegate*>(Value), Path);
		}
		else if (CastField<FMulticastDelegateProperty>(Property))
		{
			int32 Num = 0;
			if (!LoadCount(Ar, Num)) return;
			TArray<FScriptDelegate>& Bindings = static_cast<FMulticastScriptDelegate*>(Value)->InvocationList;
			Bindings.Empty();
			for (int32 Index = 0; Index < Num && !Ar.IsError(); ++Index)
			{
				FScriptDelegate Binding;
				LoadDelegate(Ar, Binding, FString::Printf("%s[%d]", *Path, Index));
				if (Binding.GetUObject()) Bindings.Add(Binding);
			}
		}
		else
		{
			checkf(false, "Property %s of kind %s cannot be loaded", *Property->GetName(), Property->GetClass()->Name);
		}
	}
}

namespace UE::TaggedProperties
{
	// Reads tags until the end tag; the stream's error flag tells whether the list was whole.
	void LoadTagged(FArchive& Ar, const UStruct* Struct, void* Data, UObject* Owner, const FString& Path)
	{
		for (;;)
		{
			FPropertyTag Tag;
			Ar << Tag;
			if (Ar.IsError() || Tag.IsEnd()) return;
			if (Tag.Size < 0 || Tag.Size > Ar.RemainingSize())
			{
				Ar.SetError();
				return;
			}
			TArray<uint8> Payload;
			Payload.AddZeroed(Tag.Size);
			Ar.Serialize(Payload.GetData(), Tag.Size);

			const FString PropertyPath = Path + "." + Tag.Name;
			const FProperty* Property = Struct->FindPropertyByName(FName::Find(Tag.Name.View()));
			if (!Property)
			{
				Ar.AddWarning(FString::Printf("%s: no such property any more; its saved value was skipped", *PropertyPath));
				continue;
			}
			if (Property->HasAnyPropertyFlags(NotSaved))
			{
				Ar.AddWarning(FString::Printf("%s: the property is not saved any more; its saved value was skipped", *PropertyPath));
				continue;
			}
			if (Tag.ArrayIndex < 0 || Tag.ArrayIndex >= Property->ArrayDim)
			{
				Ar.AddWarning(FString::Printf("%s: element %d was saved, but the property has %d; its saved value was skipped", *PropertyPath,
					Tag.ArrayIndex, Property->ArrayDim));
				continue;
			}
			const FString Type = TypeTag(Property);
			if (!Tag.Type.Equals(Type))
			{
				Ar.AddError(FString::Printf("%s: saved as %s, but the property is %s; its saved value was not loaded", *PropertyPath, *Tag.Type, *Type));
				continue;
			}
			const FString ElementPath = Property->ArrayDim > 1 ? FString::Printf("%s[%d]", *PropertyPath, Tag.ArrayIndex) : PropertyPath;
			FMemoryReader Reader(Payload);
			LoadValue(Reader, Property, Property->ContainerPtrToValuePtr(Data, Tag.ArrayIndex), Owner, ElementPath);
			Ar.AddMessagesFrom(Reader);
			if (Reader.IsError() || Reader.RemainingSize() != 0)
			{
				Ar.AddError(FString::Printf("%s: its saved value is malformed; what could be read of it was loaded", *ElementPath));
			}
		}
	}
}
