// Loading tagged properties. Each member's value is read into a copy, which takes
// the member's place only once read whole: a malformed or refused value leaves
// the member as it was, and the error says so. Each is read from its own range of
// the bytes, so that a malformed value cannot spill into the next, and in place,
// so that nested values cost no copies. What the load changes beyond the values
// it reads (sub-objects saved inline, made and given values) waits until the
// list is known to be whole, and is undone with the value that brought it.
#include "Serialization/PropertyTag.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "PropertyValueText.h"
#include "UObject/ScratchValue.h"
#include "TaggedProperties.h"
#include "UObjectRegistry.h"
#include "UObject/ValueNesting.h"
#include <memory>

using namespace UE::TaggedProperties;
using UE::PropertyText::Printable;
using UE::ValueNesting::FValuePath;
using UE::ValueNesting::MaxDepth;

namespace UE::TaggedProperties
{
	// Reads a range of bytes held elsewhere.
	class FRangeReader : public FArchive
	{
	public:
		FRangeReader(const uint8* InData, int64 InNum) : FArchive(true), Data(InData), Num(InNum) {}

		void Serialize(void* Out, int64 Count) override
		{
			if (Count <= 0) return;
			if (IsError() || Count > Num - Offset)
			{
				SetError();
				FMemory::Memzero(Out, SIZE_T(Count));
				return;
			}
			FMemory::Memcpy(Out, Data + Offset, SIZE_T(Count));
			Offset += Count;
		}
		int64 Tell() const override { return Offset; }
		int64 TotalSize() const override { return Num; }

		// Skips the next Count bytes, to be read in place by a reader of their own.
		const uint8* Skip(int64 Count)
		{
			const uint8* Start = Data + Offset;
			Offset += Count;
			return Start;
		}

	private:
		const uint8* Data;
		int64 Num;
		int64 Offset = 0;
	};
}

namespace
{
	// The next Count bytes (no more than are left) as a range: in place in a range
	// reader, copied once into Buffer from any other archive.
	const uint8* NextBytes(FRangeReader& Ar, int64 Count, TArray<uint8>&)
	{
		return Ar.Skip(Count);
	}
	const uint8* NextBytes(FArchive& Ar, int64 Count, TArray<uint8>& Buffer)
	{
		Buffer.AddZeroed(int32(Count));
		Ar.Serialize(Buffer.GetData(), Count);
		return Buffer.GetData();
	}
}

namespace UE::TaggedProperties
{
	// A member's value read whole, to be set once the object's list is whole.
	struct FPendingValue
	{
		void* Container;
		const FProperty* Property;
		int32 Index;
		std::unique_ptr<FScratchValue> Value;
	};

	// One load: where its messages go, and what it will change beyond the values read.
	class FLoad
	{
	public:
		explicit FLoad(FArchive& InMessages) : Messages(InMessages) {}

		template <typename ArchiveType>
		bool LoadList(ArchiveType& Ar, const UStruct* Struct, void* Data, UObject* Owner, const FValuePath& Path, int32 Level,
			bool bEveryMember, bool bDataIsCopy);

		// Sets the values read whole, once the load is known to be.
		void Apply()
		{
			for (FPendingValue& Value : Pending)
			{
				Value.Property->CopySingleValue(Value.Property->ContainerPtrToValuePtr(Value.Container, Value.Index), Value.Value->Get());
			}
			for (const FString& Claim : Claims) AddError(Claim);
			Made.Empty();
			Pending.Empty();
			Claims.Empty();
		}

		struct FMark
		{
			int32 Made;
			int32 Pending;
			int32 Claims;
		};
		// Forgets what was read since Mark, destroying the sub-objects it made,
		// inners first: its own, wherever it made them (inside a class's default
		// object too, where callers may not destroy).
		void Undo(const FMark& Mark)
		{
			for (int32 Index = Made.Num() - 1; Index >= Mark.Made; --Index) FUObjectRegistry::Get().Destroy(Made[Index]);
			Made.RemoveAt(Mark.Made, Made.Num() - Mark.Made);
			Pending.RemoveAt(Mark.Pending, Pending.Num() - Mark.Pending);
			Claims.RemoveAt(Mark.Claims, Claims.Num() - Mark.Claims);
		}

