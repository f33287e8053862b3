/*
 * Checks the two classes of the LevelSequence module through reflection, without including the
 * headers that declare them. The actor must add nothing to its base class, and the sequence must
 * be a concrete class.
 */
#include "ModuleTest.h"

using namespace ReflectionTest;

using LevelSequence = TModuleTest<"LevelSequence">;

TEST_F(LevelSequence, RegistersTheSequenceActorAsAPlainActorAndTheSequenceAsAnAsset)
{
	EXPECT_EQ(CountPackage("/Script/LevelSequence"), (FPackageCounts{.Classes = 2}));
	UClass* Actor = Types().Class("LevelSequenceActor");
	ExpectExportedBlueprintClass(Actor, "/Script/Engine.Actor");
	// Null in both lists means that the actor declares neither properties nor functions of its
	// own.
	EXPECT_EQ(Actor->ChildProperties, nullptr);
	EXPECT_EQ(Actor->Children, nullptr);
	// The list of a class includes what it inherits, so equal counts mean that nothing was added.
	EXPECT_EQ(Actor->ClassReps.Num(), Actor->GetSuperClass()->ClassReps.Num()) << "replicates what every actor does";
	ExpectReplicated(Actor, {});
	ASSERT_TRUE(NewObject<UObject>(nullptr, Actor));
	IModuleInterface* Module = FModuleManager::Get().GetModule("LevelSequence");
	ASSERT_TRUE(Module);
	EXPECT_FALSE(Module->IsGameModule()) << "an engine module";
	ExpectExports("LevelSequence", {"ALevelSequenceActor::ALevelSequenceActor()"});

	UClass* Sequence = Types().Class("LevelSequence");
	EXPECT_EQ(Sequence->GetSuperClass(), UObject::StaticClass());
	EXPECT_TRUE(Sequence->HasAllClassFlags(CLASS_Native | CLASS_RequiredAPI));
	// The class must not be abstract, as an instance is made from it below.
	EXPECT_FALSE(Sequence->HasAnyClassFlags(CLASS_Abstract | CLASS_Config));
	EXPECT_EQ(Sequence->GetMetaData("BlueprintType").View(), "true");
	ASSERT_TRUE(NewObject<UObject>(nullptr, Sequence));
}
