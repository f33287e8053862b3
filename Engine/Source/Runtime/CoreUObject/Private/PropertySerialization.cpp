// Tagged property serialisation. A value of a class or structure is saved as a
// list of tags, one per saved property (or element of a fixed array), each
// followed by the property's value; a tag named "None" ends the list. Reading
// goes by name, so that a property renamed or removed since is skipped with a
// warning and one whose type changed is an error, while every other property
// loads as saved. Each value is read from its own copy of its bytes: a malformed
// value cannot spill into the next.
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"
#include "Serialization/PropertyTag.h"
#include "UObject/UObjectGlobals.h"
#include "PropertyValueText.h"
#include "ScratchValue.h"

namespace
{
	// Run-time state, and values kept beside the saved ones (presence flags).
	constexpr EPropertyFlags NotSaved = CPF_Transient | CPF_SkipSerialization;

	// Written as a single byte ahead of every strong object reference, so the numbers are part of
	// the saved form: Null is 0, Path 1 and Inline 2. Reordering the entries would make existing
	// data read as the wrong kind; a new kind belongs at the end and needs a case in LoadObject.
	enum class EReference : uint8
	{
		Null,
		Path,
		// An instanced sub-object, saved with its owner: its class, name and properties.
		Inline,
	};

	FString TypeTag(const FProperty* Property);

	// The separator starts as the opening bracket and becomes a comma after the first part, so
	// "MapProperty" holding A and B gives "MapProperty(A,B)". With nothing held, the kind stands
	// alone without brackets.
	FString TypeTagOf(const char* Kind, std::initializer_list<FString> Held)
	{
		FString Tag(Kind);
		const char* Separator = "(";
		for (const FString& Part : Held)
		{
			Tag += Separator;
			Tag += Part;
			Separator = ",";
		}
		return Held.size() ? Tag + ")" : Tag;
	}

