// Reading property values from the engine's text form (see the export), as the
// editor pastes them and console commands give their arguments. The first error
// is kept with the column where it was met.
#include "UObject/UObjectGlobals.h"
#include "PropertyValueText.h"
#include "UObject/ScratchValue.h"
#include "UObject/ValueNesting.h"
#include <algorithm>
#include <charconv>

using namespace UE::PropertyText;

namespace UE::PropertyText
{
	// Walks one value's text and keeps the first error with where it was met.
	class FTextReader
	{
	public:
		explicit FTextReader(std::string_view InText) : Text(InText) {}

		// Moves Position past spaces as well as looking, so errors raised after a peek point at
		// the next real character. '\0' means the end or a zero byte in the text; AtEnd tells the
		// two apart by the position.
		char Peek()
		{
			while (Position < Text.size() && IsSpace(Text[Position])) ++Position;
			return Position < Text.size() ? Text[Position] : '\0';
		}
		bool AtEnd() { return Peek() == '\0' && Position >= Text.size(); }
		bool Consume(char Character)
		{
			// The end test matters when Character is '\0': Peek returns that at the end too, and
			// Position must not pass the text's size.
			if (Peek() != Character || AtEnd()) return false;
			++Position;
			return true;
		}
		bool Expect(char Character)
		{
			return Consume(Character) ||
				Fail(AtEnd() ? FString::Printf("expected '%c' before the end", Character) : FString::Printf("expected '%c'", Character));
		}
		// A quoted string with its escapes, or a bare word up to the next delimiter.
		bool ReadWord(FString& OutWord);
		// Where the last word began, for errors about what it says.
		size_t WordStart() const { return LastWordStart; }
		// Where the next value begins.
		size_t ValueStart()
		{
			// Called only to skip the spaces, so that the position returned is the value's first
			// character.
			Peek();
			return Position;
		}

		// Structures being read, one inside the other.
		int32 Depth = 0;

		bool Fail(const FString& Message) { return Fail(Message, Position); }
		// The result is false in every case, so a parser can report and give up in one return
		// statement.
		bool Fail(const FString& Message, size_t At)
		{
			// An empty Error stands for "no error yet", so a message must not be empty. Callers
			// that fail in turn while unwinding cannot replace the first, most precise one.
			if (Error.IsEmpty())
			{
				Error = Message;
				ErrorPosition = At;
			}
			return false;
		}
		const FString& GetError() const { return Error; }
		// From 1, as editors count columns.
		int32 GetErrorColumn() const { return int32(ErrorPosition) + 1; }

	private:
		bool ReadQuoted(FString& OutWord);

		// A view, not a copy: the caller's text must outlive the reader.
		std::string_view Text;
		size_t Position = 0;
		// Set by ReadWord before it moves on, so a caller that finds the word wrong can still
		// point at its start. The next word overwrites it.
		size_t LastWordStart = 0;
		FString Error;
		size_t ErrorPosition = 0;
	};

	// A bare word keeps its inner spaces and loses the outer ones. From " New York ," Peek stops
	// at 1, End is the comma at 10 and Last backs up to 9, which gives "New York".
	bool FTextReader::ReadWord(FString& OutWord)
	{
		Peek();
		LastWordStart = Position;
		if (Position < Text.size() && Text[Position] == '"') return ReadQuoted(OutWord);
		size_t End = Position;
		while (End < Text.size() && !IsDelimiter(Text[End])) ++End;
		size_t Last = End;
		while (Last > Position && IsSpace(Text[Last - 1])) --Last;
		// No characters before the delimiter or the end is an error, so an empty string has to be
		// written as "".
		if (Last == Position)
			return Fail(End < Text.size() ? FString::Printf("expected a value before '%c'", Text[End]) : FString("expected a value"));
		OutWord = FString(Text.substr(Position, Last - Position));
		// Goes to End rather than Last: the trailing spaces are used up and the delimiter is left
		// for the caller to consume or refuse.
		Position = End;
		return true;
	}

