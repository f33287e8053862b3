// Console commands: a command line names an Exec function of an object and gives
// its arguments as words, read into the parameter record through the parameters'
// properties; the call then goes through ProcessEvent like a Blueprint's.
#include "UObject/NestedValues.h"
#include "UObject/ScratchValue.h"
#include "UObject/Script.h"
#include "UObject/UObjectGlobals.h"
#include <cctype>

namespace
{
	bool IsSpace(char Character)
	{
		return std::isspace(static_cast<unsigned char>(Character)) != 0;
	}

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

	// Whether a declared entry of Enum has Value: the "<Name>_MAX" entry that the
	// engine adds after them counts as none.
	bool IsDeclaredEnumValue(const UEnum* Enum, int64 Value)
	{
		const int32 Index = Enum->GetIndexByValue(Value);
		return Index >= 0 && !(Enum->GetNameStringByIndex(Index) == Enum->GetName() + "_MAX");
	}

	// Reads a word into the value of Property at Value: strings, names and texts
	// take the word as it stands, every other kind reads it in the text form. The
	// text form takes the "<Name>_MAX" entry of an enumeration; a command line gets
	// no such value past it, whether the word is a name or a number, nor inside a
	// structure or container.
	bool ImportArgument(const FProperty* Property, void* Value, const FString& Word)
	{
		if (CastField<FStrProperty>(Property)) *static_cast<FString*>(Value) = Word;
		else if (CastField<FNameProperty>(Property)) *static_cast<FName*>(Value) = FName(Word);
		else if (CastField<FTextProperty>(Property)) *static_cast<FText*>(Value) = FText::FromString(Word);
		else
		{
			FString Unused;
			if (!Property->ImportText_Direct(Word.View(), Value, Unused)) return false;
			return VisitNestedValues(FNestedStart::ValueAt(Property, Value), [](const FNestedValue& Nested) {
				int64 Number = 0;
				const UEnum* Enum = GetEnumValue(Nested.Property, Nested.Value, Number);
				return Enum && !IsDeclaredEnumValue(Enum, Number) ? ENestedVisit::Stop : ENestedVisit::Continue;
			}).End == ENestedWalk::Done;
		}
		return true;
	}

	// The parameters a command line gives: inputs, not results or out parameters. A
	// structure taken by const reference is passed by reference but still an input.
	TArray<FProperty*> InputParameters(const UFunction* Function)
	{
		TArray<FProperty*> Inputs;
		for (TFieldIterator<FProperty> It(Function, false); It; ++It)
		{
			const bool bOutput = It->HasAnyPropertyFlags(CPF_OutParm) && !It->HasAnyPropertyFlags(CPF_ConstParm);
			if (It->HasAnyPropertyFlags(CPF_Parm) && !bOutput) Inputs.Add(*It);
		}
		return Inputs;
	}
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
	const FScratchValue Parms(Function);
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
