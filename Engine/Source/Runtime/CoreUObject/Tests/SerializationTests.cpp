// Saved values: objects and structures saved by property name and type, and
// loaded back by name from data that may have been saved by another version.
#include "Serialization/MemoryWriter.h"
#include "Serialization/ObjectReader.h"
#include "Serialization/ObjectWriter.h"
#include "Serialization/PropertyTag.h"
#include "RegistryTestSupport.h"
#include "SerializationTestSupport.h"
#include "ValuesFixture.h"
#include "UObject/Package.h"
#include <functional>
#include <vector>

using namespace ReflectionTest;

namespace
{
	// Adds nothing to ValuesFixture; it gives these tests a suite name of their own.
	class SavedValues : public ValuesFixture
	{
	};

	// A saved form written tag by tag, as an older or damaged version might have saved it.
	class FSavedForm
	{
	public:
		// Appends one value as a tag followed by its bytes. Type is not checked against what Write
		// puts out, which lets a test save a mismatch: Write(uint16(5)) under IntProperty makes a
		// tag of size 2 for a property of 4 bytes.
		template <typename WriteType>
		FSavedForm& Add(const char* Name, const char* Type, WriteType&& Write, int32 Index = 0)
		{
			// Written to a buffer of its own first, because the tag stands before the value and
			// has to hold its size.
			TArray<uint8> Payload;
			FMemoryWriter PayloadWriter(Payload);
			Write(PayloadWriter);
			FPropertyTag Tag{Name, Type, Index, Payload.Num()};
			Writer << Tag;
			Writer.Serialize(Payload.GetData(), Payload.Num());
			return *this;
		}
		// Closes the list with a tag named None and returns a copy of the bytes, so the result
		// outlives a temporary form. Call it once, last: anything added later would stand behind
		// the closing tag.
		TArray<uint8> End()
		{
			FPropertyTag Tag;
			Tag.Name = "None";
			Writer << Tag;
			return Bytes;
		}

	private:
		TArray<uint8> Bytes;
		// Declared after Bytes, which it writes into: members are constructed in this order.
		FMemoryWriter Writer{Bytes};
	};

	// The value is copied into the lambda, so the writer can be kept in a table of cases and run
	// later. It is mutable because an archive's << takes a reference it may change.
	template <typename T>
	auto Write(T Value)
	{
		return [Value](FArchive& Ar) mutable { Ar << Value; };
	}
	// An object reference saved by path: the byte 1, then the path as text. Path is kept as a
	// pointer, so it must outlive the writer; the callers pass literals.
	auto WriteObjectPath(const char* Path)
	{
		return [Path](FArchive& Ar) {
			uint8 ByPath = 1;
			FString Text(Path);
			Ar << ByPath << Text;
		};
	}

	// A sub-object saved inline: its class, its name, then its properties.
	auto WriteInline(const char* ClassPath, const char* Name, TArray<uint8> Properties = FSavedForm().End())
	{
		// The byte 2 marks the inline form. When no Properties are given, the sub-object's list
		// holds its closing tag alone.
		return [ClassPath, Name, Properties](FArchive& Ar) {
			uint8 Inline = 2;
			FString Class(ClassPath);
			FName ObjectName(Name);
			Ar << Inline << Class << ObjectName;
			// Serialize takes a buffer it could also load into, hence the cast; a writer only
			// reads from it.
			Ar.Serialize(const_cast<uint8*>(Properties.GetData()), Properties.Num());
		};
	}

	// The properties of a part whose chain of children goes on for Levels more parts.
	TArray<uint8> PartChainForm(int32 Levels)
	{
		// With Levels 0 this is an empty list, with 2 a Child that holds a Child. Put inside a
		// saved Part, PartChainForm(99) therefore describes 100 parts.
		FSavedForm Form;
		if (Levels > 0)
			Form.Add("Child", "ObjectProperty", WriteInline("/Script/CoreUObjectFixtures.FixturePart", "Child", PartChainForm(Levels - 1)));
		return Form.End();
	}

	// Sizes of the saved form, for forms built as a saved one would be.
	int64 SavedSize(FPropertyTag Tag)
	{
		// Measures by writing the tag to a throwaway buffer, so the number follows the real
		// format. The tag is taken by value because << needs something it may change.
		TArray<uint8> Bytes;
		FMemoryWriter Writer(Bytes);
		Writer << Tag;
		return Bytes.Num();
	}

	// The saved form of an object whose Tree nests Levels deep, each node holding
	// one child: built level by level, not by copying each level into the next.
	TArray<uint8> DeepTreeForm(int32 Levels)
	{
		// Measured with size 0 and written later with other sizes. The sums below hold because the
		// size field takes the same number of bytes whatever its value.
		const FPropertyTag Children{"Children", "ArrayProperty(StructProperty(FixtureNode))", 0, 0};
		FPropertyTag End;
		End.Name = "None";
		const int64 EndSize = SavedSize(End), ChildrenSize = SavedSize(Children);
		// The size of each node's list, from the leaf out.
		TArray<int64> ListSizes;
		// ListSizes[0] is the leaf, which has nothing but its closing tag. Each further entry
		// wraps the one before in a Children tag, a 4-byte count and a closing tag of its own, so
		// ListSizes[1] is ChildrenSize + 4 + 2 * EndSize.
		ListSizes.Add(EndSize);
		for (int32 Level = 0; Level < Levels; ++Level) ListSizes.Add(ChildrenSize + int64(sizeof(int32)) + ListSizes.Last() + EndSize);
		TArray<uint8> Bytes;
		FMemoryWriter Writer(Bytes);
		// The last entry is the root node's list, which is the whole value of Tree.
		FPropertyTag Tree{"Tree", "StructProperty(FixtureNode)", 0, int32(ListSizes.Last())};
		Writer << Tree;
		// Writes from the root inward. The node at Level announces a count and the list one level
		// further in, hence ListSizes[Level - 1]; at Level 1 that is the leaf's.
		for (int32 Level = Levels; Level > 0; --Level)
		{
			FPropertyTag Tag = Children;
			Tag.Size = int32(sizeof(int32) + ListSizes[Level - 1]);
			int32 One = 1;
			Writer << Tag << One;
		}
		// All closing tags come together at the end: one for each of the Levels + 1 nodes and one
		// for the object itself. With Levels 1 that is three, for leaf, root and object.
		for (int32 Level = 0; Level <= Levels + 1; ++Level) Writer << End;
		return Bytes;
	}

