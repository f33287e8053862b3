// Replication lists and indices as classes declare them, checked through the registry.
#include "EngineFixtureModule.h"
#include "FixtureReplication.h"
#include "UObject/CoreNet.h"

class Replication : public ::testing::Test
{
protected:
	void SetUp() override { LoadEngineFixtures(); }
};

// How many values the engine bases replicate. Game and system classes derive
// from these and their generated index checks count on the numbers.
TEST_F(Replication, EngineBasesReplicateTheirKnownNumberOfValues)
{
	const struct
	{
		const char* Path;
		// The count includes inherited values: SceneComponent's 17 contain the 2 of
		// ActorComponent, and Pawn's 8 are those of Actor, to which it adds none.
		int32 Count;
	} Bases[] = {
		{"/Script/Engine.ActorComponent", 2},
		{"/Script/Engine.SceneComponent", 17},
		{"/Script/Engine.Actor", 8},
		{"/Script/Engine.Pawn", 8},
		{"/Script/Engine.PlayerController", 8},
		{"/Script/Engine.PlayerState", 8},
	};
	for (const auto& Base : Bases)
	{
		UClass* Class = FindClass(Base.Path);
		ASSERT_TRUE(Class);
		EXPECT_EQ(Class->ClassReps.Num(), Base.Count) << Base.Path;
		// ClassReps comes from the registered class, this list from the class's own function run
		// on its default object. The two must agree in number.
		EXPECT_EQ(GetLifetimeReplicatedPropsOf(Class->GetDefaultObject()).Num(), Base.Count) << Base.Path;
		EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_ReplicationDataIsSetUp)) << Base.Path;
	}
	UClass* Component = FindClass("/Script/Engine.ActorComponent");
	EXPECT_EQ(Component->ClassReps[0].Property->GetFName(), FName("bReplicates"));
	EXPECT_EQ(Component->ClassReps[1].Property->GetFName(), FName("bIsActive"));
	EXPECT_FALSE(FindClass("FixtureInnerObject")->HasAnyClassFlags(CLASS_ReplicationDataIsSetUp)) << "a class without replicated values";
}

TEST_F(Replication, OwnValuesFollowTheSupersAndFixedArraysTakeOneIndexPerElement)
{
	UClass* Class = FindClass("FixtureReplicatedComponent");
	ASSERT_EQ(Class->ClassReps.Num(), 8);
	// Indices 0 and 1 belong to UActorComponent, so the class's own six records start at 2.
	EXPECT_EQ(Class->FirstOwnedClassRep, 2);
	const struct
	{
		const char* Property;
		// The element within a fixed array, not the replication index; it is 0 for a property that
		// is not one.
		int32 Index;
	} Expected[] = {{"Score", 0}, {"Samples", 0}, {"Samples", 1}, {"Samples", 2}, {"Target", 0}, {"Slots", 0}};
	for (int32 Offset = 0; Offset < int32(UE_ARRAY_COUNT(Expected)); ++Offset)
	{
		const FRepRecord& Record = Class->ClassReps[2 + Offset];
		EXPECT_EQ(Record.Property->GetFName(), FName(Expected[Offset].Property)) << "record " << 2 + Offset;
		EXPECT_EQ(Record.Index, Expected[Offset].Index) << "record " << 2 + Offset;
	}
	// Score takes 2, the three elements of Samples take 3 to 5, and Target follows at 6.
	EXPECT_EQ(Class->FindPropertyByName("Target")->RepIndex, 6);

	const TArray<FLifetimeProperty> Lifetime = GetLifetimeReplicatedPropsOf(Class->GetDefaultObject());
	ASSERT_EQ(Lifetime.Num(), 8) << "the super's entries, then one per own value";
	for (int32 Index = 0; Index < Lifetime.Num(); ++Index)
	{
		EXPECT_EQ(Lifetime[Index].RepIndex, Index);
		EXPECT_EQ(Lifetime[Index].Condition, COND_None);
		EXPECT_FALSE(Lifetime[Index].bIsPushBased);
		// Index 6 is Target, the one value here whose notification runs even if the value received
		// equals the one held.
		EXPECT_EQ(Lifetime[Index].RepNotifyCondition, Index == 6 ? REPNOTIFY_Always : REPNOTIFY_OnChanged);
	}
}

TEST_F(Replication, PushIdBelongsToTheFirstReplicatingClassOfAChain)
{
	const struct
	{
		const char* Class;
		bool bKeepsId;
	} Cases[] = {
		{"FixtureNetObject", true}, // replicates with nothing above it
		{"FixtureReplicatedComponent", true}, // through UActorComponent's id
		{"FixtureInnerObject", false}, // replicates nothing
	};
	for (const auto& Case : Cases)
	{
		UObject* Object = NewFixture<UObject>(Case.Class);
		EXPECT_EQ(Object->GetNetPushIdDynamic(), INDEX_NONE_NET_PUSH_ID) << Case.Class << " starts with all bits set";
		Object->SetNetPushIdDynamic(5);
		// A class that replicates nothing has no place to keep an id: the setter has no effect and
		// the getter still answers with all bits set.
		EXPECT_EQ(Object->GetNetPushIdDynamic(), Case.bKeepsId ? 5u : INDEX_NONE_NET_PUSH_ID) << Case.Class;
	}
}

using ReplicationDeathTest = Replication;

TEST_F(ReplicationDeathTest, RegisteringAPropertyNotMarkedToReplicateStops)
{
	const FProperty* LocalOnly = FindClass("FixtureReplicatedComponent")->FindPropertyByName("LocalOnly");
	TArray<FLifetimeProperty> Props;
	// The expected text is a regular expression, so the parentheses and the final full stop of the
	// message are escaped.
	EXPECT_DEATH(RegisterReplicatedLifetimeProperty(LocalOnly, Props, FDoRepLifetimeParams()),
		"Attempt to replicate property 'IntProperty /Script/EngineFixtures.FixtureReplicatedComponent:LocalOnly' that was not tagged to "
		"replicate! Please use 'Replicated' or 'ReplicatedUsing' keyword in the UPROPERTY\\(\\) declaration\\.");
}

TEST_F(ReplicationDeathTest, IndicesThatDoNotMatchTheGeneratedOnesStop)
{
	UClass* Class = FindClass("FixtureReplicatedComponent");
	const UObject* Default = Class->GetDefaultObject();
	// The unchanged list must pass first, which shows that the stop below comes from the shift
	// alone.
	Default->ValidateGeneratedRepEnums(Class->ClassReps);
	TArray<FRepRecord> Shifted = Class->ClassReps;
	// Without its first record each later one moves down by one, so Score sits at 1 where the
	// generated index says 2.
	Shifted.RemoveAt(0);
	EXPECT_DEATH(Default->ValidateGeneratedRepEnums(Shifted),
		"UHT Generated Rep Indices do not match runtime populated Rep Indices for properties in UFixtureReplicatedComponent");
}