		// For the kinds' LoadValue. The value at Path is not taken; the first reason
		// met is reported where a member is left as it was.
		bool Refuse(const FValuePath& Path, const FString& Reason)
		{
			if (RefusedPath.IsEmpty())
			{
				RefusedPath = Path.ToString();
				Refusal = Reason;
			}
			return false;
		}
		bool RefuseTooDeep(const FValuePath& Path)
		{
			return Refuse(Path, FString::Printf("sub-objects and structures nest deeper than %d levels", MaxDepth));
		}
		bool LoadObjectPath(FRangeReader& Ar, const UClass* Class, const FValuePath& Path, UObject*& OutObject);
		bool LoadObject(FRangeReader& Ar, const FObjectPropertyBase* Property, UObject* Owner, const FValuePath& Path, int32 Level,
			bool bEveryMember, UObject*& OutObject);
		bool LoadDelegate(FRangeReader& Ar, FScriptDelegate& Delegate, const FValuePath& Path);
		// A container's count, refused when the bytes left cannot hold that many elements.
		bool LoadCount(FRangeReader& Ar, const FProperty* Element, const FValuePath& Path, int32& OutNum);

	private:
		// A member a list held, and whether its value was taken.
		struct FReadMember
		{
			const FProperty* Property;
			int32 Index;
			bool bLoaded;
		};

		FMark Mark() const { return FMark{Made.Num(), Pending.Num(), Claims.Num()}; }
		template <typename ArchiveType>
		bool LoadMembers(ArchiveType& Ar, const UStruct* Struct, void* Data, UObject* Owner, const FValuePath& Path, int32 Level,
			bool bEveryMember, bool bDataIsCopy, int32 FirstRead);
		const FReadMember* FindRead(int32 FirstRead, const FProperty* Property, int32 Index) const;

		void ReportLeftAsItWas(const FValuePath& MemberPath, bool bMalformed);
		// Names and words in messages come from the data, and may hold control characters.
		void AddWarning(const FString& Message) { Messages.AddWarning(Printable(Message.View())); }
		void AddError(const FString& Message) { Messages.AddError(Printable(Message.View())); }

		bool LoadInlineObject(FRangeReader& Ar, const FObjectPropertyBase* Property, UObject* Owner, const FValuePath& Path, int32 Level,
			bool bEveryMember, UObject*& OutObject);

		FArchive& Messages;
		TArray<UObject*> Made;
		TArray<FPendingValue> Pending;
		// The members of the lists being read, each list's after its outer's.
		TArray<FReadMember> Read;
		// Errors that say what a member took: true, and told, only once the load keeps it.
		TArray<FString> Claims;
		FString RefusedPath;
		FString Refusal;
	};

	void FLoad::ReportLeftAsItWas(const FValuePath& MemberPath, bool bMalformed)
	{
		const FString Member = MemberPath.ToString();
		if (RefusedPath.IsEmpty())
			AddError(
				Member + (bMalformed ? ": its saved value is malformed" : ": its saved value was not loaded") + "; it was left as it was");
		else if (RefusedPath.Equals(Member)) AddError(Member + ": " + Refusal + "; it was left as it was");
		else AddError(RefusedPath + ": " + Refusal + "; " + Member + " was left as it was");
		RefusedPath.Empty();
		Refusal.Empty();
	}

	// The object a saved path names: null for an empty path, false when there is no such object of Class.
	bool FLoad::LoadObjectPath(FRangeReader& Ar, const UClass* Class, const FValuePath& Path, UObject*& OutObject)
	{
		FString ObjectPath;
		Ar << ObjectPath;
		if (Ar.IsError()) return false;
		OutObject = ObjectPath.IsEmpty() ? nullptr : StaticFindObject(nullptr, nullptr, ObjectPath.View());
		if (ObjectPath.IsEmpty()) return true;
		if (!OutObject) return Refuse(Path, FString::Printf("refers to %s, which is not loaded", *Printable(ObjectPath.View())));
		if (Class && !OutObject->IsA(Class))
			return Refuse(Path, FString::Printf("refers to %s, which is not a %s", *Printable(ObjectPath.View()), *Class->GetName()));
		return true;
	}