	bool FTextReader::ReadQuoted(FString& OutWord)
	{
		// The opening quote's position is kept because a missing closing quote is only noticed at
		// the end of the text, far from where the mistake is.
		const size_t Open = Position++;
		FString Word;
		// Reads the characters directly, without Peek, so that spaces inside the quotes are kept.
		// An escaped quote does not end the loop, since the escape below takes both of its
		// characters.
		while (Position < Text.size() && Text[Position] != '"')
		{
			const char Character = Text[Position++];
			if (Character != '\\')
			{
				Word += Character;
				continue;
			}
			const size_t Escape = Position - 1;
			// A backslash as the very last character gives '\0', which falls to the default case
			// and fails there instead of reading beyond the text.
			const char Code = Position < Text.size() ? Text[Position++] : '\0';
			switch (Code)
			{
			case '"': Word += '"'; break;
			case '\\': Word += '\\'; break;
			case '\'': Word += '\''; break;
			case 'n': Word += '\n'; break;
			case 'r': Word += '\r'; break;
			case 't': Word += '\t'; break;
			case 'x':
			{
				unsigned Byte = 0;
				// Takes at most two digits and never looks past the text. Both must be used:
				// "\x41" adds the byte 0x41, 'A', while "\x4" before a closing quote stops after
				// one digit and fails.
				const std::from_chars_result Result =
					std::from_chars(Text.data() + Position, Text.data() + std::min(Position + 2, Text.size()), Byte, 16);
				if (Result.ptr != Text.data() + Position + 2) return Fail("\\x needs two hexadecimal digits", Escape);
				Word += char(Byte);
				Position += 2;
				break;
			}
			default: return Fail(FString::Printf("unknown escape '\\%s'", *Printable(std::string_view(&Code, Code ? 1 : 0))), Escape);
			}
		}
		if (Position >= Text.size()) return Fail("unterminated quote", Open);
		++Position;
		// OutWord is written only once the whole string has been read, so a failure leaves it
		// alone.
		OutWord = Word;
		return true;
	}
}

namespace
{
	// Works on the word after ReadWord has removed any quotes, so a quoted "none" counts as None
	// too.
	bool IsNoneWord(const FString& Word)
	{
		return Word.Equals("None", ESearchCase::IgnoreCase);
	}

	// The object a path names: null for None, false when there is no such object of Class.
	bool ImportObjectPath(FTextReader& Reader, const UClass* Class, UObject*& OutObject)
	{
		FString Path;
		if (!Reader.ReadWord(Path)) return false;
		// Assigned before the checks below, so after a failure OutObject may hold an object of the
		// wrong class: use it only when the result is true.
		OutObject = IsNoneWord(Path) ? nullptr : StaticFindObject(nullptr, nullptr, Path.View());
		// Tested again to tell the null that was asked for from the null of a failed lookup.
		if (IsNoneWord(Path)) return true;
		if (!OutObject) return Reader.Fail(FString::Printf("no object is loaded at '%s'", *Printable(Path.View())), Reader.WordStart());
		// A null Class accepts any object; the interface property passes null and makes its own
		// check.
		if (Class && !OutObject->IsA(Class))
			return Reader.Fail(FString::Printf("'%s' is not a %s", *Printable(Path.View()), *Class->GetName()), Reader.WordStart());
		return true;
	}

	bool ImportDelegate(FTextReader& Reader, FScriptDelegate& Delegate)
	{
		FString Word;
		if (!Reader.ReadWord(Word)) return false;
		if (IsNoneWord(Word))
		{
			Delegate.Unbind();
			return true;
		}
		// The object's path, then the function's name after the last dot.
		const size_t Dot = Word.View().rfind('.');
		// Splits at the last dot because the object's path may hold dots itself:
		// "/Game/Map.Door.Open" looks up "/Game/Map.Door" and the function "Open".
		UObject* Object = Dot == std::string_view::npos ? nullptr : StaticFindObject(nullptr, nullptr, Word.View().substr(0, Dot));
		const FName Function = Dot == std::string_view::npos ? FName() : FName::Find(Word.View().substr(Dot + 1));
		if (!Object)
			return Reader.Fail(FString::Printf("'%s' names no loaded object and function", *Printable(Word.View())), Reader.WordStart());
		// An object was found, so there was a dot, and taking the text after it for the message is
		// valid.
		if (Function.IsNone() || !Object->FindFunction(Function))
		{
			return Reader.Fail(FString::Printf("%s has no function '%s'", *Object->GetName(), *Printable(Word.View().substr(Dot + 1))),
				Reader.WordStart());
		}
		Delegate.BindUFunction(Object, Function);
		return true;
	}