	// One message to a line, to be shown when an expectation fails.
	FString Joined(const TArray<FString>& Messages)
	{
		FString Text;
		for (const FString& Message : Messages) Text += Message + "\n";
		return Text;
	}

	// True if some message has Text anywhere in it, so a test can give just the part of a message
	// it cares about.
	bool AnyContains(const TArray<FString>& Messages, const char* Text)
	{
		return Messages.FindByPredicate([Text](const FString& Message) { return Message.Contains(Text); }) != nullptr;
	}
}

// Saves one filled object both ways and loads each result into a new one. Loading differences
// works only because the new object starts from the same constructed values.
TEST_F(SavedValues, EveryKindOfPropertyLoadsAsSaved)
{
	UFixtureValues* Saved = NewFilledValues();
	for (const bool bDoDelta : {true, false})
	{
		SCOPED_TRACE(bDoDelta ? "differences from the defaults" : "in full");
		UFixtureValues* Loaded = NewValues();
		LoadObject(Loaded, SaveObject(Saved, bDoDelta));
		for (TFieldIterator<FProperty> It(ValuesClass); It; ++It)
		{
			const FName Name = It->GetFName();
			// The first two kinds are not saved, so they cannot match. Part and Parts are loaded
			// as new objects, so they are compared by content further down.
			if (It->HasAnyPropertyFlags(CPF_Transient | CPF_SkipSerialization) || Name == "Part" || Name == "Parts") continue;
			// A fixed array is one property with several elements; any other property has an
			// ArrayDim of 1.
			for (int32 Index = 0; Index < It->ArrayDim; ++Index)
			{
				EXPECT_TRUE(It->Identical(It->ContainerPtrToValuePtr(Loaded, Index), It->ContainerPtrToValuePtr(Saved, Index)))
					<< *It->GetName();
			}
		}
		EXPECT_EQ(Loaded->Label.View(), Saved->Label.View()) << "with its case";
		EXPECT_EQ(Loaded->Handler.InterfacePointer, Saved->Handler.InterfacePointer);
		EXPECT_EQ(Loaded->Scratch, 0) << "transient";
		EXPECT_FALSE(Loaded->Count_IsSet) << "skips serialisation";

		// Instanced parts are saved inline and loaded as the loading object's own.
		ASSERT_TRUE(Loaded->Part && Loaded->Part->Child);
		// The outer has to be the object that was loaded into, not the one saved, or two objects
		// would share a part.
		EXPECT_EQ(Loaded->Part->GetOuter(), Loaded);
		EXPECT_EQ(Loaded->Part->GetFName(), FName("Part"));
		EXPECT_EQ(Loaded->Part->Depth, 1);
		EXPECT_EQ(Loaded->Part->Child->GetOuter(), Loaded->Part);
		EXPECT_EQ(Loaded->Part->Child->Depth, 2);
		ASSERT_EQ(Loaded->Parts.Num(), 2);
		EXPECT_EQ(Loaded->Parts[1]->GetOuter(), Loaded);
		EXPECT_EQ(Loaded->Parts[1]->GetFName(), FName("Second"));
		EXPECT_EQ(Loaded->Parts[1]->Depth, 4);
	}
}

TEST_F(SavedValues, OnlyDifferencesFromTheDefaultsAreSavedUnlessAskedForInFull)
{
	UFixtureValues* Values = NewValues();
	Values->Label = "Start"; // the default is "start": a difference of case is a difference
	Values->Fixed[1] = 5;
	Values->Scratch = 1;
	Values->Count_IsSet = true;
	// Fixed has three elements and only the one at index 1 was changed, so it alone is listed.
	// Scratch and Count_IsSet were changed too and must still be missing.
	EXPECT_EQ(SavedPropertyNames(SaveObject(Values, true)), (TArray<FString>{"Label", "Fixed[1]"}));

	const TArray<FString> Full = SavedPropertyNames(SaveObject(Values));
	int32 Expected = 0;
	// Elements are counted, not properties, as each element of a fixed array is saved under a tag
	// of its own.
	for (TFieldIterator<FProperty> It(ValuesClass); It; ++It) Expected += It->ArrayDim;
	EXPECT_EQ(Full.Num(), Expected - 2) << "all but the transient and the skipped one";
	EXPECT_FALSE(Full.Contains("Scratch"));
	EXPECT_FALSE(Full.Contains("Count_IsSet"));
	EXPECT_TRUE(Full.Contains("Count") && Full.Contains("Fixed[2]") && Full.Contains("OnChanged"));
}