	// Describes a type as text by recursing into what it holds: an array of a structure Foo gives
	// "ArrayProperty(StructProperty(Foo))". LoadTagged compares this text exactly, so changing it
	// for any kind makes values saved earlier fail to load. An enumeration's tag leaves out its
	// width, so the underlying integer may change size; an object property's tag leaves out its
	// class, which LoadObjectPath checks instead.
	FString TypeTag(const FProperty* Property)
	{
		// Both forms of enumeration save the entry's name, so either reads the other's.
		if (const FEnumProperty* Enum = CastField<FEnumProperty>(Property)) return TypeTagOf("EnumProperty", {Enum->GetEnum()->GetName()});
		if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
		{
			if (const UEnum* Enum = Numeric->GetIntPropertyEnum()) return TypeTagOf("EnumProperty", {Enum->GetName()});
		}
		if (const FStructProperty* Struct = CastField<FStructProperty>(Property)) return TypeTagOf("StructProperty", {Struct->Struct->GetName()});
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property)) return TypeTagOf("ArrayProperty", {TypeTag(Array->Inner)});
		if (const FSetProperty* Set = CastField<FSetProperty>(Property)) return TypeTagOf("SetProperty", {TypeTag(Set->ElementProp)});
		if (const FMapProperty* Map = CastField<FMapProperty>(Property)) return TypeTagOf("MapProperty", {TypeTag(Map->KeyProp), TypeTag(Map->ValueProp)});
		if (const FOptionalProperty* Optional = CastField<FOptionalProperty>(Property))
		{
			return TypeTagOf("OptionalProperty", {TypeTag(Optional->GetValueProperty())});
		}
		return FString(Property->GetClass()->Name);
	}

	// Null for a plain number. SaveValue and LoadValue ask this before NumericOf, because a
	// numeric property that has an enumeration would otherwise be saved as raw bytes and not match
	// its "EnumProperty" tag.
	const UEnum* EnumOf(const FProperty* Property)
	{
		if (const FEnumProperty* Enum = CastField<FEnumProperty>(Property)) return Enum->GetEnum();
		const FNumericProperty* Numeric = CastField<FNumericProperty>(Property);
		return Numeric ? Numeric->GetIntPropertyEnum() : nullptr;
	}

	// The property that can read and write the integer behind either form of enumeration, or the
	// number itself; null for every other kind.
	const FNumericProperty* NumericOf(const FProperty* Property)
	{
		if (const FEnumProperty* Enum = CastField<FEnumProperty>(Property)) return Enum->GetUnderlyingProperty();
		return CastField<FNumericProperty>(Property);
	}

	// Whether two values save alike. A property's own comparison ignores the case
	// of strings, as the engine's strings do; a saved value must not.
	bool SavesAlike(const FProperty* Property, const void* A, const void* B)
	{
		if (CastField<FStrProperty>(Property)) return static_cast<const FString*>(A)->Equals(*static_cast<const FString*>(B));
		// Members are compared one by one rather than through the structure's own comparison, so
		// that strings nested inside it keep their case and a difference in an unsaved member
		// alone does not cause a save.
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
		// Recurses for the same reason as structures: an array holding "abc" differs from one
		// holding "ABC" and has to be saved.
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
			// Two unset optionals are alike whatever their storage holds, so the values are
			// compared only once both are known to be set.
			if (Optional->IsSet(A) != Optional->IsSet(B)) return false;
			return !Optional->IsSet(A) || SavesAlike(Optional->GetValueProperty(), A, B);
		}
		// Sets and maps compare as their elements do, by the containers' own equality.
		return Property->Identical(A, B);
	}

	// Saving

	void SaveTagged(FArchive& Ar, const UStruct* Struct, const void* Data, const UStruct* DefaultsStruct, const void* Defaults, UObject* Owner);

	// Instances of transient classes are never saved; references to them are saved as null.
	void SavePath(FArchive& Ar, const UObject* Object)
	{
		// An empty string stands for null, which LoadObjectPath turns back into a null reference
		// without reporting anything.
		FString Path = Object && !Object->GetClass()->HasAnyClassFlags(CLASS_Transient) ? Object->GetPathName() : FString();
		Ar << Path;
	}

	// Writes the kind byte, then nothing for null, a path for an object that lives elsewhere, or
	// class path, name and tag list for an instanced sub-object. Only an object whose outer is
	// Owner goes inline, so nested saving moves strictly down the chain of outers and cannot loop.
	// With no Owner, even an instanced reference is saved by path. A sub-object referenced twice
	// is written twice; loading finds it by name the second time and fills the same object again.
	void SaveObject(FArchive& Ar, const FObjectPropertyBase* Property, UObject* Object, UObject* Owner)
	{
		// Cleared before the kind is chosen, so that such a reference gets the Null kind with
		// nothing after it.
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

	// Both parts are written even when the delegate is unbound, because LoadDelegate reads both
	// without condition.
	void SaveDelegate(FArchive& Ar, const FScriptDelegate& Delegate)
	{
		SavePath(Ar, Delegate.GetUObject());
		FName Function = Delegate.GetFunctionName();
		Ar << Function;
	}

	// One value of Property; Default, when given, is what a structure saves its differences from.
	void SaveValue(FArchive& Ar, const FProperty* Property, const void* Value, const void* Default, UObject* Owner)
	{
		// The order of the tests matters. Enumerations come before plain numbers, and soft and
		// weak references come before FObjectPropertyBase, which is their base class and would
		// otherwise claim them. LoadValue tests in the same order and reads the same fields; a
		// change to one branch needs the matching change there.
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			// Read through the property because a boolean may be one bit of a byte shared with
			// others.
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
			// The bytes go out as they lie in memory, ElementSize of them. The cast is needed only
			// because Serialize takes a writable pointer for both directions.
			Ar.Serialize(const_cast<void*>(Value), Numeric->ElementSize);
		}
		else if (CastField<FNameProperty>(Property))
		{
			// Copied to a local because the archive's operator takes a reference it can also load
			// into, while the value here is const. The string branches below do the same.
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
			// Only the displayed string is kept; loading builds a plain text from it, without any
			// localisation key.
			FString Text = static_cast<const FText*>(Value)->ToString();
			Ar << Text;
		}
		else if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			// With a default, only the members that differ are written: {A=1,B=2} against
			// {A=1,B=3} saves B alone. Without one, as for elements of containers, every saved
			// member is written.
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
			// A weak reference does not own its object, so it is saved by path even when the
			// object is a sub-object of Owner. One whose object is gone is saved as null.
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
			// The count comes first and each element is saved in full with no default, since
			// nothing ties an element to one at the same index in the default array.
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
				// Key then value, pair by pair; LoadValue reads them back in this order.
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
			// Every binding is counted and written, including one whose object is gone. That one
			// gets an empty path and is dropped on loading, so the count agrees with what follows
			// it.
			const TArray<FScriptDelegate>& Bindings = static_cast<const FMulticastScriptDelegate*>(Value)->InvocationList;
			int32 Num = Bindings.Num();
			Ar << Num;
			for (const FScriptDelegate& Binding : Bindings) SaveDelegate(Ar, Binding);
		}
		else
		{
			// A new kind of property needs a branch here and in LoadValue; TypeTag already falls
			// back to the name of its property class.
			checkf(false, "Property %s of kind %s cannot be saved", *Property->GetName(), Property->GetClass()->Name);
		}
	}

	void SaveTagged(FArchive& Ar, const UStruct* Struct, const void* Data, const UStruct* DefaultsStruct, const void* Defaults, UObject* Owner)
	{
		for (const FProperty* Property = Struct->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (Property->HasAnyPropertyFlags(NotSaved)) continue;
			// Defaults may be an instance of a super class, as when a class default object is
			// saved. A property that the derived class added does not exist there, and its offset
			// could lie outside that object, so it gets no default and is saved whatever its
			// value.
			const bool bHasDefault = Defaults && DefaultsStruct->IsChildOf(Property->GetOwnerStruct());
			for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
			{
				const void* Value = Property->ContainerPtrToValuePtr(Data, Index);
				const void* Default = bHasDefault ? Property->ContainerPtrToValuePtr(Defaults, Index) : nullptr;
				// Each element of a fixed array is judged alone: if only element 2 of three
				// differs, a single tag with index 2 is written.
				if (Default && SavesAlike(Property, Value, Default)) continue;
				// The value goes to its own buffer first because the tag in front of it has to
				// state its size. That size is what lets a reader step over a value it cannot use.
				TArray<uint8> Payload;
				FMemoryWriter PayloadWriter(Payload);
				SaveValue(PayloadWriter, Property, Value, Default, Owner);
				FPropertyTag Tag{Property->GetName(), TypeTag(Property), Index, Payload.Num()};
				Ar << Tag;
				Ar.Serialize(Payload.GetData(), Payload.Num());
			}
		}
		// Written even when no property differed, so a list is at least this tag. A nested
		// structure relies on it to know where its members stop.
		FPropertyTag End;
		End.Name = "None";
		Ar << End;
	}

	// Loading. A value that cannot be taken is reported and left as it was.

	void LoadTagged(FArchive& Ar, const UStruct* Struct, void* Data, UObject* Owner, const FString& Path);

	// The object a saved path names: null for an empty path, false when there is no such object of Class.
	bool LoadObjectPath(FArchive& Ar, const UClass* Class, const FString& Path, UObject*& OutObject)
	{
		// A false result leaves OutObject unfit for use: after a class mismatch it still holds the
		// rejected object. A failed read returns false without a message, and the enclosing
		// LoadTagged reports the malformed value.
		FString ObjectPath;
		Ar << ObjectPath;
		if (Ar.IsError()) return false;
		// This looks among the objects in memory and loads nothing, so whatever is referred to has
		// to exist before the value is read.
		OutObject = ObjectPath.IsEmpty() ? nullptr : StaticFindObject(nullptr, nullptr, ObjectPath.View());
		if (ObjectPath.IsEmpty()) return true;
		if (!OutObject)
		{
			Ar.AddError(FString::Printf("%s: refers to %s, which is not loaded; the reference was left as it was", *Path, *ObjectPath));
			return false;
		}
		// A null Class accepts an object of any class; delegates and interfaces pass null and make
		// their own checks afterwards.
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
		// Reads what SaveObject wrote for the Inline kind, in the same order: class path, name,
		// tag list.
		UObject* ClassObject = nullptr;
		FName Name;
		if (!LoadObjectPath(Ar, UClass::StaticClass(), Path, ClassObject)) return false;
		Ar << Name;
		UClass* Class = static_cast<UClass*>(ClassObject);
		// SaveObject goes inline only for an existing object with an owner, so a missing class,
		// name or owner means the bytes are not what was written. That is marked as a stream error
		// rather than reported as a refused reference.
		if (Ar.IsError() || !Class || Name.IsNone() || !Owner)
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
		// Searched without a class so that an object of another class under this name is found
		// too. It is then reported below, instead of a second object being constructed over its
		// name.
		OutObject = StaticFindObjectFast(nullptr, Owner, Name);
		if (OutObject && OutObject->GetClass() != Class)
		{
			Ar.AddError(FString::Printf("%s: %s already holds a %s named %s where a %s was saved; the reference was left as it was", *Path,
				*Owner->GetPathName(), *OutObject->GetClass()->GetName(), Name.GetChars(), *Class->GetName()));
			return false;
		}
		// A new sub-object takes over just these three flags from its owner, so one made inside an
		// archetype is marked as an archetype as well.
		if (!OutObject) OutObject = StaticConstructObject_Internal(Class, Owner, Name, Owner->GetFlags() & (RF_Public | RF_ArchetypeObject | RF_Transactional));
		if (!OutObject)
		{
			Ar.AddError(FString::Printf("%s: its sub-object %s of class %s could not be made", *Path, Name.GetChars(), *Class->GetName()));
			return false;
		}
		// The sub-object becomes the owner for its own instanced references, and its name joins
		// the path used in messages. The result is true even if the list breaks off, so the
		// reference is still set and the object keeps what was read.
		LoadTagged(Ar, Class, OutObject, OutObject, Path + "." + Name.ToString());
		return true;
	}

	bool LoadObject(FArchive& Ar, const FObjectPropertyBase* Property, UObject* Owner, const FString& Path, UObject*& OutObject)
	{
		// Starting from 0 makes a failed read fall into the Null case, which then returns false
		// because of the error.
		uint8 Kind = 0;
		Ar << Kind;
		switch (EReference(Kind))
		{
		case EReference::Null: OutObject = nullptr; return !Ar.IsError();
		case EReference::Path: return LoadObjectPath(Ar, Property->PropertyClass, Path, OutObject);
		case EReference::Inline: return LoadInlineObject(Ar, Property, Owner, Path, OutObject);
		}
		// Reached for a byte that is no known kind, such as 7; what follows it cannot be
		// interpreted.
		Ar.SetError();
		return false;
	}

	void LoadDelegate(FArchive& Ar, FScriptDelegate& Delegate, const FString& Path)
	{
		UObject* Object = nullptr;
		FName Function;
		const bool bFound = LoadObjectPath(Ar, nullptr, Path, Object);
		// Read even when the object was not found, so that the next binding of a multicast list
		// starts at the right byte.
		Ar << Function;
		if (!bFound || Ar.IsError()) return;
		if (Object && !Object->FindFunction(Function))
		{
			Ar.AddError(FString::Printf("%s: %s has no function %s; the binding was left as it was", *Path, *Object->GetPathName(), Function.GetChars()));
			return;
		}
		// An empty path was saved from an unbound delegate and clears the binding, unlike a failed
		// lookup, which returned above and left it alone.
		if (Object) Delegate.BindUFunction(Object, Function);
		else Delegate.Unbind();
	}

	// A count of elements that the bytes left can hold, each taking at least one.
	bool LoadCount(FArchive& Ar, int32& OutNum)
	{
		// Callers check the count before emptying their container. A corrupt count of 1000 with 12
		// bytes left is refused here, so nothing is allocated for it and the old contents stay.
		Ar << OutNum;
		if (OutNum < 0 || OutNum > Ar.RemainingSize()) Ar.SetError();
		return !Ar.IsError();
	}

	// The counterpart of SaveValue. Simple values are read into a local and stored only if the
	// read succeeded; containers are emptied once their count is accepted and then filled, so a
	// value cut short keeps the part that was read.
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
			// Eight bytes hold the widest number, a 64-bit integer or a double. Reading here first
			// keeps a short read from overwriting part of Value.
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
			// Owner is passed on unchanged: a structure is not an object, so instanced sub-objects
			// referenced from its members belong to the object around it.
			LoadTagged(Ar, Struct->Struct, Value, Owner, Path);
		}
		else if (CastField<FSoftObjectProperty>(Property))
		{
			FString ObjectPath;
			Ar << ObjectPath;
			// The path is stored without a lookup, so a target that is not loaded is no error.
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
			// LoadObject has checked the object against PropertyClass, which for a class property
			// is a class type; the cast below depends on that. What remains is whether the class
			// it names derives from MetaClass.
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
			// The two pointers must change together. The interface's address lies within this
			// particular object, so it is worked out again here rather than saved.
			Reference.ObjectPointer = Object;
			Reference.InterfacePointer = Object ? Object->GetInterfaceAddress(Interface->InterfaceClass) : nullptr;
		}
		else if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			int32 Num = 0;
			if (!LoadCount(Ar, Num)) return;
			FScriptArrayHelper Helper(Array, Value);
			Helper.EmptyValues();
			// All elements are made at once, so positions hold even when one is refused: that
			// element keeps its initial value. If five were saved and the bytes end within the
			// third, the array still has five.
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
				// Filled apart from the set because an element's place depends on its contents;
				// loading it in place would file it under its initial value.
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
				// Key and value are both read before the map is touched, as the key decides the
				// entry. If a key occurs twice, the later value replaces the earlier: A=1 followed
				// by A=2 leaves A=2.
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
			// The optional is marked set before its value is read, so a value that is then refused
			// leaves it set rather than unset.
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
				// A binding with no object, or one that LoadDelegate refused, is dropped: three
				// saved with one object missing gives two.
				if (Binding.GetUObject()) Bindings.Add(Binding);
			}
		}
		else
		{
			checkf(false, "Property %s of kind %s cannot be loaded", *Property->GetName(), Property->GetClass()->Name);
		}
	}

	// Reads tags until the end tag; the stream's error flag tells whether the list was whole.
	void LoadTagged(FArchive& Ar, const UStruct* Struct, void* Data, UObject* Owner, const FString& Path)
	{
		for (;;)
		{
			FPropertyTag Tag;
			Ar << Tag;
			if (Ar.IsError() || Tag.IsEnd()) return;
			// Checked before the buffer is allocated. With a size that cannot be right, the start
			// of the next tag is unknown, so the whole list ends here.
			if (Tag.Size < 0 || Tag.Size > Ar.RemainingSize())
			{
				Ar.SetError();
				return;
			}
			// The value is taken off the stream before anything about the property is decided.
			// Every later way out, whether a skip, a refusal or a malformed value, therefore
			// leaves Ar at the next tag.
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
			// Happens when a fixed array has shrunk: with four elements saved and three now, index
			// 3 is skipped. If it has grown, the new elements keep the values they had.
			if (Tag.ArrayIndex < 0 || Tag.ArrayIndex >= Property->ArrayDim)
			{
				Ar.AddWarning(FString::Printf("%s: element %d was saved, but the property has %d; its saved value was skipped", *PropertyPath,
					Tag.ArrayIndex, Property->ArrayDim));
				continue;
			}
			const FString Type = TypeTag(Property);
			// Has to come before LoadValue, which trusts the property's current type: the four
			// bytes of an integer would read as a float without any error.
			if (!Tag.Type.Equals(Type))
			{
				Ar.AddError(FString::Printf("%s: saved as %s, but the property is %s; its saved value was not loaded", *PropertyPath, *Tag.Type, *Type));
				continue;
			}
			const FString ElementPath = Property->ArrayDim > 1 ? FString::Printf("%s[%d]", *PropertyPath, Tag.ArrayIndex) : PropertyPath;
			FMemoryReader Reader(Payload);
			LoadValue(Reader, Property, Property->ContainerPtrToValuePtr(Data, Tag.ArrayIndex), Owner, ElementPath);
			// The messages from inside the value are passed on first, so the details precede the
			// summary below.
			Ar.AddMessagesFrom(Reader);
			// Bytes left over count as malformed as well as bytes missing. The error flag stays
			// with Reader and is not copied to Ar, so the following properties still load.
			if (Reader.IsError() || Reader.RemainingSize() != 0)
			{
				Ar.AddError(FString::Printf("%s: its saved value is malformed; what could be read of it was loaded", *ElementPath));
			}
		}
	}

	// For the outermost list only. A nested list that breaks off sets the error on its value's
	// reader, and the LoadTagged around it reports that under the property's own path.
	void LoadTaggedWhole(FArchive& Ar, const UStruct* Struct, void* Data, UObject* Owner, const FString& Path)
	{
		LoadTagged(Ar, Struct, Data, Owner, Path);
		if (Ar.IsError()) Ar.AddError(FString::Printf("%s: the saved data is cut short or malformed; what could be read of it was loaded", *Path));
	}

	// What an object's saved values are the differences from: for a class default
	// object, its super class's; for a default subobject, its outer's template's
	// subobject of the same name; for any other object, its class's defaults.
	const UObject* GetArchetype(const UObject* Object)
	{
		// Null only for the default object of a class without a super class, which is then saved
		// in full.
		UClass* Class = Object->GetClass();
		if (Object->HasAnyFlags(RF_ClassDefaultObject)) return Class->GetSuperClass() ? Class->GetSuperClass()->GetDefaultObject(true) : nullptr;
		if (Object->HasAnyFlags(RF_DefaultSubObject) && Object->GetOuter())
		{
			// Recurses outwards first. For a default subobject Mesh of an ordinary object, the
			// outer's archetype is its class's default object, and the Mesh inside that is the
			// template.
			if (const UObject* OuterArchetype = GetArchetype(Object->GetOuter()))
			{
				const UObject* Template = StaticFindObjectFast(Class, OuterArchetype, Object->GetFName());
				// The class must match exactly, since the search may return an instance of a
				// derived class. With no such template, the defaults of the object's own class are
				// used.
				if (Template && Template->GetClass() == Class) return Template;
			}
		}
		return Class->GetDefaultObject(true);
	}
}

