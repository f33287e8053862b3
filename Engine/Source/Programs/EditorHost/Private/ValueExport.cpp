#include "ValueExport.h"
#include "JsonWriter.h"
#include "UObject/NestedValues.h"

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

	// A value that holds no other: its JSON whole.
	void ExportLeaf(FJsonWriter& Writer, const FProperty* Property, const void* Address)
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
		// A soft reference names its object whether or not it is loaded.
		else if (CastField<FSoftObjectProperty>(Property))
		{
			const FSoftObjectPath& Path = static_cast<const FSoftObjectPtr*>(Address)->GetUniqueID();
			if (Path.IsNull()) Writer.Null();
			else Writer.String(Path.ToString().View());
		}
		else if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property))
			ExportObjectPath(Writer, Object->GetObjectPropertyValue(Address));
		else if (CastField<FInterfaceProperty>(Property))
			ExportObjectPath(Writer, static_cast<const FScriptInterface*>(Address)->GetObject());
		// Bindings are made at run time: a default delegate is unbound, a multicast one has none.
		else if (CastField<FMulticastDelegateProperty>(Property))
		{
			Writer.BeginArray();
			Writer.EndArray();
		}
		else Writer.Null();
	}

	enum class EJsonShape
	{
		Object,
		Array,
		Value,
	};

	// Structures as objects; fixed arrays, arrays, sets and maps as arrays. A
	// structure as deep as values nest, which the walk does not enter, is a value: null.
	EJsonShape ShapeOf(const FNestedValue& Nested)
	{
		const FProperty* Property = Nested.Property;
		if (Nested.IsFixedArray() || CastField<FArrayProperty>(Property) || CastField<FSetProperty>(Property) ||
			CastField<FMapProperty>(Property))
			return EJsonShape::Array;
		return CastField<FStructProperty>(Property) && !Nested.IsTooDeep() ? EJsonShape::Object : EJsonShape::Value;
	}

	// A value as the walk meets it: a member's key, then the value whole or the
	// opening of what holds others. A map's pair of key and value is an array; an
	// optional that is not set is null, one that is set its value.
	ENestedVisit ExportOpening(FJsonWriter& Writer, const FNestedValue& Nested)
	{
		if (Nested.Place == ENestedPlace::Member) Writer.Key(Nested.Property->GetFName().View());
		if (Nested.Place == ENestedPlace::MapKey) Writer.BeginArray();
		const EJsonShape Shape = ShapeOf(Nested);
		const FOptionalProperty* Optional = CastField<FOptionalProperty>(Nested.Property);
		if (Shape == EJsonShape::Object) Writer.BeginObject();
		else if (Shape == EJsonShape::Array) Writer.BeginArray();
		else if (Optional && !Optional->IsSet(Nested.Value)) Writer.Null();
		else if (!Optional) ExportLeaf(Writer, Nested.Property, Nested.Value);
		return Nested.IsTooDeep() ? ENestedVisit::SkipInside : ENestedVisit::Continue;
	}

	void ExportClosing(FJsonWriter& Writer, const FNestedValue& Nested)
	{
		const EJsonShape Shape = ShapeOf(Nested);
		if (Shape == EJsonShape::Object) Writer.EndObject();
		else if (Shape == EJsonShape::Array) Writer.EndArray();
		if (Nested.Place == ENestedPlace::MapValue) Writer.EndArray();
	}
}

void ExportPropertyValue(FJsonWriter& Writer, const FProperty* Property, const void* Container)
{
	VisitNestedValues(
		FNestedStart::PropertyIn(Property, Container), [&Writer](const FNestedValue& Nested) { return ExportOpening(Writer, Nested); },
		[&Writer](const FNestedValue& Nested) { ExportClosing(Writer, Nested); });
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
