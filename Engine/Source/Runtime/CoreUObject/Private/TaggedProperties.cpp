// Tagged property serialisation: the saved form of objects and structures.
// Reading goes by name, so that a property renamed or removed since is skipped
// with a warning and one whose type changed is an error, while every other
// property loads as saved.
#include "Serialization/MemoryReader.h"
#include "Serialization/PropertyTag.h"
#include "UObject/Package.h"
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

	// What an object's saved values are the differences from: what a new object of
	// its class holds, since a load starts from that. A default subobject is found
	// inside a new object of its outermost owner's class, which its constructors and
	// the class defaults give their values. Null when no such object can be made.
	class FSaveBaseline
	{
	public:
		explicit FSaveBaseline(const UObject* Object)
		{
			TArray<FName> Names;
			const UObject* Top = Object;
			for (; Top->HasAnyFlags(RF_DefaultSubObject) && Top->GetOuter(); Top = Top->GetOuter()) Names.Add(Top->GetFName());
			// A class default object stays a template: its subobjects keep what its constructors give them.
			Fresh = StaticConstructObject_Internal(
				Top->GetClass(), GetTransientPackage(), NAME_None, Top->GetFlags() & (RF_ClassDefaultObject | RF_ArchetypeObject));
			Baseline = Fresh;
			for (int32 Index = Names.Num() - 1; Index >= 0 && Baseline; --Index)
				Baseline = StaticFindObjectFast(nullptr, Baseline, Names[Index]);
			if (Baseline && Baseline->GetClass() != Object->GetClass()) Baseline = nullptr;
		}
		~FSaveBaseline()
		{
			if (Fresh) Fresh->ConditionalBeginDestroy();
		}
		FSaveBaseline(const FSaveBaseline&) = delete;
		FSaveBaseline& operator=(const FSaveBaseline&) = delete;

		const UObject* Get() const { return Baseline; }

	private:
		UObject* Fresh = nullptr;
		const UObject* Baseline = nullptr;
	};
}

namespace UE::TaggedProperties
{
	bool IsInlineName(FName Name)
	{
		if (Name.IsNone()) return false;
		for (const char Character : Name.View())
		{
			if (Character == '.' || Character == ':' || Character == '/' || Character == '\\' ||
				static_cast<unsigned char>(Character) < 0x20 || Character == 0x7f)
			{
				return false;
			}
		}
		return true;
	}

	FString BoundTwiceReason(const FScriptDelegate& Binding)
	{
		return FString::Printf("%s.%s is bound twice", *Binding.GetUObject()->GetPathName(), Binding.GetFunctionName().GetChars());
	}
}

// What each kind's saved tag records of its type.

FString FProperty::GetSavedType() const
{
	return FString(GetClass()->Name);
}

// Both forms of enumeration save the entry's name, so either reads the other's.
FString FByteProperty::GetSavedType() const
{
	return Enum ? TypeTagOf("EnumProperty", {Enum->GetName()}) : FProperty::GetSavedType();
}

FString FEnumProperty::GetSavedType() const
{
	return TypeTagOf("EnumProperty", {Enum->GetName()});
}

FString FStructProperty::GetSavedType() const
{
	return TypeTagOf("StructProperty", {Struct->GetName()});
}

FString FArrayProperty::GetSavedType() const
{
	return TypeTagOf("ArrayProperty", {Inner->GetSavedType()});
}

FString FSetProperty::GetSavedType() const
{
	return TypeTagOf("SetProperty", {ElementProp->GetSavedType()});
}

FString FMapProperty::GetSavedType() const
{
	return TypeTagOf("MapProperty", {KeyProp->GetSavedType(), ValueProp->GetSavedType()});
}

FString FOptionalProperty::GetSavedType() const
{
	return TypeTagOf("OptionalProperty", {ValueProperty->GetSavedType()});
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
		LoadTagged(Ar, this, Data, nullptr, GetName());
		return;
	}
	const bool bDelta = Defaults && !Ar.ArNoDelta;
	SaveTagged(Ar, this, Data, bDelta ? DefaultsStruct : nullptr, bDelta ? Defaults : nullptr, nullptr, GetName());
}

void UObject::Serialize(FArchive& Ar)
{
	UClass* Class = GetClass();
	if (Ar.IsLoading())
	{
		LoadTagged(Ar, Class, this, this, Class->GetName());
		return;
	}
	if (Ar.ArNoDelta)
	{
		SaveTagged(Ar, Class, this, nullptr, nullptr, this, Class->GetName());
		return;
	}
	const FSaveBaseline Baseline(this);
	SaveTagged(Ar, Class, this, Baseline.Get() ? Class : nullptr, Baseline.Get(), this, Class->GetName());
}
