// Duplicating objects, and weak references to objects that go away.
#include "SerializationTestSupport.h"
#include "ValuesFixture.h"

namespace
{
	class Duplication : public ValuesFixture
	{
	};
}

TEST_F(Duplication, InstancedPartsAreCopiedAndOtherReferencesKept)
{
	UFixtureValues* Source = NewFilledValues();
	UObject* Outer = NewFixtureObject<UObject>("FixtureListener");
	UFixtureValues* Copy = DuplicateObject(Source, Outer, "Copy");
	ASSERT_TRUE(Copy);
	EXPECT_EQ(Copy->GetOuter(), Outer);
	EXPECT_EQ(Copy->GetFName(), FName("Copy"));
	for (TFieldIterator<FProperty> It(ValuesClass); It; ++It)
	{
		const FName Name = It->GetFName();
		if (It->HasAnyPropertyFlags(CPF_Transient) || Name == "Part" || Name == "Parts") continue;
		EXPECT_TRUE(It->Identical(It->ContainerPtrToValuePtr(Copy), It->ContainerPtrToValuePtr(Source))) << *It->GetName();
	}
	EXPECT_EQ(Copy->Plain, Source->Plain);
	EXPECT_TRUE(Copy->Count_IsSet) << "a presence flag is copied with its value";
	EXPECT_EQ(Copy->Scratch, 0) << "run-time state is not";

	ASSERT_TRUE(Copy->Part && Copy->Part->Child);
	EXPECT_NE(Copy->Part, Source->Part);
	EXPECT_EQ(Copy->Part->GetOuter(), Copy);
	EXPECT_EQ(Copy->Part->Depth, 1);
	EXPECT_NE(Copy->Part->Child, Source->Part->Child);
	EXPECT_EQ(Copy->Part->Child->GetOuter(), Copy->Part);
	EXPECT_EQ(Copy->Part->Child->Depth, 2);
	ASSERT_EQ(Copy->Parts.Num(), 2);
	for (int32 Index = 0; Index < 2; ++Index)
	{
		EXPECT_EQ(Copy->Parts[Index]->GetOuter(), Copy);
		EXPECT_EQ(Copy->Parts[Index]->Depth, Source->Parts[Index]->Depth);
	}
	EXPECT_EQ(Source->Part->GetOuter(), Source) << "the source keeps its own";
}

TEST_F(Duplication, ReferencesIntoTheSourceFollowTheCopies)
{
	UFixtureValues* Source = NewValues();
	Source->Part = NewPart(Source, "Part", 1);
	// Declared before Part: met before the copy it should follow is made.
	Source->Plain = Source->Part;
	Source->Weak = Source;
	UFixtureValues* Copy = DuplicateObject(Source, nullptr);
	ASSERT_TRUE(Copy);
	EXPECT_NE(Copy->Part, Source->Part);
	EXPECT_EQ(Copy->Plain, Copy->Part);
	EXPECT_EQ(Copy->Weak.Get(), Copy);
}

// Instanced references between the source's sub-objects (a sibling, back to an
// owner, to a part held by nothing else) refer to the copy's counterparts.
TEST_F(Duplication, ReferencesBetweenSubobjectsFollowTheCopies)
{
	UFixtureValues* Source = NewValues();
	Source->Part = NewPart(Source, "Part", 1);
	Source->Part->Child = NewPart(Source->Part, "Child", 2);
	Source->Parts = {NewPart(Source, "First", 3), NewPart(Source, "Second", 4)};
	Source->Part->Link = Source->Parts[0];
	Source->Part->Child->Link = Source->Part;
	Source->Parts[0]->Link = Source;
	Source->Parts[1]->Link = NewPart(Source, "Loose", 5);

	UFixtureValues* Copy = DuplicateObject(Source, nullptr);
	ASSERT_TRUE(Copy && Copy->Part && Copy->Part->Child && Copy->Parts.Num() == 2);
	EXPECT_EQ(Copy->Part->Link, Copy->Parts[0]) << "a sibling";
	EXPECT_EQ(Copy->Part->Child->Link, Copy->Part) << "its owner";
	EXPECT_EQ(Copy->Parts[0]->Link, Copy) << "the object duplicated";
	const UFixturePart* Loose = static_cast<UFixturePart*>(Copy->Parts[1]->Link);
	ASSERT_TRUE(Loose);
	EXPECT_NE(Loose, Source->Parts[1]->Link);
	EXPECT_EQ(Loose->GetOuter(), Copy) << "where it stands in the source";
	EXPECT_EQ(Loose->GetFName(), FName("Loose"));
	EXPECT_EQ(Loose->Depth, 5);
	EXPECT_EQ(Source->Part->Link, Source->Parts[0]) << "the source keeps its own";
}

