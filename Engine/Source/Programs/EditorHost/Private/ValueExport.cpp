#include "ValueExport.h"
#include "JsonWriter.h"

namespace
{
	void ExportEnumValue(FJsonWriter& Writer, const UEnum* Enum, int64 Value)
	{
		const int32 Index = Enum->GetIndexByValue(Value);
		if (Index >= 0) Writer.String(Enum->GetNameStringByIndex(Index).View());
		else Writer.Int(Value);
	}

	void ExportObjectPath(FJsonWriter& Writer, const UObject* Object)
	{
		if (Object) Writer.String(Object->GetPathName().View());
		else Writer.Null();
	}

	void ExportNumber(FJsonWriter& Writer, const FNumericProperty* Property, const void* Address)
	{
		if (const UEnum* Enum = Property->GetIntPropertyEnum()) ExportEnumValue(Writer, Enum, Property->GetSignedIntPropertyValue(Address));
		// Widening a float would print digits the float never had.
		else if (CastField<FFloatProperty>(Property)) Writer.Float(*static_cast<const float*>(Address));
		else if (Property->IsFloatingPoint()) Writer.Double(Property->GetFloatingPointPropertyValue(Address));
		else if (Property->IsUnsigned()) Writer.UInt(Property->GetUnsignedIntPropertyValue(Address));
		else Writer.Int(Property->GetSignedIntPropertyValue(Address));
	}

	void ExportArray(FJsonWriter& Writer, const FArrayProperty* Property, const void* Address)
	{
		FScriptArrayHelper Helper(Property, Address);
		Writer.BeginArray();
		for (int32 Index = 0; Index < Helper.Num(); ++Index) ExportSingleValue(Writer, Property->Inner, Helper.GetRawPtr(Index));
		Writer.EndArray();
	}

	void ExportSet(FJsonWriter& Writer, const FSetProperty* Property, const void* Address)
	{
		FScriptSetHelper Helper(Property, Address);
		Writer.BeginArray();
		for (int32 Index = 0; Index < Helper.Num(); ++Index) ExportSingleValue(Writer, Property->ElementProp, Helper.GetElementPtr(Index));
		Writer.EndArray();
	}

	void ExportMap(FJsonWriter& Writer, const FMapProperty* Property, const void* Address)
	{
		FScriptMapHelper Helper(Property, Address);
		Writer.BeginArray();
		for (int32 Index = 0; Index < Helper.Num(); ++Index)
		{
			Writer.BeginArray();
			ExportSingleValue(Writer, Property->KeyProp, Helper.GetKeyPtr(Index));
			ExportSingleValue(Writer, Property->ValueProp, Helper.GetValuePtr(Index));
			Writer.EndArray();
		}
		Writer.EndArray();
	}
}

void ExportPropertyValue(FJsonWriter& Writer, const FProperty* Property, const void* Container)
{
	if (Property->ArrayDim == 1)
	{
		ExportSingleValue(Writer, Property, Property->ContainerPtrToValuePtr(Container));
		return;
	}
	Writer.BeginArray();
	for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		ExportSingleValue(Writer, Property, Property->ContainerPtrToValuePtr(Container, Index));
	Writer.EndArray();
}

void ExportSingleValue(FJsonWriter& Writer, const FProperty* Property, const void* Address)
{
	if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property)) ExportNumber(Writer, Numeric, Address);
	else if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property)) Writer.Bool(Bool->GetPropertyValue(Address));
	else if (const FEnumProperty* Enum = CastField<FEnumProperty>(Property))
	{
		const int64 Value = Enum->GetUnderlyingProperty()->GetSignedIntPropertyValue(Address);
		if (Enum->GetEnum()) ExportEnumValue(Writer, Enum->GetEnum(), Value);
		else Writer.Int(Value);
	}
	else if (CastField<FNameProperty>(Property)) Writer.String(static_cast<const FName*>(Address)->View());
	else if (CastField<FStrProperty>(Property)) Writer.String(static_cast<const FString*>(Address)->View());
	else if (CastField<FTextProperty>(Property)) Writer.String(static_cast<const FText*>(Address)->ToString().View());
	else if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
	{
		Writer.BeginObject();
		ExportStructMembers(Writer, Struct->Struct, Address);
		Writer.EndObject();
	}
	// A soft reference names its object whether or not it is loaded.
	else if (CastField<FSoftObjectProperty>(Property))
	{
		const FSoftObjectPath& Path = static_cast<const FSoftObjectPtr*>(Address)->GetUniqueID();
		if (Path.IsNull()) Writer.Null();
		else Writer.String(Path.ToString().View());
	}
	else if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property))
		ExportObjectPath(Writer, Object->GetObjectPropertyValue(Address));
	else if (CastField<FInterfaceProperty>(Property)) ExportObjectPath(Writer, static_cast<const FScriptInterface*>(Address)->GetObject());
	else if (const FArrayProperty* Array = CastField<FArrayProperty>(Property)) ExportArray(Writer, Array, Address);
	else if (const FSetProperty* Set = CastField<FSetProperty>(Property)) ExportSet(Writer, Set, Address);
	else if (const FMapProperty* Map = CastField<FMapProperty>(Property)) ExportMap(Writer, Map, Address);
	else if (const FOptionalProperty* Optional = CastField<FOptionalProperty>(Property))
	{
		// The value's storage comes first, so the optional's address is the value's.
		if (Optional->IsSet(Address)) ExportSingleValue(Writer, Optional->GetValueProperty(), Address);
		else Writer.Null();
	}
	// Bindings are made at run time: a default delegate is unbound, a multicast one has none.
	else if (CastField<FMulticastDelegateProperty>(Property))
	{
		Writer.BeginArray();
		Writer.EndArray();
	}
	else Writer.Null();
}

void ExportStructMembers(FJsonWriter& Writer, const UStruct* Struct, const void* Data)
{
	if (const UStruct* Super = Struct->GetSuperStruct()) ExportStructMembers(Writer, Super, Data);
	for (TFieldIterator<FProperty> It(Struct, false); It; ++It)
	{
		Writer.Key(It->GetFName().View());
		ExportPropertyValue(Writer, *It, Data);
	}
}

FString ExportPropertyText(const FProperty* Property, const void* Container)
{
	FString Text;
	if (Property->ArrayDim > 1) Text += "(";
	for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
	{
		if (Index) Text += ",";
		Property->ExportTextItem_Direct(Text, Property->ContainerPtrToValuePtr(Container, Index));
	}
	if (Property->ArrayDim > 1) Text += ")";
	return Text;
}