// Each case puts one value that no longer fits between two good ones. The reader has to name it,
// leave the property alone and go on to the next tag.
TEST_F(SavedValues, DataSavedByAnotherVersionLoadsWhatStillFitsAndNamesTheRest)
{
	// An array of one row whose only saved member is an enumeration entry that does not exist. The
	// fault lies two levels down, so the message has to give the way there, Rows[0].Color, and the
	// whole of Rows is left alone.
	const auto BadRow = [](FArchive& Ar) {
		int32 Num = 1;
		Ar << Num;
		FSavedForm Row;
		const TArray<uint8> RowBytes = Row.Add("Color", "EnumProperty(EFixtureColor)", Write(FString("Purple"))).End();
		Ar.Serialize(const_cast<uint8*>(RowBytes.GetData()), RowBytes.Num());
	};
	// What has merely gone away gives a warning, and what is there but cannot be taken gives an
	// error; null means that the list must be empty. The fixed array case saves index 3 where only
	// 0 to 2 exist, and the last case offers 2 bytes where an int32 needs 4.
	const struct
	{
		const char* Case;
		std::function<FSavedForm&(FSavedForm&)> AddBad;
		const char* Warning; // or null
		const char* Error; // or null
	} Cases[] = {
		{"a property removed since", [](FSavedForm& F) -> FSavedForm& { return F.Add("Gone", "IntProperty", Write(int32(5))); },
			"FixtureValues.Gone: no such property any more", nullptr},
		{"a property made transient since", [](FSavedForm& F) -> FSavedForm& { return F.Add("Scratch", "IntProperty", Write(int32(5))); },
			"FixtureValues.Scratch: the property is not saved any more", nullptr},
		{"a fixed array shorter now", [](FSavedForm& F) -> FSavedForm& { return F.Add("Fixed", "IntProperty", Write(int32(5)), 3); },
			"FixtureValues.Fixed: element 3 was saved, but the property has 3", nullptr},
		{"a type changed since", [](FSavedForm& F) -> FSavedForm& { return F.Add("Count", "StrProperty", Write(FString("5"))); }, nullptr,
			"FixtureValues.Count: saved as StrProperty, but the property is IntProperty"},
		{"an entry removed since",
			[](FSavedForm& F) -> FSavedForm& { return F.Add("Color", "EnumProperty(EFixtureColor)", Write(FString("Purple"))); }, nullptr,
			"FixtureValues.Color: 'Purple' is not an entry of EFixtureColor; it was left as it was"},
		{"a number that no entry has",
			[](FSavedForm& F) -> FSavedForm& { return F.Add("Color", "EnumProperty(EFixtureColor)", Write(FString("7"))); }, nullptr,
			"FixtureValues.Color: '7' is not an entry of EFixtureColor; it was left as it was"},
		{"an entry inside an array of structures",
			[&](FSavedForm& F) -> FSavedForm& { return F.Add("Rows", "ArrayProperty(StructProperty(FixtureRow))", BadRow); }, nullptr,
			"FixtureValues.Rows[0].Color: 'Purple' is not an entry of EFixtureColor; FixtureValues.Rows was left as it was"},
		{"an object that is not loaded",
			[](FSavedForm& F) -> FSavedForm& { return F.Add("Plain", "ObjectProperty", WriteObjectPath("/Script/Nowhere.Thing")); },
			nullptr, "FixtureValues.Plain: refers to /Script/Nowhere.Thing, which is not loaded"},
		{"a class outside the allowed ones",
			[](FSavedForm& F) -> FSavedForm& { return F.Add("PartClass", "ClassProperty", WriteObjectPath("/Script/CoreUObject.Object")); },
			nullptr, "FixtureValues.PartClass: Object is not a subclass of FixturePart"},
		{"a value cut short", [](FSavedForm& F) -> FSavedForm& { return F.Add("Count", "IntProperty", Write(uint16(5))); }, nullptr,
			"FixtureValues.Count: its saved value is malformed"},
	};
	const UFixtureValues* Defaults = NewValues();
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Case);
		FSavedForm Form;
		// A good value ahead of the bad one; Label follows behind it. Label arrives only if the
		// reader goes on at the right byte after the bad value.
		Form.Add("Numbers", "ArrayProperty(IntProperty)", [](FArchive& Ar) {
			int32 Num = 1, Value = 9;
			Ar << Num << Value;
		});
		const TArray<uint8> Bytes = Case.AddBad(Form).Add("Label", "StrProperty", Write(FString("after"))).End();

		UFixtureValues* Loaded = NewValues();
		FObjectReader Reader(Loaded, Bytes);
		// False although errors may be listed: IsError speaks of data that is unreadable as a
		// whole, not of single values that were refused.
		EXPECT_FALSE(Reader.IsError());
		EXPECT_TRUE(Case.Warning ? AnyContains(Reader.GetWarnings(), Case.Warning) : Reader.GetWarnings().IsEmpty())
			<< *Joined(Reader.GetWarnings());
		EXPECT_TRUE(Case.Error ? AnyContains(Reader.GetErrors(), Case.Error) : Reader.GetErrors().IsEmpty()) << *Joined(Reader.GetErrors());
		// What was saved around the bad value loads; the bad value stays as it was.
		EXPECT_EQ(Loaded->Numbers, (TArray<int32>{9}));
		EXPECT_EQ(Loaded->Label, "after");
		// Checked for each case, whichever property it was about, so a value landing in the wrong
		// place would show too.
		EXPECT_EQ(Loaded->Count, Defaults->Count);
		EXPECT_EQ(Loaded->Color, Defaults->Color);
		EXPECT_EQ(Loaded->Fixed[2], Defaults->Fixed[2]);
		EXPECT_EQ(Loaded->Plain, nullptr);
		EXPECT_EQ(Loaded->PartClass.Get(), nullptr);
	}
}

// First cuts the data at each possible length, then changes each byte in turn. Only the first half
// checks what the object holds, because a changed byte can still make a valid value.
TEST_F(SavedValues, DataCutShortOrDamagedIsNeverReadPastItsEnd)
{
	TArray<uint8> Bytes = SaveObject(NewFilledValues());
	const UFixtureValues* Fresh = NewValues();
	// Stops one short of the full length, so at least the last byte is always missing. Even that
	// breaks the closing tag, and the whole list must be refused.
	for (int32 Length = 0; Length < Bytes.Num(); ++Length)
	{
		UFixtureValues* Loaded = NewValues();
		// The reader gets a copy of just the first Length bytes, so the data really ends there and
		// not merely by a count.
		FObjectReader Reader(Loaded, TArray<uint8>(Bytes.GetData(), Length));
		EXPECT_TRUE(Reader.IsError() &&
			AnyContains(Reader.GetErrors(), "FixtureValues: the saved data is cut short or malformed; nothing of it was loaded"))
			<< "cut at " << Length;
		// Nothing of a list that is not whole is taken: no value, no sub-object.
		for (TFieldIterator<FProperty> It(ValuesClass); It; ++It)
		{
			for (int32 Index = 0; Index < It->ArrayDim; ++Index)
			{
				ASSERT_TRUE(It->Identical(It->ContainerPtrToValuePtr(Loaded, Index), It->ContainerPtrToValuePtr(Fresh, Index)))
					<< *It->GetName() << " cut at " << Length;
			}
		}
		// Comparing properties would miss a sub-object that was made and then not assigned, so
		// whatever lives inside the object is counted as well.
		int32 Inners = 0;
		ForEachObjectWithOuter(Loaded, [&Inners](UObject*) { ++Inners; });
		ASSERT_EQ(Inners, 0) << "cut at " << Length;
		// There is one object for each byte of the data, so they are destroyed as the loop goes.
		Loaded->ConditionalBeginDestroy();
	}
	// Any byte changed: whatever it does to the values, the load stays inside the data.
	for (int32 Index = 0; Index < Bytes.Num(); ++Index)
	{
		// Flips four bits of the byte, so its value is sure to change; the same operation after
		// the load brings the old value back before the next byte has its turn.
		Bytes[Index] ^= 0xa5;
		UFixtureValues* Loaded = NewValues();
		FObjectReader Reader(Loaded, Bytes);
		Loaded->ConditionalBeginDestroy();
		Bytes[Index] ^= 0xa5;
	}
}

