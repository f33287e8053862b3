// Console commands: a command line names an Exec function of an object and gives
// its arguments as words, read into the parameter record through the parameters'
// properties; the call then goes through ProcessEvent like a Blueprint's.
#include "UObject/Script.h"
#include "UObject/UObjectGlobals.h"
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <strings.h>

namespace
{
	bool IsSpace(char Character) { return std::isspace(static_cast<unsigned char>(Character)) != 0; }

	// Words separated by spaces; a word in double quotes may hold spaces.
	bool SplitWords(std::string_view Line, TArray<FString>& OutWords, FString& OutError)
	{
		size_t Position = 0;
		while (Position < Line.size())
		{
			if (IsSpace(Line[Position]))
			{
				++Position;
				continue;
			}
			if (Line[Position] == '"')
			{
				const size_t Close = Line.find('"', Position + 1);
				if (Close == std::string_view::npos)
				{
					OutError = "unterminated quote";
					return false;
				}
				OutWords.Add(FString(Line.substr(Position + 1, Close - Position - 1)));
				Position = Close + 1;
				continue;
			}
			const size_t Start = Position;
			while (Position < Line.size() && !IsSpace(Line[Position])) ++Position;
			OutWords.Add(FString(Line.substr(Start, Position - Start)));
		}
		return true;
	}

	bool ParseInteger(const FString& Text, bool bUnsigned, int32 Size, int64& OutValue)
	{
		if (Text.IsEmpty()) return false;
		char* End = nullptr;
		errno = 0;
		if (bUnsigned)
		{
			if (Text[0] == '-') return false;
			const unsigned long long Value = std::strtoull(*Text, &End, 0);
			const unsigned long long Max = Size >= 8 ? std::numeric_limits<unsigned long long>::max() : (1ull << (Size * 8)) - 1;
			if (errno || *End || Value > Max) return false;
			OutValue = int64(Value);
			return true;
		}
		const long long Value = std::strtoll(*Text, &End, 0);
		const long long Max = Size >= 8 ? std::numeric_limits<long long>::max() : (1ll << (Size * 8 - 1)) - 1;
		if (errno || *End || Value > Max || Value < -Max - 1) return false;
		OutValue = Value;
		return true;
	}

	bool ParseBool(const FString& Text, bool& OutValue)
	{
		for (const char* Word : {"true", "1", "yes", "on"})
		{
			if (strcasecmp(*Text, Word) != 0) continue;
			OutValue = true;
			return true;
		}
		for (const char* Word : {"false", "0", "no", "off"})
		{
			if (strcasecmp(*Text, Word) != 0) continue;
			OutValue = false;
			return true;
		}
		return false;
	}

	// An entry of Enum by name, with or without its qualifier, or by value.
	bool ParseEnumValue(const UEnum* Enum, const FString& Text, int64& OutValue)
	{
		for (int32 Index = 0; Index < Enum->NumEnums(); ++Index)
		{
			if (Enum->GetNameByIndex(Index) == FName::Find(Text.View()) || Enum->GetNameStringByIndex(Index) == Text)
			{
				OutValue = Enum->GetValueByIndex(Index);
				return true;
			}
		}
		int64 Value = 0;
		if (!ParseInteger(Text, false, 8, Value) || !Enum->IsValidEnumValue(Value)) return false;
		OutValue = Value;
		return true;
	}