	// Reads "(A,B,...)", calling ReadElement for each element.
	template <typename ReadElementType>
	bool ImportList(FTextReader& Reader, ReadElementType&& ReadElement)
	{
		if (!Reader.Expect('(')) return false;
		// "()" is an empty list and must be recognised before the loop, which demands at least one
		// element.
		if (Reader.Consume(')')) return true;
		// After a comma another element is required: "(1,)" in a list of numbers fails with
		// "expected a value before ')'". ReadElement must stop right behind its element so that
		// the comma or parenthesis can be seen.
		do {
			if (!ReadElement()) return false;
		} while (Reader.Consume(','));
		return Reader.Expect(')');
	}

	bool ImportStruct(FTextReader& Reader, const UScriptStruct* Struct, void* Value)
	{
		using UE::ValueNesting::MaxDepth;
		// Each level is a recursive call, so the limit bounds the stack that a text can use. This
		// return comes before the increment and so needs no decrement.
		if (Reader.Depth >= MaxDepth) return Reader.Fail(FString::Printf("structures nest deeper than %d levels", MaxDepth));
		++Reader.Depth;
		// Members that the text leaves out keep their values; one given twice is a mistake, not an edit.
		TArray<const FProperty*> Given;
		// The result is held rather than returned at once, so that Depth goes back down on failure
		// too. Structures side by side therefore do not add up; only nested ones do.
		const bool bRead = ImportList(Reader, [&] {
			FString Name;
			if (!Reader.ReadWord(Name)) return false;
			const FProperty* Member = Struct->FindPropertyByName(FName::Find(Name.View()));
			if (!Member)
				return Reader.Fail(
					FString::Printf("%s has no member '%s'", *Struct->GetName(), *Printable(Name.View())), Reader.WordStart());
			// Compares the properties found, not the spellings, so two spellings that lead to one
			// member count as the same.
			if (Given.Contains(Member))
				return Reader.Fail(FString::Printf("member '%s' is given twice", *Printable(Name.View())), Reader.WordStart());
			Given.Add(Member);
			if (!Reader.Expect('=')) return false;
			// A plain member's value follows the '=' directly; a fixed array needs a list of its
			// own, as in "Scores=(1,2,3)".
			if (Member->ArrayDim == 1) return Member->ImportValueText(Reader, Member->ContainerPtrToValuePtr(Value));
			int32 Index = 0;
			return ImportList(Reader, [&] {
				// Checked before the element is read, so nothing is written past the array. With
				// ArrayDim 3 a fourth element fails, while "(1,2)" is accepted and leaves the
				// third as it was.
				if (Index >= Member->ArrayDim)
					return Reader.Fail(FString::Printf("%s holds %d elements", *Member->GetName(), Member->ArrayDim));
				return Member->ImportValueText(Reader, Member->ContainerPtrToValuePtr(Value, Index++));
			});
		});
		--Reader.Depth;
		return bRead;
	}

	// The text of a value, for messages that name it.
	FString ValueText(const FProperty* Property, const void* Value)
	{
		FString Text;
		Property->ExportTextItem_Direct(Text, Value);
		return Text;
	}

	// "Owner.Name", as errors name a property.
	FString QualifiedName(const FProperty* Property)
	{
		const UStruct* Owner = Property->GetOwnerStruct();
		return Owner ? Owner->GetName() + "." + Property->GetName() : Property->GetName();
	}
}

