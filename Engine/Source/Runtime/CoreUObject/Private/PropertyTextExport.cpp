// Writing property values in the engine's text form: numbers, True and False,
// names, quoted strings with escapes, enumerations by entry name, structures as
// (A=1,B="x"), arrays and sets as (1,2,3), maps as ((Key,Value),...), object
// paths or None. An optional that is not set is written as nothing at all.
#include "UObject/UnrealType.h"
#include "PropertyValueText.h"
#include <charconv>
#include <cmath>

namespace
{
	using namespace UE::PropertyText;

	// A word that reads back as itself without quotes.
	bool IsBareWord(std::string_view Text)
	{
		if (Text.empty() || IsSpace(Text.front()) || IsSpace(Text.back())) return false;
		for (const char Character : Text)
		{
			if (IsDelimiter(Character) || Character == '\\' || static_cast<unsigned char>(Character) < 0x20 || Character == 0x7f)
				return false;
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
				if (static_cast<unsigned char>(Character) < 0x20 || Character == 0x7f)
					Out += FString::Printf("\\x%02x", unsigned(static_cast<unsigned char>(Character)));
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

	// A NaN keeps its sign and payload, which the shortest form drops.
	template <typename T>
	void AppendFloat(FString& Out, T Value)
	{
		if (std::isnan(Value)) AppendWord(Out, NaNText(Value).View());
		else AppendShortest(Out, Value);
	}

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
				It->ExportValueText(Out, It->ContainerPtrToValuePtr(Value));
				continue;
			}
			Out += "(";
			for (int32 Index = 0; Index < It->ArrayDim; ++Index)
			{
				if (Index) Out += ",";
				It->ExportValueText(Out, It->ContainerPtrToValuePtr(Value, Index));
			}
			Out += ")";
		}
	}
}

void FProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue) const
{
	ExportValueText(ValueStr, PropertyValue);
}

// Each kind's text form.

void FBoolProperty::ExportValueText(FString& Out, const void* Value) const
{
	Out += GetPropertyValue(Value) ? "True" : "False";
}

// The shortest text that reads back as the same number.
void FNumericProperty::ExportValueText(FString& Out, const void* Value) const
{
	if (CastField<FFloatProperty>(this)) AppendFloat(Out, *static_cast<const float*>(Value));
	else if (CastField<FDoubleProperty>(this)) AppendFloat(Out, *static_cast<const double*>(Value));
	else if (IsUnsigned()) AppendShortest(Out, GetUnsignedIntPropertyValue(Value));
	else AppendShortest(Out, GetSignedIntPropertyValue(Value));
}

void FByteProperty::ExportValueText(FString& Out, const void* Value) const
{
	if (Enum) Out += EnumValueText(Enum, GetSignedIntPropertyValue(Value));
	else FNumericProperty::ExportValueText(Out, Value);
}

void FEnumProperty::ExportValueText(FString& Out, const void* Value) const
{
	Out += EnumValueText(Enum, UnderlyingProp->GetSignedIntPropertyValue(Value));
}

void FNameProperty::ExportValueText(FString& Out, const void* Value) const
{
	AppendWord(Out, static_cast<const FName*>(Value)->View());
}

void FStrProperty::ExportValueText(FString& Out, const void* Value) const
{
	AppendQuoted(Out, static_cast<const FString*>(Value)->View());
}

void FTextProperty::ExportValueText(FString& Out, const void* Value) const
{
	AppendQuoted(Out, static_cast<const FText*>(Value)->ToString().View());
}

void FStructProperty::ExportValueText(FString& Out, const void* Value) const
{
	const char* Separator = "";
	Out += "(";
	ExportMembers(Out, Struct, Value, Separator);
	Out += ")";
}

void FObjectPropertyBase::ExportValueText(FString& Out, const void* Value) const
{
	AppendPath(Out, GetObjectPropertyValue(Value));
}

void FSoftObjectProperty::ExportValueText(FString& Out, const void* Value) const
{
	const FSoftObjectPath& Path = static_cast<const FSoftObjectPtr*>(Value)->GetUniqueID();
	if (Path.IsNull()) Out += "None";
	else AppendWord(Out, Path.ToString().View());
}

void FInterfaceProperty::ExportValueText(FString& Out, const void* Value) const
{
	AppendPath(Out, static_cast<const FScriptInterface*>(Value)->GetObject());
}

void FArrayProperty::ExportValueText(FString& Out, const void* Value) const
{
	FScriptArrayHelper Helper(this, Value);
	Out += "(";
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		if (Index) Out += ",";
		Inner->ExportValueText(Out, Helper.GetRawPtr(Index));
	}
	Out += ")";
}

void FSetProperty::ExportValueText(FString& Out, const void* Value) const
{
	FScriptSetHelper Helper(this, Value);
	Out += "(";
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		if (Index) Out += ",";
		ElementProp->ExportValueText(Out, Helper.GetElementPtr(Index));
	}
	Out += ")";
}

void FMapProperty::ExportValueText(FString& Out, const void* Value) const
{
	FScriptMapHelper Helper(this, Value);
	Out += "(";
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		Out += Index ? ",(" : "(";
		KeyProp->ExportValueText(Out, Helper.GetKeyPtr(Index));
		Out += ",";
		ValueProp->ExportValueText(Out, Helper.GetValuePtr(Index));
		Out += ")";
	}
	Out += ")";
}

// Every value writes some text, so nothing at all can only mean "not set".
void FOptionalProperty::ExportValueText(FString& Out, const void* Value) const
{
	if (IsSet(Value)) ValueProperty->ExportValueText(Out, Value);
}

void FDelegateProperty::ExportValueText(FString& Out, const void* Value) const
{
	ExportDelegate(Out, *static_cast<const FScriptDelegate*>(Value));
}

// A binding whose object is gone calls nothing and is left out, as a saved form
// leaves it out once loaded: a list holds no None.
void FMulticastDelegateProperty::ExportValueText(FString& Out, const void* Value) const
{
	const char* Separator = "";
	Out += "(";
	for (const FScriptDelegate& Binding : static_cast<const FMulticastScriptDelegate*>(Value)->InvocationList)
	{
		if (!Binding.GetUObject()) continue;
		Out += Separator;
		Separator = ",";
		ExportDelegate(Out, Binding);
	}
	Out += ")";
}
