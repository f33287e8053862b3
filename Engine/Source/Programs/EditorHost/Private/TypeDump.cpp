/*
 * Looks up a reflected type by path and writes it as one JSON object. WriteTypeDump writes the
 * same top-level keys for each kind of type, and a cast that does not apply hands null to the
 * helper for that section. Property defaults are read from a class default object or from a
 * temporary structure value, through the exporters in ValueExport. The helpers share the caller's
 * writer, so each must leave it balanced and ready for the next key.
 */
#include "TypeDump.h"
#include "ClassDefaultsDump.h"
#include "ContainerElements.h"
#include "FieldNotifyDump.h"
#include "JsonWriter.h"
#include "ValueExport.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	UField* AsType(UObject* Object)
	{
		// A plain UFunction is an object with a path but no type here; only delegate signatures
		// pass. The four accepted kinds all derive from UField, which makes the static cast valid.
		if (Cast<UClass>(Object) || Cast<UScriptStruct>(Object) || Cast<UEnum>(Object) || Cast<UDelegateFunction>(Object))
		{
			return static_cast<UField*>(Object);
		}
		return nullptr;
	}

	// A default value of a structure for as long as the dump needs it.
	class FScopedStructDefault
	{
	public:
		explicit FScopedStructDefault(const UScriptStruct* InStruct)
			: Struct(InStruct), Data(FMemory::MallocZeroed(SIZE_T(InStruct->GetPropertiesSize()), uint32(InStruct->GetMinAlignment())))
		{
			// The memory has the structure's size and alignment and is zeroed first, so bytes that
			// initialization does not write read as zero.
			Struct->InitializeStruct(Data);
		}
		~FScopedStructDefault()
		{
			// The value's members may own memory of their own, so they are destroyed while the
			// storage still exists.
			Struct->DestroyStruct(Data);
			FMemory::Free(Data);
		}
		// A copy would destroy and free the same Data twice.
		FScopedStructDefault(const FScopedStructDefault&) = delete;
		FScopedStructDefault& operator=(const FScopedStructDefault&) = delete;

		const void* Get() const { return Data; }

	private:
		// Borrowed, and needed again by the destructor, so the structure must outlive this object.
		// Data is owned.
		const UScriptStruct* Struct;
		void* Data;
	};

	void WriteNames(FJsonWriter& Writer, const TArray<FString>& Names)
	{
		Writer.BeginArray();
		for (const FString& Name : Names) Writer.String(Name.View());
		Writer.EndArray();
	}

	void WriteEmptyArray(FJsonWriter& Writer)
	{
		Writer.BeginArray();
		Writer.EndArray();
	}

	void WriteMetaData(FJsonWriter& Writer, const FMetaDataView& MetaData)
	{
		Writer.BeginObject();
		for (int32 Index = 0; Index < MetaData.GetNum(); ++Index)
		{
			Writer.Key(MetaData.KeyAt(Index));
			Writer.String(MetaData.ValueAt(Index));
		}
		Writer.EndObject();
	}

	void WritePathOrNull(FJsonWriter& Writer, const UObject* Object)
	{
		if (Object) Writer.String(Object->GetPathName().View());
		else Writer.Null();
	}

	TArray<FString> FlagNamesOf(const UField* Type)
	{
		// Each kind keeps its flags in a field of its own. Delegate signatures are functions, so
		// they take the UFunction branch.
		if (const UClass* Class = Cast<UClass>(Type)) return UE::ClassFlagNames(Class->ClassFlags);
		if (const UScriptStruct* Struct = Cast<UScriptStruct>(Type)) return UE::StructFlagNames(Struct->StructFlags);
		if (const UFunction* Function = Cast<UFunction>(Type)) return UE::FunctionFlagNames(Function->FunctionFlags);
		if (const UEnum* Enum = Cast<UEnum>(Type)) return UE::EnumFlagNames(Enum->EnumFlags);
		return {};
	}

	// Adds keys to the object the caller has open. It calls itself for each element property, so
	// an array of integers gets its own type and flags and then a nested object with those of the
	// integer; a property without elements ends the recursion.
	void WriteTypeAndFlags(FJsonWriter& Writer, const FProperty* Property)
	{
		Writer.Key("type");
		Writer.String(Property->GetCPPType().View());
		Writer.Key("flags");
		WriteNames(Writer, UE::PropertyFlagNames(Property->PropertyFlags));
		// Elements have flags of their own: an instanced array contains instanced
		// references, its elements are them.
		for (std::string_view Name : ContainerElementNames)
		{
			const FProperty* Element = FindContainerElement(Property, Name);
			// A role that this property does not have leaves its key out instead of writing null.
			if (!Element) continue;
			Writer.Key(Name);
			Writer.BeginObject();
			WriteTypeAndFlags(Writer, Element);
			Writer.EndObject();
		}
	}

	// Defaults live in the class default object, or in a freshly built value of
	// a structure; a delegate signature's parameters have none (Defaults is null).
	void WriteProperties(FJsonWriter& Writer, const UStruct* Owner, const void* Defaults)
	{
		Writer.BeginArray();
		// False leaves out inherited properties. A structure that adds Extra to a base with A and
		// Label lists Extra alone; the base is named under "super".
		for (TFieldIterator<FProperty> It(Owner, false); It; ++It)
		{
			const FProperty* Property = *It;
			Writer.BeginObject();
			Writer.Key("name");
			Writer.String(Property->GetFName().View());
			WriteTypeAndFlags(Writer, Property);
			Writer.Key("offset");
			Writer.Int(Property->GetOffset_ForInternal());
			Writer.Key("array_dim");
			Writer.Int(Property->ArrayDim);
			Writer.Key("metadata");
			WriteMetaData(Writer, Property->MetaData);
			Writer.Key("default");
			// Defaults points to the start of the whole object or structure. The exporters find
			// the property inside it themselves, so no offset is added here.
			if (Defaults) ExportPropertyValue(Writer, Property, Defaults);
			else Writer.Null();
			Writer.Key("default_text");
			if (Defaults) Writer.String(ExportPropertyText(Property, Defaults).View());
			else Writer.Null();
			Writer.EndObject();
		}
		Writer.EndArray();
	}

	void WriteFunction(FJsonWriter& Writer, const UFunction* Function)
	{
		Writer.BeginObject();
		Writer.Key("name");
		Writer.String(Function->GetFName().View());
		Writer.Key("flags");
		WriteNames(Writer, UE::FunctionFlagNames(Function->FunctionFlags));
		Writer.Key("params");
		Writer.BeginArray();
		for (TFieldIterator<FProperty> It(Function, false); It; ++It)
		{
			// The return value is stored among the function's properties. It is skipped here
			// because it is written under "return"; for int32 Compute(int32 A), "params" holds
			// just A.
			if (It->HasAnyPropertyFlags(CPF_ReturnParm)) continue;
			Writer.BeginObject();
			Writer.Key("name");
			Writer.String(It->GetFName().View());
			WriteTypeAndFlags(Writer, *It);
			Writer.EndObject();
		}
		Writer.EndArray();
		Writer.Key("return");
		if (const FProperty* Return = Function->GetReturnProperty())
		{
			Writer.BeginObject();
			WriteTypeAndFlags(Writer, Return);
			Writer.EndObject();
		}
		else { Writer.Null(); }
		Writer.EndObject();
	}

	void WriteFunctions(FJsonWriter& Writer, const UClass* Class)
	{
		Writer.BeginArray();
		if (Class)
		{
			for (const UField* Field = Class->Children; Field; Field = Field->Next)
			{
				// Children can hold other fields too. A delegate signature in this list passes the
				// cast as well, since it is a kind of function.
				if (const UFunction* Function = Cast<UFunction>(Field)) WriteFunction(Writer, Function);
			}
		}
		Writer.EndArray();
	}

	void WriteEnumerators(FJsonWriter& Writer, const UEnum* Enum)
	{
		Writer.BeginArray();
		// A null Enum ends the loop before its first pass, which leaves an empty array for types
		// that are no enumeration.
		for (int32 Index = 0; Enum && Index < Enum->NumEnums(); ++Index)
		{
			Writer.BeginObject();
			Writer.Key("name");
			Writer.String(Enum->GetNameStringByIndex(Index).View());
			Writer.Key("value");
			Writer.Int(Enum->GetValueByIndex(Index));
			Writer.Key("metadata");
			// The metadata list may be shorter than the list of entries; an entry past its end
			// gets an empty object.
			WriteMetaData(Writer, Enum->EntryMetaData.IsValidIndex(Index) ? Enum->EntryMetaData[Index] : FMetaDataView());
			Writer.EndObject();
		}
		Writer.EndArray();
	}

	void WriteInterfaces(FJsonWriter& Writer, const UClass* Class)
	{
		Writer.BeginArray();
		if (Class)
		{
			for (const FImplementedInterface& Interface : Class->Interfaces) WritePathOrNull(Writer, Interface.Class);
		}
		Writer.EndArray();
	}

	void WriteMembers(FJsonWriter& Writer, UField* Type)
	{
		Writer.Key("properties");
		// The order of these tests matters: classes and structures are UStructs too, so testing
		// for UStruct earlier would write them without defaults. What is left for that branch is a
		// delegate signature, and an enumeration falls through to the empty array.
		if (UClass* Class = Cast<UClass>(Type))
		{
			// Building a class default object runs constructors: only for classes that have something to show.
			WriteProperties(Writer, Class, Class->ChildProperties ? Class->GetDefaultObject(true) : nullptr);
		}
		else if (const UScriptStruct* Struct = Cast<UScriptStruct>(Type))
		{
			// Lives until the end of this block, so the exporters read from a live value.
			const FScopedStructDefault Defaults(Struct);
			WriteProperties(Writer, Struct, Defaults.Get());
		}
		else if (const UStruct* Signature = Cast<UStruct>(Type)) { WriteProperties(Writer, Signature, nullptr); }
		else { WriteEmptyArray(Writer); }
		Writer.Key("functions");
		WriteFunctions(Writer, Cast<UClass>(Type));
	}
}