	// An instanced sub-object saved with its owner: the owner's sub-object of that
	// name takes the saved values, made when missing. Only an instanced property
	// holds one, of a class it allows that makes plain objects.
	bool FLoad::LoadInlineObject(FRangeReader& Ar, const FObjectPropertyBase* Property, UObject* Owner, const FValuePath& Path, int32 Level,
		bool bEveryMember, UObject*& OutObject)
	{
		UObject* ClassObject = nullptr;
		FName Name;
		if (!LoadObjectPath(Ar, UClass::StaticClass(), Path, ClassObject)) return false;
		Ar << Name;
		UClass* Class = static_cast<UClass*>(ClassObject);
		if (Ar.IsError()) return false;
		if (!Class) return Refuse(Path, "holds a sub-object saved inline without its class");
		if (!Property->HasAnyPropertyFlags(CPF_InstancedReference))
			return Refuse(Path, "holds a sub-object saved inline, but the property is not instanced");
		if (!Owner) return Refuse(Path, "holds a sub-object saved inline, but there is no object to hold it");
		if (!IsInlineName(Name))
			return Refuse(Path, FString::Printf("its sub-object's name '%s' is not an object name", *Printable(Name.View())));
		if (!Class->IsChildOf(Property->PropertyClass))
		{
			return Refuse(Path,
				FString::Printf("its sub-object %s is a %s, not a %s", *Printable(Name.View()), *Class->GetName(),
					*Property->PropertyClass->GetName()));
		}
		if (Class->IsChildOf(UField::StaticClass()) || Class->IsChildOf(UPackage::StaticClass()) ||
			Class->HasAnyClassFlags(CLASS_Abstract | CLASS_Interface))
		{
			return Refuse(Path,
				FString::Printf(
					"its sub-object %s would be a %s, which cannot be made inline", *Printable(Name.View()), *Class->GetName()));
		}
		if (Level >= MaxDepth) return RefuseTooDeep(Path);
		OutObject = StaticFindObjectFast(nullptr, Owner, Name);
		if (OutObject && OutObject->GetClass() != Class)
		{
			return Refuse(Path,
				FString::Printf("%s already holds a %s named %s where a %s was saved", *Owner->GetPathName(),
					*OutObject->GetClass()->GetName(), *Printable(Name.View()), *Class->GetName()));
		}
		if (!OutObject)
		{
			OutObject =
				StaticConstructObject_Internal(Class, Owner, Name, Owner->GetFlags() & (RF_Public | RF_ArchetypeObject | RF_Transactional));
			if (!OutObject)
				return Refuse(
					Path, FString::Printf("its sub-object %s of class %s could not be made", *Printable(Name.View()), *Class->GetName()));
			Made.Add(OutObject);
		}
		return LoadList(Ar, Class, OutObject, OutObject, Path, Level + 1, bEveryMember, false);
	}

	bool FLoad::LoadObject(FRangeReader& Ar, const FObjectPropertyBase* Property, UObject* Owner, const FValuePath& Path, int32 Level,
		bool bEveryMember, UObject*& OutObject)
	{
		uint8 Kind = 0;
		Ar << Kind;
		switch (EReference(Kind))
		{
		case EReference::Null: OutObject = nullptr; return !Ar.IsError();
		case EReference::Path: return LoadObjectPath(Ar, Property->PropertyClass, Path, OutObject);
		case EReference::Inline: return LoadInlineObject(Ar, Property, Owner, Path, Level, bEveryMember, OutObject);
		}
		Ar.SetError();
		return false;
	}

	bool FLoad::LoadDelegate(FRangeReader& Ar, FScriptDelegate& Delegate, const FValuePath& Path)
	{
		UObject* Object = nullptr;
		FName Function;
		const bool bFound = LoadObjectPath(Ar, nullptr, Path, Object);
		Ar << Function;
		if (!bFound || Ar.IsError()) return false;
		if (Object && !Object->FindFunction(Function))
			return Refuse(Path, FString::Printf("%s has no function %s", *Object->GetPathName(), *Printable(Function.View())));
		if (Object) Delegate.BindUFunction(Object, Function);
		else Delegate.Unbind();
		return true;
	}