// One limit for both sides, checked as values are saved: what nests deeper is
// left out with an error that names it, and what was saved loads whole.
TEST_F(SavedValues, ValuesNestedBeyondTheLimitAreNotSavedAndWhatIsSavedLoads)
{
	// 64 is the last depth that is saved whole, 70 lies just beyond it, and 2000 lies far beyond.
	for (const int32 Levels : {64, 70, 2000})
	{
		SCOPED_TRACE(Levels);
		UFixtureValues* Values = NewValues();
		UObject* Outer = Values;
		// Points at the pointer to be filled next: first the object's Part, then the Child of each
		// part just made. This builds the chain in a loop however long it is.
		UFixturePart** Slot = &Values->Part;
		for (int32 Level = 0; Level < Levels; ++Level)
		{
			*Slot = NewPart(Outer, "Part", Level);
			Outer = *Slot;
			Slot = &(*Slot)->Child;
		}
		TArray<uint8> Bytes;
		FObjectWriter Writer(Values, Bytes, false);
		if (Levels > 64)
		{
			// Part is the first level, and 63 times .Child leads to the 64th. The message adds one
			// more, the 65th part, which is the first to be left out.
			FString Deepest = "FixtureValues.Part";
			for (int32 Level = 1; Level < 64; ++Level) Deepest += ".Child";
			EXPECT_TRUE(Writer.IsError());
			EXPECT_TRUE(AnyContains(
				Writer.GetErrors(), *(Deepest + ".Child: sub-objects and structures nest deeper than 64 levels; it was not saved")))
				<< *Joined(Writer.GetErrors());
		}
		else { EXPECT_TRUE(Writer.GetErrors().IsEmpty()) << *Joined(Writer.GetErrors()); }
		UFixtureValues* Loaded = NewValues();
		LoadObject(Loaded, Bytes);
		int32 Depth = 0;
		// Each part was given its place in the chain as Depth, from 0 up, so this checks the order
		// as well as the number.
		for (const UFixturePart* Part = Loaded->Part; Part; Part = Part->Child) EXPECT_EQ(Part->Depth, Depth++);
		// Holds for all three lengths: the shortest is exactly 64, and the others are cut down to
		// it.
		EXPECT_EQ(Depth, 64);
		Values->ConditionalBeginDestroy();
	}

	// A deeper chain, as no save writes it, loads as deep as the limit and names where it stopped.
	UFixtureValues* Loaded = NewValues();
	// Built by hand with 100 parts. Exactly one error is expected: what lies below the part that
	// was refused is skipped without a message of its own.
	FSavedForm Form;
	FObjectReader Reader(Loaded,
		Form.Add("Part", "ObjectProperty", WriteInline("/Script/CoreUObjectFixtures.FixturePart", "Part", PartChainForm(99))).End());
	FString Deepest = "FixtureValues.Part";
	for (int32 Level = 1; Level < 64; ++Level) Deepest += ".Child";
	EXPECT_EQ(Reader.GetErrors(),
		TArray<FString>{Deepest + ".Child: sub-objects and structures nest deeper than 64 levels; it was left as it was"});
	int32 Depth = 0;
	for (const UFixturePart* Part = Loaded->Part; Part; Part = Part->Child) ++Depth;
	EXPECT_EQ(Depth, 64);
}

// Here the nesting is in structures held by arrays. A load that meets one node too deep gives up
// the entire outermost Children, whereas a save leaves out only the part beyond the limit.
TEST_F(SavedValues, DeepSelfNestingIsRefusedWhereItGoesTooDeep)
{
	UFixtureValues* Loaded = NewValues();
	// The saved form has no Value, so the 3 must survive and shows that the rest of the structure
	// was not reset.
	Loaded->Tree.Value = 3;
	FObjectReader Reader(Loaded, DeepTreeForm(10000));
	FString Deepest = "FixtureValues.Tree";
	// Tree itself is the first level, so 63 steps lead to the 64th and the next one is refused.
	for (int32 Level = 1; Level < 64; ++Level) Deepest += ".Children[0]";
	EXPECT_TRUE(AnyContains(Reader.GetErrors(),
		*(Deepest + ".Children[0]: sub-objects and structures nest deeper than 64 levels; FixtureValues.Tree.Children was left as it was")))
		<< *Joined(Reader.GetErrors());
	EXPECT_EQ(Loaded->Tree.Value, 3);
	// No shortened tree is kept: an array is taken with all its elements or not at all.
	EXPECT_TRUE(Loaded->Tree.Children.IsEmpty());

	// Saving a tree far deeper keeps what a load takes.
	UFixtureValues* Values = NewValues();
	Values->Tree = DeepTree(20000);
	TArray<uint8> Bytes;
	FObjectWriter Writer(Values, Bytes, false);
	// Only the beginning of what was left out is compared, as the path goes on from there.
	EXPECT_TRUE(AnyContains(Writer.GetErrors(),
		*(Deepest + ".Children[0]: sub-objects and structures nest deeper than 64 levels; FixtureValues.Tree.Children[0]")))
		<< *Joined(Writer.GetErrors());
	UFixtureValues* Again = NewValues();
	LoadObject(Again, Bytes);
	// Twenty thousand levels went in and the first 64 were saved, which a load then accepts whole.
	EXPECT_EQ(TreeDepth(Again->Tree), 64);
	Dismantle(Values->Tree);
	Dismantle(Again->Tree);
}