bool FProperty::ImportText_Direct(std::string_view Text, void* PropertyValue, FString& OutError) const
{
	// The text is read into a copy, so that bad text leaves the value as it was.
	FScratchValue Copy(this);
	// The copy has to start from the current value, not a default one, because structure members
	// and fixed array elements that the text omits keep what they had.
	CopySingleValue(Copy.Get(), PropertyValue);
	FTextReader Reader(Text);
	// One value must use up the whole text. The second Fail is called to record its message, and
	// its false result makes the condition true. "5 )" for an integer reads 5, then fails at
	// column 3.
	if (!ImportValueText(Reader, Copy.Get()) || (!Reader.AtEnd() && !Reader.Fail("unexpected text after the value")))
	{
		OutError = FString::Printf("%s: column %d: %s", *QualifiedName(this), Reader.GetErrorColumn(), *Reader.GetError());
		return false;
	}
	// The only write to the caller's value, reached after everything has been read. This is why
	// the ImportValueText methods may empty or half fill what they are given before they fail.
	CopySingleValue(PropertyValue, Copy.Get());
	OutError.Empty();
	return true;
}

// Each kind's text form read back.

namespace
{
	bool ImportEnumEntry(FTextReader& Reader, const UEnum* Enum, const FNumericProperty* Numeric, bool bUnsigned, void* Value)
	{
		FString Word;
		int64 Parsed = 0;
		if (!Reader.ReadWord(Word)) return false;
		// Sign and size limit an entry given as a number: with one unsigned byte, 300 is above 255
		// and is refused before the enumeration is asked about it.
		if (!ParseEnumValue(Enum, Word.View(), bUnsigned, Numeric->ElementSize, Parsed))
		{
			return Reader.Fail(
				FString::Printf("'%s' is not an entry of %s", *Printable(Word.View()), *Enum->GetName()), Reader.WordStart());
		}
		Numeric->SetIntPropertyValue(Value, Parsed);
		return true;
	}
}

bool FBoolProperty::ImportValueText(FTextReader& Reader, void* Value) const
{
	FString Word;
	bool Parsed = false;
	if (!Reader.ReadWord(Word)) return false;
	// The whole word has to match, in any case: "yes" and "0" are taken, "yes please" is not.
	if (!ParseBool(Word.View(), Parsed))
		return Reader.Fail(FString::Printf("'%s' is not True or False", *Printable(Word.View())), Reader.WordStart());
	SetPropertyValue(Value, Parsed);
	return true;
}

bool FNumericProperty::ImportValueText(FTextReader& Reader, void* Value) const
{
	FString Word;
	if (!Reader.ReadWord(Word)) return false;
	if (IsFloatingPoint())
	{
		// Parses in the property's own type, since going through a double could round a float
		// twice. ParseFloat writes to Value only when it succeeds.
		const bool bParsed = CastField<FFloatProperty>(this) ? ParseFloat(Word.View(), *static_cast<float*>(Value))
															 : ParseFloat(Word.View(), *static_cast<double*>(Value));
		if (!bParsed)
			return Reader.Fail(FString::Printf("'%s' is not a valid %s", *Printable(Word.View()), *GetCPPType()), Reader.WordStart());
		return true;
	}
	int64 Parsed = 0;
	// ElementSize sets the range: a signed one-byte property takes -128 to 127, so "200" fails
	// instead of wrapping round.
	if (!ParseInteger(Word.View(), IsUnsigned(), ElementSize, Parsed))
	{
		return Reader.Fail(FString::Printf("'%s' is not a valid %s", *Printable(Word.View()), *GetCPPType()), Reader.WordStart());
	}
	SetIntPropertyValue(Value, Parsed);
	return true;
}

bool FByteProperty::ImportValueText(FTextReader& Reader, void* Value) const
{
	// With an enumeration the byte takes entry names as well as numbers; without one it is an
	// ordinary number from 0 to 255.
	if (Enum) return ImportEnumEntry(Reader, Enum, this, true, Value);
	return FNumericProperty::ImportValueText(Reader, Value);
}

bool FEnumProperty::ImportValueText(FTextReader& Reader, void* Value) const
{
	// The underlying property gives the sign and size and does the writing, as it describes how
	// the entry is stored.
	return ImportEnumEntry(Reader, Enum, UnderlyingProp, UnderlyingProp->IsUnsigned(), Value);
}