	bool FLoad::LoadCount(FRangeReader& Ar, const FProperty* Element, const FValuePath& Path, int32& OutNum)
	{
		Ar << OutNum;
		if (Ar.IsError()) return false;
		if (OutNum < 0 || OutNum > Ar.RemainingSize() / Element->SmallestSavedSize())
		{
			return Refuse(
				Path, FString::Printf("counts %d elements, more than its %lld bytes left can hold", OutNum, (long long)Ar.RemainingSize()));
		}
		return true;
	}

	const FLoad::FReadMember* FLoad::FindRead(int32 FirstRead, const FProperty* Property, int32 Index) const
	{
		for (int32 At = FirstRead; At < Read.Num(); ++At)
		{
			if (Read[At].Property == Property && Read[At].Index == Index) return &Read[At];
		}
		return nullptr;
	}

	// Reads tags into Data until the end tag and tells whether the list was whole.
	// A member whose value does not load whole is left as it was; when bEveryMember
	// (an element of a container, which must be as saved), the list then fails.
	// Members are set in Data as they are read when it is itself a copy, else once
	// the whole load is known good. A member saved twice keeps what its first copy
	// gave it.
	template <typename ArchiveType>
	bool FLoad::LoadList(ArchiveType& Ar, const UStruct* Struct, void* Data, UObject* Owner, const FValuePath& Path, int32 Level,
		bool bEveryMember, bool bDataIsCopy)
	{
		const int32 FirstRead = Read.Num();
		const bool bWhole = LoadMembers(Ar, Struct, Data, Owner, Path, Level, bEveryMember, bDataIsCopy, FirstRead);
		Read.SetNum(FirstRead);
		return bWhole;
	}

	template <typename ArchiveType>
	bool FLoad::LoadMembers(ArchiveType& Ar, const UStruct* Struct, void* Data, UObject* Owner, const FValuePath& Path, int32 Level,
		bool bEveryMember, bool bDataIsCopy, int32 FirstRead)
	{
		for (;;)
		{
			FPropertyTag Tag;
			Ar << Tag;
			if (Ar.IsError()) return false;
			if (Tag.IsEnd()) return true;
			if (Tag.Size < 0 || Tag.Size > Ar.RemainingSize())
			{
				Ar.SetError();
				return false;
			}
			TArray<uint8> Buffer;
			FRangeReader Reader(NextBytes(Ar, Tag.Size, Buffer), Tag.Size);

			const FValuePath MemberPath(Path, Tag.Name.View());
			const FProperty* Property = Struct->FindPropertyByName(FName::Find(Tag.Name.View()));
			if (!Property)
			{
				AddWarning(MemberPath.ToString() + ": no such property any more; its saved value was skipped");
				continue;
			}
			if (Property->HasAnyPropertyFlags(NotSaved))
			{
				AddWarning(MemberPath.ToString() + ": the property is not saved any more; its saved value was skipped");
				continue;
			}
			if (Tag.ArrayIndex < 0 || Tag.ArrayIndex >= Property->ArrayDim)
			{
				AddWarning(FString::Printf("%s: element %d was saved, but the property has %d; its saved value was skipped",
					*MemberPath.ToString(), Tag.ArrayIndex, Property->ArrayDim));
				continue;
			}
			const FValuePath IndexedPath(MemberPath, Tag.ArrayIndex);
			const FValuePath& ElementPath = Property->ArrayDim > 1 ? IndexedPath : MemberPath;
			if (const FReadMember* Earlier = FindRead(FirstRead, Property, Tag.ArrayIndex))
			{
				if (bEveryMember) return Refuse(ElementPath, "is saved twice");
				if (Earlier->bLoaded)
					Claims.Add(ElementPath.ToString() + ": is saved twice; the first copy was loaded and the second skipped");
				else AddError(ElementPath.ToString() + ": is saved twice; the second copy was skipped too, and it was left as it was");
				continue;
			}
			const FString Type = Property->GetSavedType();
			bool bLoaded = false;
			const FMark Before = Mark();
			auto Value = std::make_unique<FScratchValue>(Property);
			void* Target = Property->ContainerPtrToValuePtr(Data, Tag.ArrayIndex);
			if (!Tag.Type.Equals(Type))
			{
				Refuse(ElementPath, FString::Printf("saved as %s, but the property is %s", *Printable(Tag.Type.View()), *Type));
			}
			else
			{
				// A structure's saved value holds its differences from the value it loads into.
				if (!Property->SavesWholeValue()) Property->CopySingleValue(Value->Get(), Target);
				bLoaded = Property->LoadValue(*this, Reader, Value->Get(), Owner, ElementPath, Level, bEveryMember) &&
					Reader.RemainingSize() == 0;
			}
			Read.Add(FReadMember{Property, Tag.ArrayIndex, bLoaded});
			if (!bLoaded)
			{
				Undo(Before);
				const bool bMalformed = Reader.IsError() || Reader.RemainingSize() != 0;
				if (bEveryMember) return bMalformed ? Refuse(ElementPath, "its saved value is malformed") : false;
				ReportLeftAsItWas(ElementPath, bMalformed);
			}
			else if (bDataIsCopy) { Property->CopySingleValue(Target, Value->Get()); }
			else { Pending.Add(FPendingValue{Data, Property, Tag.ArrayIndex, std::move(Value)}); }
		}
	}

