// Writing property values in the engine's text form: numbers, True and False,
// names, quoted strings with escapes, enumerations by entry name, structures as
// (A=1,B="x"), arrays and sets as (1,2,3), maps as ((Key,Value),...), object
// paths or None. An optional that is not set is written as nothing at all.
#include "UObject/UnrealType.h"
#include "PropertyValueText.h"
#include <charconv>

namespace
{
	using namespace UE::PropertyText;

	// A word that reads back as itself without quotes.
	bool IsBareWord(std::string_view Text)
	{
		if (Text.empty() || IsSpace(Text.front()) || IsSpace(Text.back())) return false;
		for (const char Character : Text)
		{
			if (IsDelimiter(Character) || Character == '\\' || static_cast<unsigned char>(Character) < 0x20 || Character == 0x7f) return false;
		}
		return true;
	}

	void AppendQuoted(FString& Out, std::string_view Text)
	{
		Out += '"';
		for (const char Character : Text)
		{
			switch (Character)
			{
			case '"': Out += "\\\""; break;
			case '\\': Out += "\\\\"; break;
			case '\n': Out += "\\n"; break;
			case '\r': Out += "\\r"; break;
			case '\t': Out += "\\t"; break;
			default:
				if (static_cast<unsigned char>(Character) < 0x20 || Character == 0x7f) Out += FString::Printf("\\x%02x", unsigned(static_cast<unsigned char>(Character)));
				else Out += Character;
			}
		}
		Out += '"';
	}

	void AppendWord(FString& Out, std::string_view Text)
	{
		if (IsBareWord(Text)) Out += Text;
		else AppendQuoted(Out, Text);
	}

	void AppendPath(FString& Out, const UObject* Object)
	{
		if (Object) AppendWord(Out, Object->GetPathName().View());
		else Out += "None";
	}

	template <typename T>
	void AppendShortest(FString& Out, T Value)
	{
		char Buffer[64];
		const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
		Out += std::string_view(Buffer, size_t(Result.ptr - Buffer));
	}

	void ExportValue(FString& Out, const FProperty* Property, const void* Value);

	void ExportDelegate(FString& Out, const FScriptDelegate& Delegate)
	{
		if (!Delegate.GetUObject()) Out += "None";
		else AppendWord(Out, (Delegate.GetUObject()->GetPathName() + "." + Delegate.GetFunctionName().ToString()).View());
	}

	// A structure's members in declaration order, its supers' first.
	void ExportMembers(FString& Out, const UStruct* Struct, const void* Value, const char*& Separator)
	{
		if (const UStruct* Super = Struct->GetSuperStruct()) ExportMembers(Out, Super, Value, Separator);
		for (TFieldIterator<FProperty> It(Struct, false); It; ++It)
		{
			Out += Separator;
			Separator = ",";
			Out += It->GetName();
			Out += "=";
			if (It->ArrayDim == 1)
			{
				ExportValue(Out, *It, It->ContainerPtrToValuePtr(Value));
				continue;
			}
			Out += "(";
			for (int32 Index = 0; Index < It->ArrayDim; ++Index)
			{
				if (Index) Out += ",";
				ExportValue(Out, *It, It->ContainerPtrToValuePtr(Value, Index));
			}
			Out += ")";
		}
	}