UField* FindTypeByPath(std::string_view Path)
{
	// The exact path wins. If it names nothing, or an object that is no type, such as a package,
	// the path is tried again with the signature suffix.
	if (UField* Type = AsType(StaticFindObject(nullptr, nullptr, Path))) return Type;
	const FString SignaturePath = FString(Path) + "__DelegateSignature";
	return Cast<UDelegateFunction>(StaticFindObject(nullptr, nullptr, SignaturePath.View()));
}

const char* GetTypeKind(const UField* Type)
{
	if (const UClass* Class = Cast<UClass>(Type)) return Class->HasAnyClassFlags(CLASS_Interface) ? "interface" : "class";
	if (Cast<UScriptStruct>(Type)) return "struct";
	if (Cast<UEnum>(Type)) return "enum";
	// Whatever is left reads as a delegate, so Type should be one of the four kinds that AsType
	// accepts.
	return "delegate";
}

// Type must not be null. The writer may already be inside an array or after a key, since this adds
// one complete value.
void WriteTypeDump(FJsonWriter& Writer, UField* Type)
{
	const UStruct* Struct = Cast<UStruct>(Type);
	const UClass* Class = Cast<UClass>(Type);
	Writer.BeginObject();
	Writer.Key("path");
	Writer.String(Type->GetPathName().View());
	Writer.Key("kind");
	Writer.String(GetTypeKind(Type));
	Writer.Key("super");
	// Enumerations are no UStruct, so they have null here, as does a structure or class without a
	// base.
	WritePathOrNull(Writer, Struct ? Struct->GetSuperStruct() : nullptr);
	Writer.Key("flags");
	WriteNames(Writer, FlagNamesOf(Type));
	Writer.Key("config");
	if (Class && !Class->ClassConfigName.IsNone()) Writer.String(Class->ClassConfigName.View());
	else Writer.Null();
	Writer.Key("within");
	WritePathOrNull(Writer, Class ? Class->ClassWithin : nullptr);
	Writer.Key("metadata");
	WriteMetaData(Writer, Type->MetaData);
	Writer.Key("interfaces");
	WriteInterfaces(Writer, Class);
	// Writes the "properties" and "functions" keys itself, so no key comes before this call.
	WriteMembers(Writer, Type);
	Writer.Key("replicated");
	WriteReplicated(Writer, Cast<UClass>(Type));
	Writer.Key("field_notify");
	WriteFieldNotify(Writer, Cast<UClass>(Type));
	Writer.Key("enumerators");
	WriteEnumerators(Writer, Cast<UEnum>(Type));
	Writer.Key("subobjects");
	WriteSubobjects(Writer, Cast<UClass>(Type));
	Writer.EndObject();
}

FString DumpType(UField* Type)
{
	FJsonWriter Writer;
	WriteTypeDump(Writer, Type);
	// GetText returns a reference into the local writer; returning by value copies the text before
	// the writer is gone.
	return Writer.GetText();
}