// Each case damages one container or structure, with its tag and the data around it still in
// order. The text of the property before and after the load must be the same.
TEST_F(SavedValues, AValueThatDoesNotLoadWholeLeavesThePropertyAsItWas)
{
	// Num is the count that is written and need not match List. WriteStrings({"new"}, 2, 3) claims
	// two strings, writes one, and adds three zero bytes that make no second one. For a map the
	// strings alternate between key and value.
	const auto WriteStrings = [](std::initializer_list<const char*> List, int32 Num, int32 CutLast = 0) {
		// A copy: the list's own elements last only as long as the call.
		return [Strings = std::vector<const char*>(List), Num, CutLast](FArchive& Ar) {
			int32 Count = Num;
			Ar << Count;
			for (const char* Text : Strings)
			{
				FString String(Text);
				Ar << String;
			}
			TArray<uint8> Short;
			Short.AddZeroed(CutLast);
			Ar.Serialize(Short.GetData(), CutLast);
		};
	};
	// Error is the only message allowed. The two cases of something saved twice use "one" with
	// "ONE" and "k" with "K", so elements and keys count as the same when they differ only by
	// case.
	const struct
	{
		const char* Case;
		const char* Property;
		const char* Type;
		std::function<void(FArchive&)> Write;
		const char* Error;
	} Cases[] = {
		{"an array whose count claims more than was saved", "Numbers", "ArrayProperty(IntProperty)",
			[](FArchive& Ar) {
				// Three numbers need 12 bytes, but only the 4 of a single one follow the count.
				int32 Num = 3, Value = 5;
				Ar << Num << Value;
			},
			"FixtureValues.Numbers: counts 3 elements, more than its 4 bytes left can hold; it was left as it was"},
		{"a count that the bytes left could hold only if each element took one", "Rows", "ArrayProperty(StructProperty(FixtureRow))",
			[](FArchive& Ar) {
				// 4194304 elements and just as many bytes. A check that reckoned one byte for each
				// element would let this count through and make room for millions of rows, so the
				// count has to be held against the least that a saved row can take.
				int32 Num = 4 << 20;
				TArray<uint8> Zeros;
				Zeros.AddZeroed(4 << 20);
				Ar << Num;
				Ar.Serialize(Zeros.GetData(), Zeros.Num());
			},
			"FixtureValues.Rows: counts 4194304 elements, more than its 4194304 bytes left can hold; it was left as it was"},
		{"a set whose last element is cut short", "Words", "SetProperty(StrProperty)", WriteStrings({"new"}, 2, 3),
			"FixtureValues.Words: its saved value is malformed; it was left as it was"},
		{"a map whose key is cut short", "Places", "MapProperty(NameProperty,StructProperty(Vector))",
			[](FArchive& Ar) {
				// The key claims 20 characters and 10 follow.
				int32 Num = 1, Length = 20;
				Ar << Num << Length;
				Ar.Serialize(const_cast<char*>("HomeHomeHo"), 10);
			},
			"FixtureValues.Places: its saved value is malformed; it was left as it was"},
		{"a structure cut short", "Row", "StructProperty(FixtureDerivedRow)",
			[](FArchive& Ar) {
				// The tag announces 10 bytes, a length of 4 and six characters, but the data ends
				// after the length. The name and the closing tag of the structure are both
				// missing.
				FPropertyTag Tag{"Id", "NameProperty", 0, 10};
				int32 Length = 6;
				Ar << Tag << Length;
			},
			"FixtureValues.Row: its saved value is malformed; it was left as it was"},
		{"a set element saved twice", "Words", "SetProperty(StrProperty)", WriteStrings({"one", "ONE"}, 2),
			"FixtureValues.Words[1]: is saved twice; FixtureValues.Words was left as it was"},
		{"a map key saved twice", "Aliases", "MapProperty(StrProperty,StrProperty)", WriteStrings({"k", "v", "K", "w"}, 2),
			"FixtureValues.Aliases[1]: its key is saved twice; FixtureValues.Aliases was left as it was"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Case);
		UFixtureValues* Loaded = NewValues();
		// The properties get contents first, so that one left alone can be told from one that was
		// emptied or half filled.
		Loaded->Numbers = {9, 8};
		// Through the property: the rows' constructor lives in the fixture module.
		FScriptArrayHelper(CastField<FArrayProperty>(Property("Rows")), &Loaded->Rows).AddValues(1);
		Loaded->Rows[0].Id = "Kept";
		Loaded->Words = {"kept"};
		Loaded->Places.Add("Keep", FVector(1.0, 2.0, 3.0));
		Loaded->Row.Id = "Kept";
		// Compared as text made by the property itself, which lets one check serve arrays, sets,
		// maps and structures.
		FString Before;
		Property(Case.Property)->ExportTextItem_Direct(Before, Property(Case.Property)->ContainerPtrToValuePtr(Loaded));

		FSavedForm Form;
		FObjectReader Reader(
			Loaded, Form.Add(Case.Property, Case.Type, Case.Write).Add("Label", "StrProperty", Write(FString("after"))).End());
		EXPECT_FALSE(Reader.IsError());
		EXPECT_EQ(Reader.GetErrors(), TArray<FString>{FString(Case.Error)});
		EXPECT_TRUE(Reader.GetWarnings().IsEmpty()) << *Joined(Reader.GetWarnings());
		FString After;
		Property(Case.Property)->ExportTextItem_Direct(After, Property(Case.Property)->ContainerPtrToValuePtr(Loaded));
		EXPECT_EQ(After, Before);
		EXPECT_EQ(Loaded->Label, "after") << "the values around it load";
	}
}

