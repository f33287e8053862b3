// Saved values: objects and structures saved by property name and type, and
// loaded back by name from data that may have been saved by another version.
#include "Serialization/MemoryWriter.h"
#include "Serialization/ObjectReader.h"
#include "Serialization/PropertyTag.h"
#include "SerializationTestSupport.h"
#include "ValuesFixture.h"
#include <functional>

using namespace ReflectionTest;

namespace
{
	class SavedValues : public ValuesFixture
	{
	};

	// A saved form written tag by tag, as an older or damaged version might have saved it.
	class FSavedForm
	{
	public:
		template <typename WriteType>
		FSavedForm& Add(const char* Name, const char* Type, WriteType&& Write, int32 Index = 0)
		{
			TArray<uint8> Payload;
			FMemoryWriter PayloadWriter(Payload);
			Write(PayloadWriter);
			FPropertyTag Tag{Name, Type, Index, Payload.Num()};
			Writer << Tag;
			Writer.Serialize(Payload.GetData(), Payload.Num());
			return *this;
		}
		TArray<uint8> End()
		{
			FPropertyTag Tag;
			Tag.Name = "None";
			Writer << Tag;
			return Bytes;
		}

	private:
		TArray<uint8> Bytes;
		FMemoryWriter Writer{Bytes};
	};

	template <typename T>
	auto Write(T Value)
	{
		return [Value](FArchive& Ar) mutable { Ar << Value; };
	}
	auto WriteObjectPath(const char* Path)
	{
		return [Path](FArchive& Ar) {
			uint8 ByPath = 1;
			FString Text(Path);
			Ar << ByPath << Text;
		};
	}

	FString Joined(const TArray<FString>& Messages)
	{
		FString Text;
		for (const FString& Message : Messages) Text += Message + "\n";
		return Text;
	}

	bool AnyContains(const TArray<FString>& Messages, const char* Text)
	{
		return Messages.FindByPredicate([Text](const FString& Message) { return Message.Contains(Text); }) != nullptr;
	}
}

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
			if (It->HasAnyPropertyFlags(CPF_Transient | CPF_SkipSerialization) || Name == "Part" || Name == "Parts") continue;
			for (int32 Index = 0; Index < It->ArrayDim; ++Index)
			{
				EXPECT_TRUE(It->Identical(It->ContainerPtrToValuePtr(Loaded, Index), It->ContainerPtrToValuePtr(Saved, Index))) << *It->GetName();
			}
		}
		EXPECT_EQ(Loaded->Label.View(), Saved->Label.View()) << "with its case";
		EXPECT_EQ(Loaded->Handler.InterfacePointer, Saved->Handler.InterfacePointer);
		EXPECT_EQ(Loaded->Scratch, 0) << "transient";
		EXPECT_FALSE(Loaded->Count_IsSet) << "skips serialisation";

		// Instanced parts are saved inline and loaded as the loading object's own.
		ASSERT_TRUE(Loaded->Part && Loaded->Part->Child);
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
	EXPECT_EQ(SavedPropertyNames(SaveObject(Values, true)), (TArray<FString>{"Label", "Fixed[1]"}));

	const TArray<FString> Full = SavedPropertyNames(SaveObject(Values));
	int32 Expected = 0;
	for (TFieldIterator<FProperty> It(ValuesClass); It; ++It) Expected += It->ArrayDim;
	EXPECT_EQ(Full.Num(), Expected - 2) << "all but the transient and the skipped one";
	EXPECT_FALSE(Full.Contains("Scratch"));
	EXPECT_FALSE(Full.Contains("Count_IsSet"));
	EXPECT_TRUE(Full.Contains("Count") && Full.Contains("Fixed[2]") && Full.Contains("OnChanged"));
}

