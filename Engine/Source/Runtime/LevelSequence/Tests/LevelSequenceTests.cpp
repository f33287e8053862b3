#include "TypeTestSupport.h"

using namespace ReflectionTest;

TEST(LevelSequence, RegistersTheSequenceActorAsAPlainActor)
{
	LoadModule("LevelSequence");
	EXPECT_EQ(CountPackage("/Script/LevelSequence"), (FPackageCounts{.Classes = 1}));
	UClass* Actor = Find<UClass>("/Script/LevelSequence.LevelSequenceActor");
	ExpectExportedBlueprintClass(Actor, "/Script/Engine.Actor");
	EXPECT_EQ(Actor->ChildProperties, nullptr);
	EXPECT_EQ(Actor->Children, nullptr);
	EXPECT_EQ(Actor->ClassReps.Num(), Actor->GetSuperClass()->ClassReps.Num()) << "replicates what every actor does";
	ASSERT_TRUE(NewObject<UObject>(nullptr, Actor));
	IModuleInterface* Module = FModuleManager::Get().GetModule("LevelSequence");
	ASSERT_TRUE(Module);
	EXPECT_FALSE(Module->IsGameModule()) << "an engine module";
	ExpectExports("LevelSequence", {{"_ZN19ALevelSequenceActorC1Ev", "ALevelSequenceActor::ALevelSequenceActor()"}});
}
