// Tagged property serialisation: the saved form of objects and structures.
// Reading goes by name, so that a property renamed or removed since is skipped
// with a warning and one whose type changed is an error, while every other
// property loads as saved.
#include "Serialization/MemoryReader.h"
#include "Serialization/PropertyTag.h"
#include "UObject/UObjectGlobals.h"
#include "TaggedProperties.h"

using namespace UE::TaggedProperties;

namespace
{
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
		UClass* Class = Object->GetClass();
		if (Object->HasAnyFlags(RF_ClassDefaultObject)) return Class->GetSuperClass() ? Class->GetSuperClass()->GetDefaultObject(true) : nullptr;
		if (Object->HasAnyFlags(RF_DefaultSubObject) && Object->GetOuter())
		{
			if (const UObject* OuterArchetype = GetArchetype(Object->GetOuter()))
			{
				const UObject* Template = StaticFindObjectFast(Class, OuterArchetype, Object->GetFName());
				if (Template && Template->GetClass() == Class) return Template;
			}
		}
		return Class->GetDefaultObject(true);
	}
}

namespace UE::TaggedProperties
{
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

	const UEnum* EnumOf(const FProperty* Property)
	{
		if (const FEnumProperty* Enum = CastField<FEnumProperty>(Property)) return Enum->GetEnum();
		const FNumericProperty* Numeric = CastField<FNumericProperty>(Property);
		return Numeric ? Numeric->GetIntPropertyEnum() : nullptr;
	}

	const FNumericProperty* NumericOf(const FProperty* Property)
	{
		if (const FEnumProperty* Enum = CastField<FEnumProperty>(Property)) return Enum->GetUnderlyingProperty();
		return CastField<FNumericProperty>(Property);
	}
}

FArchive& operator<<(FArchive& Ar, FPropertyTag& Tag)
{
	Ar << Tag.Name;
	if (Tag.IsEnd() || Ar.IsError()) return Ar;
	Ar << Tag.Type << Tag.ArrayIndex << Tag.Size;
	return Ar;
}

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

void UObject::Serialize(FArchive& Ar)
{
	UClass* Class = GetClass();
	if (Ar.IsLoading())
	{
		LoadTaggedWhole(Ar, Class, this, this, Class->GetName());
		return;
	}
	const UObject* Archetype = Ar.ArNoDelta ? nullptr : GetArchetype(this);
	SaveTagged(Ar, Class, this, Archetype ? Archetype->GetClass() : nullptr, Archetype, this);
}