// A member saved twice keeps what its first copy gave it; the second is refused,
// and the error tells which copy the member holds.
TEST_F(SavedValues, AMemberSavedTwiceKeepsItsFirstCopyAndTheErrorSaysWhichItHolds)
{
	const auto WriteNumbers = [](std::initializer_list<int32> List) {
		return [Numbers = std::vector<int32>(List)](FArchive& Ar) {
			int32 Num = int32(Numbers.size());
			Ar << Num;
			for (int32 Number : Numbers) Ar << Number;
		};
	};
	// Claims three numbers and has one, so the reader refuses it by its count.
	const auto Malformed = [](FArchive& Ar) {
		int32 Num = 3, Value = 5;
		Ar << Num << Value;
	};
	// A structure's value is its member list as it stands, with no count before it.
	const auto WriteStruct = [](TArray<uint8> Members) {
		return [Members](FArchive& Ar) { Ar.Serialize(const_cast<uint8*>(Members.GetData()), Members.Num()); };
	};
	// An array of one structure: the count, then the same kind of list.
	const auto RowsWith = [](TArray<uint8> Members) {
		return [Members](FArchive& Ar) {
			int32 Num = 1;
			Ar << Num;
			Ar.Serialize(const_cast<uint8*>(Members.GetData()), Members.Num());
		};
	};
	// Errors has to match in full and in order. Expected is the text of the one element that Index
	// picks, which is 0 for anything but a fixed array.
	const struct
	{
		const char* Case;
		std::function<FSavedForm&(FSavedForm&)> AddTwice;
		const char* Property;
		int32 Index; // of a fixed array's element
		const char* Expected; // its text once loaded
		TArray<FString> Errors;
	} Cases[] = {
		{"a number",
			[](FSavedForm& F) -> FSavedForm& {
				return F.Add("Count", "IntProperty", Write(int32(1))).Add("Count", "IntProperty", Write(int32(2)));
			},
			"Count", 0, "1", {"FixtureValues.Count: is saved twice; the first copy was loaded and the second skipped"}},
		{"an array whose second copy is malformed",
			[&](FSavedForm& F) -> FSavedForm& {
				// The second copy is skipped unread, so its own damage is not reported.
				return F.Add("Numbers", "ArrayProperty(IntProperty)", WriteNumbers({7, 8}))
					.Add("Numbers", "ArrayProperty(IntProperty)", Malformed);
			},
			"Numbers", 0, "(7,8)", {"FixtureValues.Numbers: is saved twice; the first copy was loaded and the second skipped"}},
		{"an array whose first copy is malformed",
			[&](FSavedForm& F) -> FSavedForm& {
				// The first copy fails and the second, though whole, is still not taken. Two
				// errors come out, and Numbers keeps the 3, 1, 4 it had before the load.
				return F.Add("Numbers", "ArrayProperty(IntProperty)", Malformed)
					.Add("Numbers", "ArrayProperty(IntProperty)", WriteNumbers({7, 8}));
			},
			"Numbers", 0, "(3,1,4)",
			{"FixtureValues.Numbers: counts 3 elements, more than its 4 bytes left can hold; it was left as it was",
				"FixtureValues.Numbers: is saved twice; the second copy was skipped too, and it was left as it was"}},
		{"a copy of another type",
			[](FSavedForm& F) -> FSavedForm& {
				// Reported as a second copy and not as a change of type, so the repetition is
				// noticed first.
				return F.Add("Count", "IntProperty", Write(int32(1))).Add("Count", "StrProperty", Write(FString("2")));
			},
			"Count", 0, "1", {"FixtureValues.Count: is saved twice; the first copy was loaded and the second skipped"}},
		{"an element of a fixed array",
			[](FSavedForm& F) -> FSavedForm& {
				// The copy for index 2 stands between the two for index 1 and is no repetition:
				// what counts is the name together with the index.
				return F.Add("Fixed", "IntProperty", Write(int32(1)), 1)
					.Add("Fixed", "IntProperty", Write(int32(2)), 2)
					.Add("Fixed", "IntProperty", Write(int32(3)), 1);
			},
			"Fixed", 1, "1", {"FixtureValues.Fixed[1]: is saved twice; the first copy was loaded and the second skipped"}},
		{"a member of a structure",
			[&](FSavedForm& F) -> FSavedForm& {
				return F.Add("Row", "StructProperty(FixtureDerivedRow)",
					WriteStruct(
						FSavedForm().Add("Id", "NameProperty", Write(FName("A"))).Add("Id", "NameProperty", Write(FName("B"))).End()));
			},
			"Row", 0, "(Id=A,Tags=(),Counts=(),Names=(),Weight=,Color=Green,bFlagA=False,bFlagB=True,Location=(X=1,Y=2,Z=3))",
			{"FixtureValues.Row.Id: is saved twice; the first copy was loaded and the second skipped"}},
		{"a member of a structure that does not load whole",
			[&](FSavedForm& F) -> FSavedForm& {
				TArray<uint8> Members =
					FSavedForm().Add("Id", "NameProperty", Write(FName("A"))).Add("Id", "NameProperty", Write(FName("B"))).End();
				// Without its last byte the member list has no proper closing tag. The whole
				// structure is then refused, and the repeated Id inside it is not mentioned.
				Members.SetNum(Members.Num() - 1);
				return F.Add("Row", "StructProperty(FixtureDerivedRow)", WriteStruct(Members));
			},
			"Row", 0, "(Id=None,Tags=(),Counts=(),Names=(),Weight=,Color=Green,bFlagA=False,bFlagB=True,Location=(X=1,Y=2,Z=3))",
			{"FixtureValues.Row: its saved value is malformed; it was left as it was"}},
		{"a member of an element, which must load as saved",
			[&](FSavedForm& F) -> FSavedForm& {
				// Stricter than for a structure held directly: there the first Id is kept, while
				// here the repetition refuses the entire array, which stays empty.
				return F.Add("Rows", "ArrayProperty(StructProperty(FixtureRow))",
					RowsWith(FSavedForm().Add("Id", "NameProperty", Write(FName("A"))).Add("Id", "NameProperty", Write(FName("B"))).End()));
			},
			"Rows", 0, "()", {"FixtureValues.Rows[0].Id: is saved twice; FixtureValues.Rows was left as it was"}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Case);
		UFixtureValues* Loaded = NewValues();
		// Gives the malformed cases a known value to fall back on.
		Loaded->Numbers = {3, 1, 4};
		FSavedForm Form;
		FObjectReader Reader(Loaded, Case.AddTwice(Form).Add("Label", "StrProperty", Write(FString("after"))).End());
		EXPECT_FALSE(Reader.IsError());
		EXPECT_EQ(Reader.GetErrors(), Case.Errors) << *Joined(Reader.GetErrors());
		FString Text;
		Property(Case.Property)->ExportTextItem_Direct(Text, Property(Case.Property)->ContainerPtrToValuePtr(Loaded, Case.Index));
		EXPECT_EQ(Text.View(), std::string_view(Case.Expected));
		EXPECT_EQ(Loaded->Label, "after") << "the values around it load";
	}
}