// Serves both directions. The end tag is its name alone, so the operator must stop there: reading
// on would take bytes that belong to whatever follows the list.
FArchive& operator<<(FArchive& Ar, FPropertyTag& Tag)
{
	Ar << Tag.Name;
	if (Tag.IsEnd() || Ar.IsError()) return Ar;
	Ar << Tag.Type << Tag.ArrayIndex << Tag.Size;
	return Ar;
}

// Lists the tags of the outermost level by stepping over each value; lists nested inside values
// are not entered. It stops at the end tag or at the first tag that cannot be right and returns
// those before it, so the result does not tell a whole list from a broken one.
TArray<FPropertyTag> ReadPropertyTags(const TArray<uint8>& Bytes)
{
	TArray<FPropertyTag> Tags;
	FMemoryReader Reader(Bytes);
	for (;;)
	{
		FPropertyTag Tag;
		Reader << Tag;
		if (Reader.IsError() || Tag.IsEnd() || Tag.Size < 0 || Tag.Size > Reader.RemainingSize()) return Tags;
		TArray<uint8> Skipped;
		Skipped.AddZeroed(Tag.Size);
		Reader.Serialize(Skipped.GetData(), Tag.Size);
		Tags.Add(Tag);
	}
}

// Loading ignores the defaults and touches only properties that have a tag. After a save of
// differences, Data must therefore already hold the same defaults, or the omitted properties keep
// other values. No owner is passed, so instanced references are saved by path.
void UStruct::SerializeTaggedProperties(FArchive& Ar, void* Data, const UStruct* DefaultsStruct, const void* Defaults) const
{
	if (Ar.IsLoading())
	{
		LoadTaggedWhole(Ar, this, Data, nullptr, GetName());
		return;
	}
	const bool bDelta = Defaults && !Ar.ArNoDelta;
	SaveTagged(Ar, this, Data, bDelta ? DefaultsStruct : nullptr, bDelta ? Defaults : nullptr, nullptr);
}

// The object is its own owner here, which is what lets its instanced sub-objects be saved inline.
// As differences are taken from the archetype, the object being loaded must have started from an
// equal one for omitted properties to come out right.
void UObject::Serialize(FArchive& Ar)
{
	UClass* Class = GetClass();
	if (Ar.IsLoading())
	{
		LoadTaggedWhole(Ar, Class, this, this, Class->GetName());
		return;
	}
	// ArNoDelta drops the archetype, so every saved property is written.
	const UObject* Archetype = Ar.ArNoDelta ? nullptr : GetArchetype(this);
	SaveTagged(Ar, Class, this, Archetype ? Archetype->GetClass() : nullptr, Archetype, this);
}
