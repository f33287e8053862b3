// Default subobjects: made by constructors, held by class default objects and
// made again, from those, for every instance.
#include "EngineFixtureModule.h"
#include "FixtureSubobjects.h"
#include "SerializationTestSupport.h"

// Loads the fixture module before each test, since the tests find their classes by short name.
class Subobjects : public ::testing::Test
{
protected:
	void SetUp() override { LoadEngineFixtures(); }
};

TEST_F(Subobjects, TheClassDefaultObjectHoldsTemplatesOfItsSubobjects)
{
	const AFixturePartActor* Default = static_cast<AFixturePartActor*>(FindClass("FixturePartActor")->GetDefaultObject());
	ASSERT_TRUE(Default->Part && Default->Scratch);
	EXPECT_EQ(Default->Part->GetFName(), FName("Part"));
	EXPECT_EQ(Default->Part->GetOuter(), Default);
	EXPECT_TRUE(Default->Part->HasAnyFlags(RF_DefaultSubObject));
	// The part counts as a template through its owner, the class default object; the parts of
	// ordinary instances, checked in the next test, do not.
	EXPECT_TRUE(Default->Part->IsTemplate());
	EXPECT_FALSE(Default->Part->HasAnyFlags(RF_Transient));
	EXPECT_TRUE(Default->Scratch->HasAnyFlags(RF_Transient)) << "made transient by its constructor";
	// The part is constructed while its owner's constructor runs, so the value the owner assigns
	// afterwards is the one that stays.
	EXPECT_EQ(Default->Part->Setting, 3) << "the owner's constructor sets it after the part's";
	ASSERT_TRUE(Default->Part->Inner);
	EXPECT_EQ(Default->Part->Inner->GetOuter(), Default->Part) << "a subobject's own subobject";
}

TEST_F(Subobjects, EveryInstanceGetsItsOwnCopiesOfTheTemplates)
{
	// The test works in three steps whose order matters: change the templates, make two actors,
	// then put the templates back before checking. The class default object is shared by the whole
	// process, so changes left on it would reach other tests.
	AFixturePartActor* Default = static_cast<AFixturePartActor*>(FindClass("FixturePartActor")->GetDefaultObject());
	UFixturePartComponent* Template = Default->Part;
	// What an editor would change on the class's defaults.
	Template->Setting = 9;
	Template->Inner->Depth = 4;
	// Extra is not made by a constructor: it is added by hand with the template as its outer, so
	// each instance has to receive a copy with a new outer.
	Template->Extra = NewFixture<UFixtureInnerObject>("FixtureInnerObject", Template, "Extra");
	Template->Extra->Depth = 6;
	// Only slot 1 is filled, so the checks cover both a null slot and a set one, and show that the
	// object stays at its index.
	Template->Spares[1] = NewFixture<UFixtureInnerObject>("FixtureInnerObject", Template, "Spare");
	Template->Spares[1]->Depth = 7;

	// Both actors must be made while the templates still hold the changed values.
	AFixturePartActor* First = NewFixture<AFixturePartActor>("FixturePartActor");
	AFixturePartActor* Second = NewFixture<AFixturePartActor>("FixturePartActor");
	// Besides restoring the defaults, this shows that instances keep their own values: the
	// template's Setting goes from 9 back to 3, while both actors must still read 9.
	Template->Setting = 3;
	Template->Inner->Depth = 0;
	Template->Extra = nullptr;
	Template->Spares[1] = nullptr;

	for (AFixturePartActor* Instance : {First, Second})
	{
		UFixturePartComponent* Part = Instance->Part;
		ASSERT_TRUE(Part);
		EXPECT_NE(Part, Template);
		EXPECT_EQ(Part->GetOuter(), Instance);
		EXPECT_EQ(Part->GetFName(), FName("Part"));
		EXPECT_TRUE(Part->HasAnyFlags(RF_DefaultSubObject));
		EXPECT_FALSE(Part->IsTemplate());
		EXPECT_EQ(Part->Setting, 9) << "taken from the template";
		ASSERT_TRUE(Part->Inner && Part->Extra);
		EXPECT_EQ(Part->Inner->GetOuter(), Part) << "the part's reference follows it to its own inner object";
		EXPECT_EQ(Part->Inner->Depth, 4);
		EXPECT_EQ(Part->Extra->GetOuter(), Part) << "an instanced reference is never shared with the template";
		EXPECT_EQ(Part->Extra->Depth, 6);
		EXPECT_EQ(Part->Spares[0], nullptr);
		ASSERT_TRUE(Part->Spares[1]);
		EXPECT_EQ(Part->Spares[1]->GetOuter(), Part) << "nor one in a fixed array";
		EXPECT_EQ(Part->Spares[1]->Depth, 7);
		EXPECT_TRUE(Instance->Scratch->HasAnyFlags(RF_Transient));
	}
	// The loop compares each part with the template only; these compare the two instances with
	// each other.
	EXPECT_NE(First->Part, Second->Part);
	EXPECT_NE(First->Part->Extra, Second->Part->Extra);
	EXPECT_NE(First->Part->Spares[1], Second->Part->Spares[1]);
}