	void LoadTagged(FArchive& Ar, const UStruct* Struct, void* Data, UObject* Owner, const FString& Path)
	{
		FLoad Load(Ar);
		if (Load.LoadList(Ar, Struct, Data, Owner, FValuePath(Path.View()), 0, false, false))
		{
			Load.Apply();
			return;
		}
		Load.Undo(FLoad::FMark{0, 0, 0});
		Ar.SetError();
		Ar.AddError(Path + ": the saved data is cut short or malformed; nothing of it was loaded");
	}
}

// Each kind's saved form read back. Elements are read whole or not at all: a
// container is never left with one invented in place of what was saved.

namespace
{
	bool LoadEnumEntry(
		FLoad& Load, FRangeReader& Ar, const UEnum* Enum, const FNumericProperty* Numeric, void* Value, const FValuePath& Path)
	{
		FString Entry;
		Ar << Entry;
		int64 Parsed = 0;
		if (Ar.IsError()) return false;
		if (!UE::PropertyText::ParseEnumValue(Enum, Entry.View(), Numeric->IsUnsigned(), Numeric->ElementSize, Parsed))
		{
			return Load.Refuse(Path, FString::Printf("'%s' is not an entry of %s", *Printable(Entry.View()), *Enum->GetName()));
		}
		Numeric->SetIntPropertyValue(Value, Parsed);
		return !Ar.IsError();
	}
}

bool FBoolProperty::LoadValue(FLoad&, FRangeReader& Ar, void* Value, UObject*, const FValuePath&, int32, bool) const
{
	bool Flag = false;
	Ar << Flag;
	if (Ar.IsError()) return false;
	SetPropertyValue(Value, Flag);
	return !Ar.IsError();
}

bool FNumericProperty::LoadValue(FLoad&, FRangeReader& Ar, void* Value, UObject*, const FValuePath&, int32, bool) const
{
	uint8 Bytes[sizeof(uint64)] = {};
	Ar.Serialize(Bytes, ElementSize);
	if (Ar.IsError()) return false;
	FMemory::Memcpy(Value, Bytes, SIZE_T(ElementSize));
	return !Ar.IsError();
}

bool FByteProperty::LoadValue(
	FLoad& Load, FRangeReader& Ar, void* Value, UObject* Owner, const FValuePath& Path, int32 Level, bool bEveryMember) const
{
	if (Enum) return LoadEnumEntry(Load, Ar, Enum, this, Value, Path);
	return FNumericProperty::LoadValue(Load, Ar, Value, Owner, Path, Level, bEveryMember);
}

bool FEnumProperty::LoadValue(FLoad& Load, FRangeReader& Ar, void* Value, UObject*, const FValuePath& Path, int32, bool) const
{
	return LoadEnumEntry(Load, Ar, Enum, UnderlyingProp, Value, Path);
}

bool FNameProperty::LoadValue(FLoad&, FRangeReader& Ar, void* Value, UObject*, const FValuePath&, int32, bool) const
{
	FName Name;
	Ar << Name;
	if (Ar.IsError()) return false;
	*static_cast<FName*>(Value) = Name;
	return !Ar.IsError();
}

