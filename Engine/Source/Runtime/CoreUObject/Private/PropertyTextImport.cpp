// Reading property values from the engine's text form (see the export), as the
// editor pastes them and console commands give their arguments. The first error
// is kept with the column where it was met.
#include "UObject/UObjectGlobals.h"
#include "PropertyValueText.h"
#include "ScratchValue.h"
#include "ValueNesting.h"
#include <algorithm>
#include <charconv>

namespace
{
	using namespace UE::PropertyText;

	// Walks one value's text and keeps the first error with where it was met.
	class FTextReader
	{
	public:
		explicit FTextReader(std::string_view InText) : Text(InText) {}

		char Peek()
		{
			while (Position < Text.size() && IsSpace(Text[Position])) ++Position;
			return Position < Text.size() ? Text[Position] : '\0';
		}
		bool AtEnd() { return Peek() == '\0' && Position >= Text.size(); }
		bool Consume(char Character)
		{
			if (Peek() != Character || AtEnd()) return false;
			++Position;
			return true;
		}
		bool Expect(char Character) { return Consume(Character) || Fail(AtEnd() ? FString::Printf("expected '%c' before the end", Character) : FString::Printf("expected '%c'", Character)); }
		// A quoted string with its escapes, or a bare word up to the next delimiter.
		bool ReadWord(FString& OutWord);
		// Where the last word began, for errors about what it says.
		size_t WordStart() const { return LastWordStart; }
		// Where the next value begins.
		size_t ValueStart()
		{
			Peek();
			return Position;
		}

		// Structures being read, one inside the other.
		int32 Depth = 0;

		bool Fail(const FString& Message) { return Fail(Message, Position); }
		bool Fail(const FString& Message, size_t At)
		{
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

		std::string_view Text;
		size_t Position = 0;
		size_t LastWordStart = 0;
		FString Error;
		size_t ErrorPosition = 0;
	};

	bool FTextReader::ReadWord(FString& OutWord)
	{
		Peek();
		LastWordStart = Position;
		if (Position < Text.size() && Text[Position] == '"') return ReadQuoted(OutWord);
		size_t End = Position;
		while (End < Text.size() && !IsDelimiter(Text[End])) ++End;
		size_t Last = End;
		while (Last > Position && IsSpace(Text[Last - 1])) --Last;
		if (Last == Position) return Fail(End < Text.size() ? FString::Printf("expected a value before '%c'", Text[End]) : FString("expected a value"));
		OutWord = FString(Text.substr(Position, Last - Position));
		Position = End;
		return true;
	}