	void ExportValue(FString& Out, const FProperty* Property, const void* Value)
	{
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property)) Out += Bool->GetPropertyValue(Value) ? "True" : "False";
		else if (const FEnumProperty* Enum = CastField<FEnumProperty>(Property))
		{
			Out += EnumValueText(Enum->GetEnum(), Enum->GetUnderlyingProperty()->GetSignedIntPropertyValue(Value));
		}
		else if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
		{
			if (const UEnum* ByteEnum = Numeric->GetIntPropertyEnum()) Out += EnumValueText(ByteEnum, Numeric->GetSignedIntPropertyValue(Value));
			// The shortest text that reads back as the same number.
			else if (CastField<FFloatProperty>(Property)) AppendShortest(Out, *static_cast<const float*>(Value));
			else if (CastField<FDoubleProperty>(Property)) AppendShortest(Out, *static_cast<const double*>(Value));
			else if (Numeric->IsUnsigned()) AppendShortest(Out, Numeric->GetUnsignedIntPropertyValue(Value));
			else AppendShortest(Out, Numeric->GetSignedIntPropertyValue(Value));
		}
		else if (CastField<FNameProperty>(Property)) AppendWord(Out, static_cast<const FName*>(Value)->View());
		else if (CastField<FStrProperty>(Property)) AppendQuoted(Out, static_cast<const FString*>(Value)->View());
		else if (CastField<FTextProperty>(Property)) AppendQuoted(Out, static_cast<const FText*>(Value)->ToString().View());
		else if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			const char* Separator = "";
			Out += "(";
			ExportMembers(Out, Struct->Struct, Value, Separator);
			Out += ")";
		}
		else if (CastField<FSoftObjectProperty>(Property))
		{
			const FSoftObjectPath& Path = static_cast<const FSoftObjectPtr*>(Value)->GetUniqueID();
			if (Path.IsNull()) Out += "None";
			else AppendWord(Out, Path.ToString().View());
		}
		else if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property)) AppendPath(Out, Object->GetObjectPropertyValue(Value));
		else if (CastField<FInterfaceProperty>(Property)) AppendPath(Out, static_cast<const FScriptInterface*>(Value)->GetObject());
		else if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			FScriptArrayHelper Helper(Array, Value);
			Out += "(";
			for (int32 Index = 0; Index < Helper.Num(); ++Index)
			{
				if (Index) Out += ",";
				ExportValue(Out, Array->Inner, Helper.GetRawPtr(Index));
			}
			Out += ")";
		}
		else if (const FSetProperty* Set = CastField<FSetProperty>(Property))
		{
			FScriptSetHelper Helper(Set, Value);
			Out += "(";
			for (int32 Index = 0; Index < Helper.Num(); ++Index)
			{
				if (Index) Out += ",";
				ExportValue(Out, Set->ElementProp, Helper.GetElementPtr(Index));
			}
			Out += ")";
		}
		else if (const FMapProperty* Map = CastField<FMapProperty>(Property))
		{
			FScriptMapHelper Helper(Map, Value);
			Out += "(";
			for (int32 Index = 0; Index < Helper.Num(); ++Index)
			{
				Out += Index ? ",(" : "(";
				ExportValue(Out, Map->KeyProp, Helper.GetKeyPtr(Index));
				Out += ",";
				ExportValue(Out, Map->ValueProp, Helper.GetValuePtr(Index));
				Out += ")";
			}
			Out += ")";
		}
		else if (const FOptionalProperty* Optional = CastField<FOptionalProperty>(Property))
		{
			// Every value writes some text, so nothing at all can only mean "not set".
			if (Optional->IsSet(Value)) ExportValue(Out, Optional->GetValueProperty(), Value);
		}
		else if (CastField<FDelegateProperty>(Property)) ExportDelegate(Out, *static_cast<const FScriptDelegate*>(Value));
		else if (CastField<FMulticastDelegateProperty>(Property))
		{
			const TArray<FScriptDelegate>& Bindings = static_cast<const FMulticastScriptDelegate*>(Value)->InvocationList;
			Out += "(";
			for (int32 Index = 0; Index < Bindings.Num(); ++Index)
			{
				if (Index) Out += ",";
				ExportDelegate(Out, Bindings[Index]);
			}
			Out += ")";
		}
		else
		{
			checkf(false, "Property %s of kind %s has no text form", *Property->GetName(), Property->GetClass()->Name);
		}
	}
}

void FProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue) const
{
	ExportValue(ValueStr, this, PropertyValue);
}