bool FStrProperty::LoadValue(FLoad&, FRangeReader& Ar, void* Value, UObject*, const FValuePath&, int32, bool) const
{
	Ar << *static_cast<FString*>(Value);
	return !Ar.IsError();
}

bool FTextProperty::LoadValue(FLoad&, FRangeReader& Ar, void* Value, UObject*, const FValuePath&, int32, bool) const
{
	FString Text;
	Ar << Text;
	if (Ar.IsError()) return false;
	*static_cast<FText*>(Value) = FText::FromString(Text);
	return !Ar.IsError();
}

bool FStructProperty::LoadValue(
	FLoad& Load, FRangeReader& Ar, void* Value, UObject* Owner, const FValuePath& Path, int32 Level, bool bEveryMember) const
{
	if (Level >= MaxDepth) return Load.RefuseTooDeep(Path);
	return Load.LoadList(Ar, Struct, Value, Owner, Path, Level + 1, bEveryMember, true);
}

bool FObjectPropertyBase::LoadValue(
	FLoad& Load, FRangeReader& Ar, void* Value, UObject* Owner, const FValuePath& Path, int32 Level, bool bEveryMember) const
{
	UObject* Object = nullptr;
	if (!Load.LoadObject(Ar, this, Owner, Path, Level, bEveryMember, Object)) return false;
	SetObjectPropertyValue(Value, Object);
	return !Ar.IsError();
}

bool FClassProperty::LoadValue(
	FLoad& Load, FRangeReader& Ar, void* Value, UObject* Owner, const FValuePath& Path, int32 Level, bool bEveryMember) const
{
	UObject* Object = nullptr;
	if (!Load.LoadObject(Ar, this, Owner, Path, Level, bEveryMember, Object)) return false;
	if (Object && !static_cast<UClass*>(Object)->IsChildOf(MetaClass))
	{
		return Load.Refuse(Path, FString::Printf("%s is not a subclass of %s", *Object->GetName(), *MetaClass->GetName()));
	}
	SetObjectPropertyValue(Value, Object);
	return !Ar.IsError();
}

bool FWeakObjectProperty::LoadValue(FLoad& Load, FRangeReader& Ar, void* Value, UObject*, const FValuePath& Path, int32, bool) const
{
	UObject* Object = nullptr;
	if (!Load.LoadObjectPath(Ar, PropertyClass, Path, Object)) return false;
	SetObjectPropertyValue(Value, Object);
	return !Ar.IsError();
}

bool FSoftObjectProperty::LoadValue(FLoad&, FRangeReader& Ar, void* Value, UObject*, const FValuePath&, int32, bool) const
{
	FString ObjectPath;
	Ar << ObjectPath;
	if (Ar.IsError()) return false;
	*static_cast<FSoftObjectPtr*>(Value) = FSoftObjectPtr(FSoftObjectPath(ObjectPath));
	return !Ar.IsError();
}

bool FInterfaceProperty::LoadValue(FLoad& Load, FRangeReader& Ar, void* Value, UObject*, const FValuePath& Path, int32, bool) const
{
	UObject* Object = nullptr;
	if (!Load.LoadObjectPath(Ar, nullptr, Path, Object)) return false;
	if (Object && !Object->GetClass()->ImplementsInterface(InterfaceClass))
	{
		return Load.Refuse(Path, FString::Printf("%s does not implement %s", *Object->GetPathName(), *InterfaceClass->GetName()));
	}
	FScriptInterface& Reference = *static_cast<FScriptInterface*>(Value);
	Reference.ObjectPointer = Object;
	Reference.InterfacePointer = Object ? Object->GetInterfaceAddress(InterfaceClass) : nullptr;
	return !Ar.IsError();
}