TEST_F(SavedValues, DataSavedByAnotherVersionLoadsWhatStillFitsAndNamesTheRest)
{
	const auto BadRow = [](FArchive& Ar) {
		int32 Num = 1;
		Ar << Num;
		FSavedForm Row;
		const TArray<uint8> RowBytes = Row.Add("Color", "EnumProperty(EFixtureColor)", Write(FString("Purple"))).End();
		Ar.Serialize(const_cast<uint8*>(RowBytes.GetData()), RowBytes.Num());
	};
	const struct
	{
		const char* Case;
		std::function<FSavedForm&(FSavedForm&)> AddBad;
		const char* Warning; // or null
		const char* Error;	 // or null
	} Cases[] = {
		{"a property removed since", [](FSavedForm& F) -> FSavedForm& { return F.Add("Gone", "IntProperty", Write(int32(5))); },
			"FixtureValues.Gone: no such property any more", nullptr},
		{"a property made transient since", [](FSavedForm& F) -> FSavedForm& { return F.Add("Scratch", "IntProperty", Write(int32(5))); },
			"FixtureValues.Scratch: the property is not saved any more", nullptr},
		{"a fixed array shorter now", [](FSavedForm& F) -> FSavedForm& { return F.Add("Fixed", "IntProperty", Write(int32(5)), 3); },
			"FixtureValues.Fixed: element 3 was saved, but the property has 3", nullptr},
		{"a type changed since", [](FSavedForm& F) -> FSavedForm& { return F.Add("Count", "StrProperty", Write(FString("5"))); }, nullptr,
			"FixtureValues.Count: saved as StrProperty, but the property is IntProperty"},
		{"an entry removed since", [](FSavedForm& F) -> FSavedForm& { return F.Add("Color", "EnumProperty(EFixtureColor)", Write(FString("Purple"))); },
			nullptr, "FixtureValues.Color: 'Purple' is not an entry of EFixtureColor"},
		{"an entry inside an array of structures", [&](FSavedForm& F) -> FSavedForm& { return F.Add("Rows", "ArrayProperty(StructProperty(FixtureRow))", BadRow); },
			nullptr, "FixtureValues.Rows[0].Color: 'Purple' is not an entry of EFixtureColor"},
		{"an object that is not loaded", [](FSavedForm& F) -> FSavedForm& { return F.Add("Plain", "ObjectProperty", WriteObjectPath("/Script/Nowhere.Thing")); },
			nullptr, "FixtureValues.Plain: refers to /Script/Nowhere.Thing, which is not loaded"},
		{"a class outside the allowed ones", [](FSavedForm& F) -> FSavedForm& { return F.Add("PartClass", "ClassProperty", WriteObjectPath("/Script/CoreUObject.Object")); },
			nullptr, "FixtureValues.PartClass: Object is not a subclass of FixturePart"},
		{"a value cut short", [](FSavedForm& F) -> FSavedForm& { return F.Add("Count", "IntProperty", Write(uint16(5))); }, nullptr,
			"FixtureValues.Count: its saved value is malformed"},
	};
	const UFixtureValues* Defaults = NewValues();
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Case);
		FSavedForm Form;
		Form.Add("Numbers", "ArrayProperty(IntProperty)", [](FArchive& Ar) {
			int32 Num = 1, Value = 9;
			Ar << Num << Value;
		});
		const TArray<uint8> Bytes = Case.AddBad(Form).Add("Label", "StrProperty", Write(FString("after"))).End();

		UFixtureValues* Loaded = NewValues();
		FObjectReader Reader(Loaded, Bytes);
		EXPECT_FALSE(Reader.IsError());
		EXPECT_TRUE(Case.Warning ? AnyContains(Reader.GetWarnings(), Case.Warning) : Reader.GetWarnings().IsEmpty()) << *Joined(Reader.GetWarnings());
		EXPECT_TRUE(Case.Error ? AnyContains(Reader.GetErrors(), Case.Error) : Reader.GetErrors().IsEmpty()) << *Joined(Reader.GetErrors());
		// What was saved around the bad value loads; the bad value stays as it was.
		EXPECT_EQ(Loaded->Numbers, (TArray<int32>{9}));
		EXPECT_EQ(Loaded->Label, "after");
		EXPECT_EQ(Loaded->Count, Defaults->Count);
		EXPECT_EQ(Loaded->Color, Defaults->Color);
		EXPECT_EQ(Loaded->Fixed[2], Defaults->Fixed[2]);
		EXPECT_EQ(Loaded->Plain, nullptr);
		EXPECT_EQ(Loaded->PartClass.Get(), nullptr);
	}
}

TEST_F(SavedValues, DataCutShortOrDamagedIsNeverReadPastItsEnd)
{
	TArray<uint8> Bytes = SaveObject(NewFilledValues());
	for (int32 Length = 0; Length < Bytes.Num(); ++Length)
	{
		UFixtureValues* Loaded = NewValues();
		FObjectReader Reader(Loaded, TArray<uint8>(Bytes.GetData(), Length));
		EXPECT_FALSE(Reader.GetErrors().IsEmpty()) << "cut at " << Length;
		Loaded->ConditionalBeginDestroy();
	}
	// Any byte changed: whatever it does to the values, the load stays inside the data.
	for (int32 Index = 0; Index < Bytes.Num(); ++Index)
	{
		Bytes[Index] ^= 0xa5;
		UFixtureValues* Loaded = NewValues();
		FObjectReader Reader(Loaded, Bytes);
		Loaded->ConditionalBeginDestroy();
		Bytes[Index] ^= 0xa5;
	}
}

TEST_F(SavedValues, SubobjectsNestedBeyondReasonAreAnErrorAndNoDeeperIsRead)
{
	UFixtureValues* Values = NewValues();
	UObject* Outer = Values;
	UFixturePart** Slot = &Values->Part;
	for (int32 Level = 0; Level < 200; ++Level)
	{
		*Slot = NewPart(Outer, "Part", Level);
		Outer = *Slot;
		Slot = &(*Slot)->Child;
	}
	UFixtureValues* Loaded = NewValues();
	FObjectReader Reader(Loaded, SaveObject(Values));
	EXPECT_TRUE(AnyContains(Reader.GetErrors(), "its saved value is malformed")) << *Joined(Reader.GetErrors());
	int32 Depth = 0;
	for (const UFixturePart* Part = Loaded->Part; Part; Part = Part->Child) ++Depth;
	EXPECT_GT(Depth, 32);
	EXPECT_LT(Depth, 200);
}

TEST_F(SavedValues, ReferencesToObjectsOfTransientClassesAreSavedAsNull)
{
	UFixtureValues* Values = NewValues();
	Values->Plain = NewFixtureObject<UObject>("FixtureScratch");
	Values->Weak = Values->Plain;
	UFixtureValues* Loaded = NewValues();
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
	EXPECT_EQ(SavedPropertyNames(Bytes), (TArray<FString>{"Location", "Id", "Tags", "Counts", "Names", "Weight", "Color", "bFlagA", "bFlagB"}));
	LoadStruct(RowStruct, Loaded.Get(), Bytes);
	EXPECT_TRUE(RowStruct->CompareScriptStruct(Loaded.Get(), &Row));
	EXPECT_EQ(Loaded.As<FFixtureDerivedRow>()->Weight.Get(0.0f), 1.5f);
}