// Parts are copied one after the other, not each inside the copy of its owner.
TEST_F(Duplication, AChainOfPartsIsCopiedHoweverLong)
{
	constexpr int32 Levels = 5000;
	UFixtureValues* Source = NewValues();
	UObject* Outer = Source;
	UFixturePart** Slot = &Source->Part;
	for (int32 Level = 0; Level < Levels; ++Level)
	{
		*Slot = NewPart(Outer, "Part", Level);
		Outer = *Slot;
		Slot = &(*Slot)->Child;
	}
	UFixtureValues* Copy = DuplicateObject(Source, nullptr);
	ASSERT_TRUE(Copy);
	int32 Depth = 0;
	const UObject* Owner = Copy;
	for (const UFixturePart* Part = Copy->Part; Part; Owner = Part, Part = Part->Child)
	{
		ASSERT_EQ(Part->GetOuter(), Owner);
		ASSERT_EQ(Part->Depth, Depth++);
	}
	EXPECT_EQ(Depth, Levels);
	Source->ConditionalBeginDestroy();
	Copy->ConditionalBeginDestroy();
}

// A value nested deeper than values may go is not copied, which would recurse as
// deep as it goes; the duplicate is refused.
TEST_F(Duplication, ValuesNestedBeyondTheLimitAreNotCopied)
{
	UFixtureValues* Source = NewValues();
	Source->Tree = DeepTree(64);
	UFixtureValues* Copy = DuplicateObject(Source, nullptr);
	ASSERT_TRUE(Copy);
	EXPECT_EQ(TreeDepth(Copy->Tree), 64);

	Source->Tree = DeepTree(10000);
	EXPECT_EQ(DuplicateObject(Source, nullptr), nullptr);
	Dismantle(Source->Tree);
}

TEST_F(Duplication, ANameAlreadyTakenGivesNoCopy)
{
	UObject* Outer = NewFixtureObject<UObject>("FixtureListener");
	NewPart(Outer, "Taken", 0);
	EXPECT_EQ(DuplicateObject(NewValues(), Outer, "Taken"), nullptr);
}

TEST_F(Duplication, WeakReferencesGoNullWhenTheirObjectGoes)
{
	UFixtureValues* Values = NewFilledValues();
	UFixturePart* Part = Values->Part;
	const TWeakObjectPtr<UFixturePart> WeakPart(Part), WeakChild(Part->Child);
	Values->Weak = Part;
	EXPECT_EQ(WeakPart.Get(), Part);

	Values->Part = nullptr;
	Part->ConditionalBeginDestroy();
	EXPECT_EQ(WeakPart.Get(), nullptr);
	EXPECT_TRUE(WeakPart.IsStale());
	EXPECT_EQ(WeakChild.Get(), nullptr) << "sub-objects go with their outer";
	EXPECT_EQ(Values->Weak.Get(), nullptr) << "a weak property as well";
	// Objects made later, in the freed slots, are other objects (inside the
	// test's own object, so that a repeated run finds their names free).
	NewPart(Values, "Later", 0);
	NewPart(Values, "Latest", 0);
	EXPECT_EQ(WeakPart.Get(), nullptr);
	EXPECT_EQ(WeakChild.Get(), nullptr);

	UFixtureValues* Loaded = NewValues();
	Loaded->Weak = Listener;
	ReflectionTest::LoadObject(Loaded, ReflectionTest::SaveObject(Values));
	EXPECT_EQ(Loaded->Weak.Get(), nullptr) << "a reference that went null is saved as null";
}