	bool FTextReader::ReadQuoted(FString& OutWord)
	{
		const size_t Open = Position++;
		FString Word;
		while (Position < Text.size() && Text[Position] != '"')
		{
			const char Character = Text[Position++];
			if (Character != '\\')
			{
				Word += Character;
				continue;
			}
			const size_t Escape = Position - 1;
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
				const std::from_chars_result Result = std::from_chars(Text.data() + Position, Text.data() + std::min(Position + 2, Text.size()), Byte, 16);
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
		OutWord = Word;
		return true;
	}

	bool ImportValue(FTextReader& Reader, const FProperty* Property, void* Value);

	bool IsNoneWord(const FString& Word) { return Word.Equals("None", ESearchCase::IgnoreCase); }

	// The object a path names: null for None, false when there is no such object of Class.
	bool ImportObjectPath(FTextReader& Reader, const UClass* Class, UObject*& OutObject)
	{
		FString Path;
		if (!Reader.ReadWord(Path)) return false;
		OutObject = IsNoneWord(Path) ? nullptr : StaticFindObject(nullptr, nullptr, Path.View());
		if (IsNoneWord(Path)) return true;
		if (!OutObject) return Reader.Fail(FString::Printf("no object is loaded at '%s'", *Printable(Path.View())), Reader.WordStart());
		if (Class && !OutObject->IsA(Class)) return Reader.Fail(FString::Printf("'%s' is not a %s", *Printable(Path.View()), *Class->GetName()), Reader.WordStart());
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
		UObject* Object = Dot == std::string_view::npos ? nullptr : StaticFindObject(nullptr, nullptr, Word.View().substr(0, Dot));
		const FName Function = Dot == std::string_view::npos ? FName() : FName::Find(Word.View().substr(Dot + 1));
		if (!Object) return Reader.Fail(FString::Printf("'%s' names no loaded object and function", *Printable(Word.View())), Reader.WordStart());
		if (Function.IsNone() || !Object->FindFunction(Function))
		{
			return Reader.Fail(FString::Printf("%s has no function '%s'", *Object->GetName(), *Printable(Word.View().substr(Dot + 1))), Reader.WordStart());
		}
		Delegate.BindUFunction(Object, Function);
		return true;
	}

	// Reads "(A,B,...)", calling ReadElement for each element.
	template <typename ReadElementType>
	bool ImportList(FTextReader& Reader, ReadElementType&& ReadElement)
	{
		if (!Reader.Expect('(')) return false;
		if (Reader.Consume(')')) return true;
		do
		{
			if (!ReadElement()) return false;
		} while (Reader.Consume(','));
		return Reader.Expect(')');
	}

	bool ImportStruct(FTextReader& Reader, const UScriptStruct* Struct, void* Value)
	{
		using UE::ValueNesting::MaxDepth;
		if (Reader.Depth >= MaxDepth) return Reader.Fail(FString::Printf("structures nest deeper than %d levels", MaxDepth));
		++Reader.Depth;
		// Members that the text leaves out keep their values; one given twice is a mistake, not an edit.
		TArray<const FProperty*> Given;
		const bool bRead = ImportList(Reader, [&] {
			FString Name;
			if (!Reader.ReadWord(Name)) return false;
			const FProperty* Member = Struct->FindPropertyByName(FName::Find(Name.View()));
			if (!Member) return Reader.Fail(FString::Printf("%s has no member '%s'", *Struct->GetName(), *Printable(Name.View())), Reader.WordStart());
			if (Given.Contains(Member)) return Reader.Fail(FString::Printf("member '%s' is given twice", *Printable(Name.View())), Reader.WordStart());
			Given.Add(Member);
			if (!Reader.Expect('=')) return false;
			if (Member->ArrayDim == 1) return ImportValue(Reader, Member, Member->ContainerPtrToValuePtr(Value));
			int32 Index = 0;
			return ImportList(Reader, [&] {
				if (Index >= Member->ArrayDim) return Reader.Fail(FString::Printf("%s holds %d elements", *Member->GetName(), Member->ArrayDim));
				return ImportValue(Reader, Member, Member->ContainerPtrToValuePtr(Value, Index++));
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

	bool ImportNumber(FTextReader& Reader, const FNumericProperty* Numeric, void* Value)
	{
		FString Word;
		if (!Reader.ReadWord(Word)) return false;
		if (const UEnum* Enum = Numeric->GetIntPropertyEnum())
		{
			int64 Parsed = 0;
			if (!ParseEnumValue(Enum, Word.View(), true, Numeric->ElementSize, Parsed))
			{
				return Reader.Fail(FString::Printf("'%s' is not an entry of %s", *Printable(Word.View()), *Enum->GetName()), Reader.WordStart());
			}
			Numeric->SetIntPropertyValue(Value, Parsed);
			return true;
		}
		if (Numeric->IsFloatingPoint())
		{
			const bool bParsed = CastField<FFloatProperty>(Numeric) ? ParseFloat(Word.View(), *static_cast<float*>(Value))
																	: ParseFloat(Word.View(), *static_cast<double*>(Value));
			if (!bParsed) return Reader.Fail(FString::Printf("'%s' is not a valid %s", *Printable(Word.View()), *Numeric->GetCPPType()), Reader.WordStart());
			return true;
		}
		int64 Parsed = 0;
		if (!ParseInteger(Word.View(), Numeric->IsUnsigned(), Numeric->ElementSize, Parsed))
		{
			return Reader.Fail(FString::Printf("'%s' is not a valid %s", *Printable(Word.View()), *Numeric->GetCPPType()), Reader.WordStart());
		}
		Numeric->SetIntPropertyValue(Value, Parsed);
		return true;
	}

	bool ImportValue(FTextReader& Reader, const FProperty* Property, void* Value)
	{
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			FString Word;
			bool Parsed = false;
			if (!Reader.ReadWord(Word)) return false;
			if (!ParseBool(Word.View(), Parsed)) return Reader.Fail(FString::Printf("'%s' is not True or False", *Printable(Word.View())), Reader.WordStart());
			Bool->SetPropertyValue(Value, Parsed);
			return true;
		}
		if (const FEnumProperty* Enum = CastField<FEnumProperty>(Property))
		{
			FString Word;
			int64 Parsed = 0;
			const FNumericProperty* Underlying = Enum->GetUnderlyingProperty();
			if (!Reader.ReadWord(Word)) return false;
			if (!ParseEnumValue(Enum->GetEnum(), Word.View(), Underlying->IsUnsigned(), Underlying->ElementSize, Parsed))
			{
				return Reader.Fail(FString::Printf("'%s' is not an entry of %s", *Printable(Word.View()), *Enum->GetEnum()->GetName()), Reader.WordStart());
			}
			Underlying->SetIntPropertyValue(Value, Parsed);
			return true;
		}
		if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property)) return ImportNumber(Reader, Numeric, Value);
		if (CastField<FNameProperty>(Property) || CastField<FStrProperty>(Property) || CastField<FTextProperty>(Property))
		{
			FString Word;
			if (!Reader.ReadWord(Word)) return false;
			if (CastField<FNameProperty>(Property)) *static_cast<FName*>(Value) = FName(Word);
			else if (CastField<FStrProperty>(Property)) *static_cast<FString*>(Value) = Word;
			else *static_cast<FText*>(Value) = FText::FromString(Word);
			return true;
		}
		if (const FStructProperty* Struct = CastField<FStructProperty>(Property)) return ImportStruct(Reader, Struct->Struct, Value);
		// A soft reference may name an object that is not loaded.
		if (CastField<FSoftObjectProperty>(Property))
		{
			FString Path;
			if (!Reader.ReadWord(Path)) return false;
			*static_cast<FSoftObjectPtr*>(Value) = IsNoneWord(Path) ? FSoftObjectPtr() : FSoftObjectPtr(FSoftObjectPath(Path));
			return true;
		}
		if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property))
		{
			UObject* Object = nullptr;
			if (!ImportObjectPath(Reader, ObjectProperty->PropertyClass, Object)) return false;
			const FClassProperty* ClassProperty = CastField<FClassProperty>(Property);
			if (Object && ClassProperty && !static_cast<UClass*>(Object)->IsChildOf(ClassProperty->MetaClass))
			{
				return Reader.Fail(FString::Printf("%s is not a subclass of %s", *Object->GetName(), *ClassProperty->MetaClass->GetName()), Reader.WordStart());
			}
			ObjectProperty->SetObjectPropertyValue(Value, Object);
			return true;
		}
		if (const FInterfaceProperty* Interface = CastField<FInterfaceProperty>(Property))
		{
			UObject* Object = nullptr;
			if (!ImportObjectPath(Reader, nullptr, Object)) return false;
			if (Object && !Object->GetClass()->ImplementsInterface(Interface->InterfaceClass))
			{
				return Reader.Fail(FString::Printf("%s does not implement %s", *Object->GetName(), *Interface->InterfaceClass->GetName()), Reader.WordStart());
			}
			FScriptInterface& Reference = *static_cast<FScriptInterface*>(Value);
			Reference.ObjectPointer = Object;
			Reference.InterfacePointer = Object ? Object->GetInterfaceAddress(Interface->InterfaceClass) : nullptr;
			return true;
		}
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			FScriptArrayHelper Helper(Array, Value);
			Helper.EmptyValues();
			return ImportList(Reader, [&] { return ImportValue(Reader, Array->Inner, Helper.GetRawPtr(Helper.AddValue())); });
		}
		if (const FSetProperty* Set = CastField<FSetProperty>(Property))
		{
			FScriptSetHelper Helper(Set, Value);
			Helper.EmptyElements();
			return ImportList(Reader, [&] {
				FScratchValue Element(Set->ElementProp);
				const size_t Start = Reader.ValueStart();
				if (!ImportValue(Reader, Set->ElementProp, Element.Get())) return false;
				if (Helper.FindElementIndex(Element.Get()) >= 0)
				{
					return Reader.Fail(FString::Printf("element %s is given twice", *ValueText(Set->ElementProp, Element.Get())), Start);
				}
				Helper.AddElement(Element.Get());
				return true;
			});
		}
		if (const FMapProperty* Map = CastField<FMapProperty>(Property))
		{
			FScriptMapHelper Helper(Map, Value);
			Helper.EmptyValues();
			return ImportList(Reader, [&] {
				FScratchValue Key(Map->KeyProp), PairValue(Map->ValueProp);
				if (!Reader.Expect('(')) return false;
				const size_t KeyStart = Reader.ValueStart();
				if (!ImportValue(Reader, Map->KeyProp, Key.Get())) return false;
				if (Helper.FindMapIndexWithKey(Key.Get()) >= 0)
				{
					return Reader.Fail(FString::Printf("key %s is given twice", *ValueText(Map->KeyProp, Key.Get())), KeyStart);
				}
				if (!Reader.Expect(',') || !ImportValue(Reader, Map->ValueProp, PairValue.Get()) || !Reader.Expect(')')) return false;
				Map->ValueProp->CopySingleValue(Helper.FindOrAdd(Key.Get()), PairValue.Get());
				return true;
			});
		}
		if (const FOptionalProperty* Optional = CastField<FOptionalProperty>(Property))
		{
			const char Next = Reader.Peek();
			if (Next == '\0' || Next == ',' || Next == ')')
			{
				Optional->MarkUnset(Value);
				return true;
			}
			return ImportValue(Reader, Optional->GetValueProperty(), Optional->MarkSetAndGetInitializedValuePointerToReplace(Value));
		}
		if (CastField<FDelegateProperty>(Property)) return ImportDelegate(Reader, *static_cast<FScriptDelegate*>(Value));
		if (CastField<FMulticastDelegateProperty>(Property))
		{
			TArray<FScriptDelegate>& Bindings = static_cast<FMulticastScriptDelegate*>(Value)->InvocationList;
			Bindings.Empty();
			return ImportList(Reader, [&] {
				FScriptDelegate Binding;
				if (!ImportDelegate(Reader, Binding)) return false;
				if (Binding.GetUObject()) Bindings.AddUnique(Binding);
				return true;
			});
		}
		return Reader.Fail(FString::Printf("a %s has no text form", Property->GetClass()->Name));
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
	CopySingleValue(Copy.Get(), PropertyValue);
	FTextReader Reader(Text);
	if (!ImportValue(Reader, this, Copy.Get()) || (!Reader.AtEnd() && !Reader.Fail("unexpected text after the value")))
	{
		OutError = FString::Printf("%s: column %d: %s", *QualifiedName(this), Reader.GetErrorColumn(), *Reader.GetError());
		return false;
	}
	CopySingleValue(PropertyValue, Copy.Get());
	OutError.Empty();
	return true;
}