bool FNameProperty::ImportValueText(FTextReader& Reader, void* Value) const
{
	FString Word;
	if (!Reader.ReadWord(Word)) return false;
	*static_cast<FName*>(Value) = FName(Word);
	return true;
}

// Any word will do, None included, which is plain text here. Text with delimiters needs quotes: a
// bare "Hello, world" is read as "Hello" and then fails at the comma, column 6.
bool FStrProperty::ImportValueText(FTextReader& Reader, void* Value) const
{
	FString Word;
	if (!Reader.ReadWord(Word)) return false;
	*static_cast<FString*>(Value) = Word;
	return true;
}

bool FTextProperty::ImportValueText(FTextReader& Reader, void* Value) const
{
	FString Word;
	if (!Reader.ReadWord(Word)) return false;
	*static_cast<FText*>(Value) = FText::FromString(Word);
	return true;
}

bool FStructProperty::ImportValueText(FTextReader& Reader, void* Value) const
{
	// The nesting depth lives in the reader because it is what these calls share on the way
	// through members and containers back to ImportStruct.
	return ImportStruct(Reader, Struct, Value);
}

bool FObjectPropertyBase::ImportValueText(FTextReader& Reader, void* Value) const
{
	UObject* Object = nullptr;
	if (!ImportObjectPath(Reader, PropertyClass, Object)) return false;
	SetObjectPropertyValue(Value, Object);
	return true;
}

bool FClassProperty::ImportValueText(FTextReader& Reader, void* Value) const
{
	UObject* Object = nullptr;
	if (!ImportObjectPath(Reader, PropertyClass, Object)) return false;
	// The cast relies on PropertyClass being UClass or derived from it, which ImportObjectPath has
	// checked the object against. None skips the test and stores null.
	if (Object && !static_cast<UClass*>(Object)->IsChildOf(MetaClass))
	{
		return Reader.Fail(FString::Printf("%s is not a subclass of %s", *Object->GetName(), *MetaClass->GetName()), Reader.WordStart());
	}
	SetObjectPropertyValue(Value, Object);
	return true;
}

// A soft reference may name an object that is not loaded.
bool FSoftObjectProperty::ImportValueText(FTextReader& Reader, void* Value) const
{
	// There is no lookup here, so a path that leads to nothing is stored without an error.
	FString Path;
	if (!Reader.ReadWord(Path)) return false;
	*static_cast<FSoftObjectPtr*>(Value) = IsNoneWord(Path) ? FSoftObjectPtr() : FSoftObjectPtr(FSoftObjectPath(Path));
	return true;
}

bool FInterfaceProperty::ImportValueText(FTextReader& Reader, void* Value) const
{
	UObject* Object = nullptr;
	if (!ImportObjectPath(Reader, nullptr, Object)) return false;
	if (Object && !Object->GetClass()->ImplementsInterface(InterfaceClass))
	{
		return Reader.Fail(FString::Printf("%s does not implement %s", *Object->GetName(), *InterfaceClass->GetName()), Reader.WordStart());
	}
	FScriptInterface& Reference = *static_cast<FScriptInterface*>(Value);
	Reference.ObjectPointer = Object;
	// Both pointers must change together: this one is the address of the interface within the
	// object just stored, and null when there is no object.
	Reference.InterfacePointer = Object ? Object->GetInterfaceAddress(InterfaceClass) : nullptr;
	return true;
}

bool FArrayProperty::ImportValueText(FTextReader& Reader, void* Value) const
{
	FScriptArrayHelper Helper(this, Value);
	// The text gives the whole array, so old elements go first; they are not merged as structure
	// members are.
	Helper.EmptyValues();
	// The element is added first and then read in place. Its address is asked for after the
	// addition, which may move the storage.
	return ImportList(Reader, [&] { return Inner->ImportValueText(Reader, Helper.GetRawPtr(Helper.AddValue())); });
}