// A multicast delegate holds each binding once: a list with one twice is neither
// saved nor loaded; a binding saved without its object (gone, or of a transient
// class) binds nothing and is dropped.
TEST_F(SavedValues, AMulticastDelegateHoldsEachBindingOnce)
{
	// A binding as the messages spell it: the object's path, a dot, then the function.
	const FString Binding = Listener->GetPathName() + ".HandleChanged";
	const auto WriteBindings = [](TArray<FString> Paths) {
		return [Paths](FArchive& Ar) {
			int32 Num = Paths.Num();
			Ar << Num;
			// A copy of each path, because << needs a string it may change.
			for (FString Path : Paths)
			{
				FName Function("HandleChanged");
				Ar << Path << Function;
			}
		};
	};
	// Asked of the property, so that the tag always matches and the bindings themselves are what
	// is tested.
	const FString Type = Property("OnChanged")->GetSavedType();
	const FString ListenerPath = Listener->GetPathName();

	UFixtureValues* Loaded = NewValues();
	// Three bindings are saved, two of them with an empty path. Those are dropped without an
	// error, and one is left.
	FObjectReader Reader(Loaded, FSavedForm().Add("OnChanged", *Type, WriteBindings({"", ListenerPath, ""})).End());
	EXPECT_TRUE(Reader.GetErrors().IsEmpty()) << *Joined(Reader.GetErrors());
	ASSERT_EQ(Loaded->OnChanged.NumBindings(), 1);
	EXPECT_EQ(Loaded->OnChanged.InvocationList[0].GetUObject(), Listener);

	// Emptied, so that the list being left as it was means no bindings at all.
	Loaded->OnChanged.Clear();
	FObjectReader Twice(Loaded, FSavedForm().Add("OnChanged", *Type, WriteBindings({ListenerPath, ListenerPath})).End());
	EXPECT_EQ(Twice.GetErrors(),
		TArray<FString>{"FixtureValues.OnChanged[1]: " + Binding + " is bound twice; FixtureValues.OnChanged was left as it was"});
	EXPECT_EQ(Loaded->OnChanged.NumBindings(), 0);

	UFixtureValues* Values = NewFilledValues();
	// Goes straight into the list, because AddUnique would not take the same binding a second
	// time.
	Values->OnChanged.InvocationList.Add(Values->OnChanged.InvocationList[0]);
	TArray<uint8> Bytes;
	FObjectWriter Writer(Values, Bytes);
	EXPECT_TRUE(Writer.IsError());
	EXPECT_EQ(Writer.GetErrors(),
		TArray<FString>{"FixtureValues.OnChanged[1]: " + Binding + " is bound twice; FixtureValues.OnChanged was not saved"});
}

// Only an instanced property holds a sub-object saved inline, of a class it allows
// that makes plain objects, under a name that is an object's own.
TEST_F(SavedValues, InlineSubobjectsAreTakenOnlyWhereTheyCanBe)
{
	// Each row breaks one condition: the property is not instanced, the class cannot be made
	// inline or is not one the property allows, or the name is not that of a single object.
	const struct
	{
		const char* Property;
		const char* Class;
		const char* Name;
		const char* Error;
	} Cases[] = {
		{"Plain", "/Script/CoreUObjectFixtures.FixturePart", "Made",
			"FixtureValues.Plain: holds a sub-object saved inline, but the property is not instanced; it was left as it was"},
		{"Link", "/Script/CoreUObject.Class", "Made",
			"FixturePart.Link: its sub-object Made would be a Class, which cannot be made inline; it was left as it was"},
		{"Link", "/Script/CoreUObject.Package", "Made",
			"FixturePart.Link: its sub-object Made would be a Package, which cannot be made inline; it was left as it was"},
		{"Part", "/Script/CoreUObjectFixtures.FixtureListener", "Made",
			"FixtureValues.Part: its sub-object Made is a FixtureListener, not a FixturePart; it was left as it was"},
		{"Part", "/Script/CoreUObjectFixtures.FixturePart", "A.B",
			"FixtureValues.Part: its sub-object's name 'A.B' is not an object name; it was left as it was"},
		{"Part", "/Script/CoreUObjectFixtures.FixturePart", "/Game/Made",
			"FixtureValues.Part: its sub-object's name '/Game/Made' is not an object name; it was left as it was"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Error);
		// Link belongs to the part class and the other properties to the values class, so the
		// object to load into follows from the property's name.
		UObject* Loaded = FName(Case.Property) == FName("Link") ? static_cast<UObject*>(NewPart(nullptr, "Holder", 0)) : NewValues();
		FSavedForm Form;
		FObjectReader Reader(Loaded, Form.Add(Case.Property, "ObjectProperty", WriteInline(Case.Class, Case.Name)).End());
		EXPECT_EQ(Reader.GetErrors(), TArray<FString>{FString(Case.Error)});
		// Read through reflection, so the same lines serve objects of either class.
		const FObjectPropertyBase* Reference = CastField<FObjectPropertyBase>(Loaded->GetClass()->FindPropertyByName(Case.Property));
		EXPECT_EQ(Reference->GetObjectPropertyValue(Reference->ContainerPtrToValuePtr(Loaded)), nullptr);
		int32 Inners = 0;
		ForEachObjectWithOuter(Loaded, [&Inners](UObject*) { ++Inners; });
		EXPECT_EQ(Inners, 0) << "nothing was made";
		Loaded->ConditionalBeginDestroy();
	}
}

// Saved values are the differences from what a new object holds, which is what a
// load starts from, whatever an editor made of the class defaults since.
TEST_F(SavedValues, ASavedObjectLoadsBackEqualToItself)
{
	// Changes the class default object itself, which other tests use too. It must be put back at
	// the end of this part.
	UFixtureValues* Defaults = ValuesClass->GetDefaultObject<UFixtureValues>();
	Defaults->Count = 100;
	const auto RoundTrip = [this](UFixtureValues* Saved) {
		UFixtureValues* Loaded = NewValues();
		LoadObject(Loaded, SaveObject(Saved, true));
		return Loaded;
	};
	UFixtureValues* Hundred = NewValues();
	Hundred->Count = 100;
	// The case that matters: 100 equals the altered default. Were differences taken from that
	// object, Count would be left out of the data and come back as 7.
	EXPECT_EQ(RoundTrip(Hundred)->Count, 100);
	EXPECT_EQ(RoundTrip(NewValues())->Count, 7) << "as constructed";
	// Puts back the constructed value for whatever runs later.
	Defaults->Count = 7;

	// Strings differ by case, in sets and maps as anywhere.
	UFixtureValues* Words = NewValues();
	Words->Words = {"Alpha"};
	EXPECT_EQ(RoundTrip(Words)->Words.begin()->View(), "Alpha");
	UFixtureValues* Keys = NewValues();
	Keys->Aliases.Empty();
	Keys->Aliases.Add("HOME", "home");
	// View shows the characters as they are, so a key that came back in the spelling a new object
	// has would fail here.
	EXPECT_EQ(RoundTrip(Keys)->Aliases.begin()->Key.View(), "HOME");
	UFixtureValues* Values = NewValues();
	Values->Aliases.FindChecked("Home") = "HOME";
	EXPECT_EQ(RoundTrip(Values)->Aliases.begin()->Value.View(), "HOME");
}