TEST_F(Subobjects, DestroyingAnObjectDestroysItsSubobjects)
{
	AFixturePartActor* Actor = NewFixture<AFixturePartActor>("FixturePartActor", nullptr, "ShortLivedActor");
	// The path is taken now because the part must not be read once its owner is destroyed.
	const FString PartPath = Actor->Part->GetPathName();
	ASSERT_EQ(FindObject<UObject>(nullptr, PartPath.View()), Actor->Part);
	// Only the actor is told to go; the part has to follow through its owner.
	Actor->ConditionalBeginDestroy();
	EXPECT_EQ(FindObject<UObject>(nullptr, PartPath.View()), nullptr);

	// A new object of the same name gets subobjects of its own.
	AFixturePartActor* Again = NewFixture<AFixturePartActor>("FixturePartActor", nullptr, "ShortLivedActor");
	ASSERT_TRUE(Again && Again->Part);
	EXPECT_EQ(Again->Part->GetOuter(), Again);
	// The path is built from the names of the owner and the part, so the old string now finds the
	// new part.
	EXPECT_EQ(FindObject<UObject>(nullptr, PartPath.View()), Again->Part);
	Again->ConditionalBeginDestroy();
}

TEST_F(Subobjects, ADuplicateGetsCopiesOfItsSubobjectsAndTheirOwn)
{
	AFixturePartActor* Source = NewFixture<AFixturePartActor>("FixturePartActor");
	// The values differ from the defaults, 11 against 3 for Setting, so a copy that was merely
	// constructed afresh would fail the checks.
	Source->Part->Setting = 11;
	Source->Part->Inner->Depth = 5;
	Source->Part->Extra = NewFixture<UFixtureInnerObject>("FixtureInnerObject", Source->Part, "Extra");
	Source->Part->Extra->Depth = 8;

	AFixturePartActor* Copy = DuplicateObject(Source, nullptr);
	// The whole chain is asserted at once, as the checks below dereference each link.
	ASSERT_TRUE(Copy && Copy->Part && Copy->Part->Inner && Copy->Part->Extra);
	EXPECT_NE(Copy->Part, Source->Part);
	EXPECT_EQ(Copy->Part->GetOuter(), Copy);
	EXPECT_EQ(Copy->Part->Setting, 11);
	EXPECT_EQ(Copy->Part->Inner->GetOuter(), Copy->Part);
	EXPECT_EQ(Copy->Part->Inner->Depth, 5);
	// The copied Extra must hang from the copied part; an outer still pointing into Source would
	// mean the reference was shared or misplaced.
	EXPECT_EQ(Copy->Part->Extra->GetOuter(), Copy->Part);
	EXPECT_EQ(Copy->Part->Extra->Depth, 8);
	ASSERT_TRUE(Copy->Scratch);
	EXPECT_EQ(Copy->Scratch->GetOuter(), Copy) << "a transient reference is the copy's own, from its constructor";
}

TEST_F(Subobjects, ALoadedActorTakesTheSavedValuesIntoItsOwnSubobjects)
{
	AFixturePartActor* Saved = NewFixture<AFixturePartActor>("FixturePartActor");
	Saved->Part->Setting = 12;
	Saved->Part->Extra = NewFixture<UFixtureInnerObject>("FixtureInnerObject", Saved->Part, "Extra");
	Saved->Part->Extra->Depth = 9;

	AFixturePartActor* Loaded = NewFixture<AFixturePartActor>("FixturePartActor");
	// The part made by the constructor is remembered before loading, to show that loading writes
	// into that object and does not replace it.
	UFixturePartComponent* OwnPart = Loaded->Part;
	ReflectionTest::LoadObject(Loaded, ReflectionTest::SaveObject(Saved, true));
	EXPECT_EQ(Loaded->Part, OwnPart);
	EXPECT_EQ(Loaded->Part->Setting, 12);
	ASSERT_TRUE(Loaded->Part->Extra);
	// Extra was saved under the other actor's part, so its outer has to be mapped to the part of
	// the actor being loaded.
	EXPECT_EQ(Loaded->Part->Extra->GetOuter(), OwnPart);
	EXPECT_EQ(Loaded->Part->Extra->Depth, 9);
}