bool FSetProperty::ImportValueText(FTextReader& Reader, void* Value) const
{
	FScriptSetHelper Helper(this, Value);
	Helper.EmptyElements();
	return ImportList(Reader, [&] {
		// Read outside the set, because an element must be complete before it can be looked up or
		// placed. A new one for each round keeps members that a structure's text omits from
		// carrying over from the element before.
		FScratchValue Element(ElementProp);
		// Taken before reading, since an element may consist of many words and WordStart would
		// give the last. In "(3,5,3)" the repeated 3 is reported at column 6.
		const size_t Start = Reader.ValueStart();
		if (!ElementProp->ImportValueText(Reader, Element.Get())) return false;
		if (Helper.FindElementIndex(Element.Get()) >= 0)
		{
			return Reader.Fail(FString::Printf("element %s is given twice", *ValueText(ElementProp, Element.Get())), Start);
		}
		Helper.AddElement(Element.Get());
		return true;
	});
}

// Each pair has its own parentheses, as in "((1,one),(2,two))", and the text replaces the whole
// map.
bool FMapProperty::ImportValueText(FTextReader& Reader, void* Value) const
{
	FScriptMapHelper Helper(this, Value);
	Helper.EmptyValues();
	return ImportList(Reader, [&] {
		FScratchValue Key(KeyProp), PairValue(ValueProp);
		if (!Reader.Expect('(')) return false;
		const size_t KeyStart = Reader.ValueStart();
		if (!KeyProp->ImportValueText(Reader, Key.Get())) return false;
		// Tested before the pair's value is read, so a repeated key is reported even when what
		// follows it is wrong too.
		if (Helper.FindMapIndexWithKey(Key.Get()) >= 0)
		{
			return Reader.Fail(FString::Printf("key %s is given twice", *ValueText(KeyProp, Key.Get())), KeyStart);
		}
		if (!Reader.Expect(',') || !ValueProp->ImportValueText(Reader, PairValue.Get()) || !Reader.Expect(')')) return false;
		// Reached only after the pair's closing parenthesis, so a broken pair adds nothing. The
		// key is known to be new, so FindOrAdd adds it and the copy fills in its value.
		ValueProp->CopySingleValue(Helper.FindOrAdd(Key.Get()), PairValue.Get());
		return true;
	});
}

// Nothing at all, up to the end of the value, means "not set".
bool FOptionalProperty::ImportValueText(FTextReader& Reader, void* Value) const
{
	const char Next = Reader.Peek();
	// The delimiter is only looked at and stays for the enclosing list: "(A=,B=2)" unsets A and
	// goes on to B. A set but empty string is written as "".
	if (Next == '\0' || Next == ',' || Next == ')')
	{
		MarkUnset(Value);
		return true;
	}
	return ValueProperty->ImportValueText(Reader, MarkSetAndGetInitializedValuePointerToReplace(Value));
}

bool FDelegateProperty::ImportValueText(FTextReader& Reader, void* Value) const
{
	return ImportDelegate(Reader, *static_cast<FScriptDelegate*>(Value));
}

// The bindings are a set: each once, None never.
bool FMulticastDelegateProperty::ImportValueText(FTextReader& Reader, void* Value) const
{
	TArray<FScriptDelegate>& Bindings = static_cast<FMulticastScriptDelegate*>(Value)->InvocationList;
	// The list given replaces the earlier bindings, so "()" removes them all.
	Bindings.Empty();
	return ImportList(Reader, [&] {
		FScriptDelegate Binding;
		const size_t Start = Reader.ValueStart();
		if (!ImportDelegate(Reader, Binding)) return false;
		// ImportDelegate accepts None by unbinding, which leaves no object; a single delegate may
		// be so, but an entry of this list may not.
		if (!Binding.GetUObject()) return Reader.Fail("None is not a binding; a list without any is ()", Start);
		if (Bindings.Contains(Binding))
		{
			return Reader.Fail(
				FString::Printf("binding %s.%s is given twice", *Binding.GetUObject()->GetPathName(), Binding.GetFunctionName().GetChars()),
				Start);
		}
		Bindings.Add(Binding);
		return true;
	});
}