// What a load would refuse is not saved, and the save says so: a number that no
// entry has (a combination of bit flags is a value of its enumeration), a
// sub-object whose name is not an object's own.
TEST_F(SavedValues, ValuesThatALoadWouldRefuseAreNotSaved)
{
	UFixtureValues* Values = NewValues();
	Values->Color = EFixtureColor(7);
	// 11 is 8 + 2 + 1, several bits at once and no single entry, yet it has to be saved. Color's 7
	// gets no such allowance.
	Values->Flags = EFixtureFlags(11);
	Values->Part = NewPart(Values, "A/B", 1);
	TArray<uint8> Bytes;
	FObjectWriter Writer(Values, Bytes);
	EXPECT_TRUE(Writer.IsError());
	EXPECT_EQ(Writer.GetErrors(),
		(TArray<FString>{"FixtureValues.Color: 7 is no entry of EFixtureColor; it was not saved",
			"FixtureValues.Part: its sub-object's name 'A/B' is not an object name; it was not saved"}));
	// The two refused values are missing from the data, so the new object keeps what it was
	// constructed with, while Flags arrives.
	UFixtureValues* Loaded = NewValues();
	LoadObject(Loaded, Bytes);
	EXPECT_EQ(Loaded->Color, EFixtureColor::Red) << "as constructed";
	EXPECT_EQ(Loaded->Flags, EFixtureFlags(11));
	EXPECT_EQ(Loaded->Part, nullptr);
}

TEST_F(SavedValues, ReferencesToObjectsOfTransientClassesAreSavedAsNull)
{
	UFixtureValues* Values = NewValues();
	Values->Plain = NewFixtureObject<UObject>("FixtureScratch");
	Values->Weak = Values->Plain;
	UFixtureValues* Loaded = NewValues();
	// Not null beforehand, so the null found after the load must have come from the data and not
	// from a property that was passed over.
	Loaded->Plain = Listener;
	LoadObject(Loaded, SaveObject(Values));
	EXPECT_EQ(Loaded->Plain, nullptr);
	EXPECT_EQ(Loaded->Weak.Get(), nullptr);
}

TEST_F(SavedValues, StructuresSaveTheirMembersByName)
{
	UScriptStruct* RowStruct = FindChecked<UScriptStruct>("/Script/CoreUObjectFixtures.FixtureDerivedRow");
	FStructValue Saved(RowStruct), Loaded(RowStruct);
	FFixtureDerivedRow& Row = *Saved.As<FFixtureDerivedRow>();
	Row.Tags = {"t"};
	Row.Weight = 1.5f;
	Row.Location = FVector(7.0, 8.0, 9.0);
	const TArray<uint8> Bytes = SaveStruct(RowStruct, &Row);
	// All nine members are listed although only three were set: a structure saved this way is
	// written in full, not as differences.
	EXPECT_EQ(
		SavedPropertyNames(Bytes), (TArray<FString>{"Location", "Id", "Tags", "Counts", "Names", "Weight", "Color", "bFlagA", "bFlagB"}));
	LoadStruct(RowStruct, Loaded.Get(), Bytes);
	EXPECT_TRUE(RowStruct->CompareScriptStruct(Loaded.Get(), &Row));
	// Weight may be unset, in which case Get would answer the 0 given here; so this also shows
	// that it was loaded as set.
	EXPECT_EQ(Loaded.As<FFixtureDerivedRow>()->Weight.Get(0.0f), 1.5f);
}

// A load into a class's default object that fails after making instanced
// sub-objects inside it removes them itself (callers may not destroy what is
// inside a default object), and says once what happened.
TEST_F(SavedValues, AFailedLoadIntoADefaultObjectRemovesWhatItMade)
{
	UFixtureValues* Source = NewValues();
	const char* const Names[] = {"PartA", "Parts0", "Parts1", "Parts2"};
	UClass* const PartClass = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixturePart");
	// Stands in for the fixture's helper of the same name within this test. It makes parts under
	// chosen names, so they can be looked for one by one at the end.
	const auto NewPart = [&](const char* Name) { return static_cast<UFixturePart*>(StaticConstructObject_Internal(PartClass, Source, Name)); };
	Source->Part = NewPart(Names[0]);
	for (const char* Name : {Names[1], Names[2], Names[3]}) Source->Parts.Add(NewPart(Name));
	TArray<uint8> Cut = SaveObject(Source);
	// One byte less leaves all four parts whole in the data and breaks only the closing tag of the
	// object's list.
	Cut.SetNum(Cut.Num() - 1);
	UObject* Default = ValuesClass->GetDefaultObject(false);
	// Counted beforehand, since the default object may hold sub-objects of its own that have to
	// stay.
	const int32 Inside = CountInside(Default);

	FCapturedErrors Captured;
	FObjectReader Reader(Default, Cut);
	const std::string Loaded = "FixtureValues: the saved data is cut short or malformed; nothing of it was loaded";
	// The whole captured text is compared, so a second message, or one about the clean-up, would
	// fail the test.
	EXPECT_EQ(Captured.End(), "LogSerialization: Error: " + Loaded + "\n");
	ASSERT_EQ(Reader.GetErrors().Num(), 1);
	EXPECT_EQ(Reader.GetErrors()[0], Loaded.c_str());
	EXPECT_EQ(CountInside(Default), Inside);
	// Looks for each name as well, since an equal count alone would not tell which objects are
	// inside.
	for (const char* Name : Names) EXPECT_FALSE(StaticFindObjectFast(nullptr, Default, Name)) << Name;
}