bool FArrayProperty::LoadValue(FLoad& Load, FRangeReader& Ar, void* Value, UObject* Owner, const FValuePath& Path, int32 Level, bool) const
{
	int32 Num = 0;
	if (!Load.LoadCount(Ar, Inner, Path, Num)) return false;
	FScriptArrayHelper Helper(this, Value);
	Helper.EmptyValues();
	// Element by element: room grows with what was read, not with what the count claims.
	for (int32 Index = 0; Index < Num; ++Index)
	{
		if (!Inner->LoadValue(Load, Ar, Helper.GetRawPtr(Helper.AddValue()), Owner, FValuePath(Path, Index), Level, true)) return false;
	}
	return !Ar.IsError();
}

bool FSetProperty::LoadValue(FLoad& Load, FRangeReader& Ar, void* Value, UObject* Owner, const FValuePath& Path, int32 Level, bool) const
{
	int32 Num = 0;
	if (!Load.LoadCount(Ar, ElementProp, Path, Num)) return false;
	FScriptSetHelper Helper(this, Value);
	Helper.EmptyElements();
	for (int32 Index = 0; Index < Num; ++Index)
	{
		const FValuePath ElementPath(Path, Index);
		FScratchValue Element(ElementProp);
		if (!ElementProp->LoadValue(Load, Ar, Element.Get(), Owner, ElementPath, Level, true)) return false;
		if (Helper.FindElementIndex(Element.Get()) >= 0) return Load.Refuse(ElementPath, "is saved twice");
		Helper.AddElement(Element.Get());
	}
	return !Ar.IsError();
}

bool FMapProperty::LoadValue(FLoad& Load, FRangeReader& Ar, void* Value, UObject* Owner, const FValuePath& Path, int32 Level, bool) const
{
	int32 Num = 0;
	if (!Load.LoadCount(Ar, KeyProp, Path, Num)) return false;
	FScriptMapHelper Helper(this, Value);
	Helper.EmptyValues();
	for (int32 Index = 0; Index < Num; ++Index)
	{
		const FValuePath PairPath(Path, Index);
		FScratchValue Key(KeyProp), PairValue(ValueProp);
		if (!KeyProp->LoadValue(Load, Ar, Key.Get(), Owner, PairPath, Level, true)) return false;
		if (Helper.FindMapIndexWithKey(Key.Get()) >= 0) return Load.Refuse(PairPath, "its key is saved twice");
		if (!ValueProp->LoadValue(Load, Ar, PairValue.Get(), Owner, PairPath, Level, true)) return false;
		ValueProp->CopySingleValue(Helper.FindOrAdd(Key.Get()), PairValue.Get());
	}
	return !Ar.IsError();
}

bool FOptionalProperty::LoadValue(
	FLoad& Load, FRangeReader& Ar, void* Value, UObject* Owner, const FValuePath& Path, int32 Level, bool bEveryMember) const
{
	bool bIsSet = false;
	Ar << bIsSet;
	if (Ar.IsError()) return false;
	if (!bIsSet)
	{
		MarkUnset(Value);
		return true;
	}
	return ValueProperty->LoadValue(Load, Ar, MarkSetAndGetInitializedValuePointerToReplace(Value), Owner, Path, Level, bEveryMember);
}

bool FDelegateProperty::LoadValue(FLoad& Load, FRangeReader& Ar, void* Value, UObject*, const FValuePath& Path, int32, bool) const
{
	return Load.LoadDelegate(Ar, *static_cast<FScriptDelegate*>(Value), Path);
}

bool FMulticastDelegateProperty::LoadValue(FLoad& Load, FRangeReader& Ar, void* Value, UObject*, const FValuePath& Path, int32, bool) const
{
	int32 Num = 0;
	if (!Load.LoadCount(Ar, this, Path, Num)) return false;
	TArray<FScriptDelegate>& Bindings = static_cast<FMulticastScriptDelegate*>(Value)->InvocationList;
	Bindings.Empty();
	// A binding saved without its object (gone, or of a transient class) binds nothing.
	for (int32 Index = 0; Index < Num; ++Index)
	{
		const FValuePath BindingPath(Path, Index);
		FScriptDelegate Binding;
		if (!Load.LoadDelegate(Ar, Binding, BindingPath)) return false;
		if (!Binding.GetUObject()) continue;
		if (Bindings.Contains(Binding)) return Load.Refuse(BindingPath, BoundTwiceReason(Binding));
		Bindings.Add(Binding);
	}
	return !Ar.IsError();
}