	// Reads Text into the value of Property at Value; false when it does not convert.
	bool ImportArgument(const FProperty* Property, void* Value, const FString& Text)
	{
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			bool Parsed = false;
			if (!ParseBool(Text, Parsed)) return false;
			Bool->SetPropertyValue(Value, Parsed);
			return true;
		}
		if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
		{
			int64 Parsed = 0;
			if (!ParseEnumValue(EnumProperty->GetEnum(), Text, Parsed)) return false;
			EnumProperty->GetUnderlyingProperty()->SetIntPropertyValue(Value, Parsed);
			return true;
		}
		if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
		{
			if (UEnum* Enum = Numeric->GetIntPropertyEnum())
			{
				int64 Parsed = 0;
				if (!ParseEnumValue(Enum, Text, Parsed)) return false;
				Numeric->SetIntPropertyValue(Value, Parsed);
				return true;
			}
			if (Numeric->IsFloatingPoint())
			{
				char* End = nullptr;
				const double Parsed = std::strtod(*Text, &End);
				if (Text.IsEmpty() || *End) return false;
				if (CastField<FFloatProperty>(Property)) *static_cast<float*>(Value) = float(Parsed);
				else *static_cast<double*>(Value) = Parsed;
				return true;
			}
			int64 Parsed = 0;
			if (!ParseInteger(Text, Numeric->IsUnsigned(), Numeric->ElementSize, Parsed)) return false;
			Numeric->SetIntPropertyValue(Value, Parsed);
			return true;
		}
		if (CastField<FStrProperty>(Property))
		{
			*static_cast<FString*>(Value) = Text;
			return true;
		}
		if (CastField<FNameProperty>(Property))
		{
			*static_cast<FName*>(Value) = FName(Text);
			return true;
		}
		if (CastField<FTextProperty>(Property))
		{
			*static_cast<FText*>(Value) = FText::FromString(Text);
			return true;
		}
		if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property))
		{
			if (Text == "None")
			{
				Object->SetObjectPropertyValue(Value, nullptr);
				return true;
			}
			const FClassProperty* ClassProperty = CastField<FClassProperty>(Property);
			UObject* Found = StaticFindObject(Object->PropertyClass, nullptr, Text.View());
			if (!Found || (ClassProperty && !static_cast<UClass*>(Found)->IsChildOf(ClassProperty->MetaClass))) return false;
			Object->SetObjectPropertyValue(Value, Found);
			return true;
		}
		return false;
	}

	// The parameters a command line gives: inputs, not results or out parameters.
	TArray<FProperty*> InputParameters(const UFunction* Function)
	{
		TArray<FProperty*> Inputs;
		for (TFieldIterator<FProperty> It(Function, false); It; ++It)
		{
			if (It->HasAnyPropertyFlags(CPF_Parm) && !It->HasAnyPropertyFlags(CPF_OutParm)) Inputs.Add(*It);
		}
		return Inputs;
	}

	// A parameter record of default values, for as long as the call needs it.
	class FScopedParms
	{
	public:
		explicit FScopedParms(UFunction* InFunction)
			: Function(InFunction),
			  Data(Function->ParmsSize ? FMemory::MallocZeroed(Function->ParmsSize, uint32(Function->GetMinAlignment())) : nullptr)
		{
			if (Data) Function->InitializeProperties(Data);
		}
		~FScopedParms()
		{
			if (!Data) return;
			Function->DestroyProperties(Data);
			FMemory::Free(Data);
		}
		FScopedParms(const FScopedParms&) = delete;
		FScopedParms& operator=(const FScopedParms&) = delete;

		void* Get() const { return Data; }

	private:
		UFunction* Function;
		void* Data;
	};
}

bool UObject::CallFunctionByNameWithArguments(const TCHAR* Command, FString& OutError, bool bForceCallWithNonExec)
{
	OutError.Empty();
	std::string_view Line(Command ? Command : "");
	while (!Line.empty() && IsSpace(Line.front())) Line.remove_prefix(1);
	size_t NameEnd = 0;
	while (NameEnd < Line.size() && !IsSpace(Line[NameEnd])) ++NameEnd;
	const FName Name = FName::Find(Line.substr(0, NameEnd));
	UFunction* Function = Name.IsNone() ? nullptr : FindFunction(Name);
	if (!Function || (!bForceCallWithNonExec && !Function->HasAnyFunctionFlags(FUNC_Exec))) return false;

	TArray<FString> Words;
	if (!SplitWords(Line.substr(NameEnd), Words, OutError))
	{
		OutError = FString::Printf("%s: %s", Name.GetChars(), *OutError);
		return true;
	}
	const TArray<FProperty*> Inputs = InputParameters(Function);
	if (Words.Num() > Inputs.Num())
	{
		OutError = FString::Printf("%s takes %d arguments, %d given", Name.GetChars(), Inputs.Num(), Words.Num());
		return true;
	}
	// Parameters without a word keep their default values.
	FScopedParms Parms(Function);
	for (int32 Index = 0; Index < Words.Num(); ++Index)
	{
		const FProperty* Input = Inputs[Index];
		if (!ImportArgument(Input, Input->ContainerPtrToValuePtr(Parms.Get()), Words[Index]))
		{
			OutError = FString::Printf("%s: '%s' is not a valid %s for parameter %s", Name.GetChars(), *Words[Index], *Input->GetCPPType(),
				Input->GetFName().GetChars());
			return true;
		}
	}
	ProcessEvent(Function, Parms.Get());
	return true;
}
