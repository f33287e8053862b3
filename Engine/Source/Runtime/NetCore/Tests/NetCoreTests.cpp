/*
 * Checks the reflected item and array structs of NetCore: which properties they register, how
 * fresh values start and what copying an item does to its counters. The fixture looks up both
 * structs for each test, and the counters are read and written by property name, so a renamed
 * property fails here as well.
 */
#include "ModuleTest.h"
#include "Net/Serialization/FastArraySerializer.h"

using namespace ReflectionTest;

namespace
{
	struct FCounters
	{
		int32 ReplicationID;
		int32 ReplicationKey;
		int32 MostRecentArrayReplicationKey;
		bool operator==(const FCounters&) const = default;
	};

	// Lets a failed EXPECT_EQ print the three numbers in declaration order, such as {4, 7, 9},
	// instead of raw bytes.
	std::ostream& operator<<(std::ostream& Out, const FCounters& Counters)
	{
		return Out << "{" << Counters.ReplicationID << ", " << Counters.ReplicationKey << ", " << Counters.MostRecentArrayReplicationKey
				   << "}";
	}

	// Read through the registered properties, as the editor reads them.
	FCounters CountersOf(const UScriptStruct* Item, const void* Value)
	{
		auto Read = [&](const char* Name) { return ValueOf<int32>(Item, Value, Name); };
		return {Read("ReplicationID"), Read("ReplicationKey"), Read("MostRecentArrayReplicationKey")};
	}

	void SetCounters(const UScriptStruct* Item, void* Value, const FCounters& Counters)
	{
		ValueOf<int32>(Item, Value, "ReplicationID") = Counters.ReplicationID;
		ValueOf<int32>(Item, Value, "ReplicationKey") = Counters.ReplicationKey;
		ValueOf<int32>(Item, Value, "MostRecentArrayReplicationKey") = Counters.MostRecentArrayReplicationKey;
	}

	constexpr FCounters NoCounters{INDEX_NONE, INDEX_NONE, INDEX_NONE};
}

class NetCoreTest : public TModuleTest<"NetCore">
{
protected:
	void SetUp() override
	{
		TModuleTest::SetUp();
		Item = Types().Struct("FastArraySerializerItem");
		Array = Types().Struct("FastArraySerializer");
	}

	UScriptStruct* Item = nullptr;
	UScriptStruct* Array = nullptr;
};

TEST_F(NetCoreTest, RegistersTheFastArrayBasesWithBookkeepingThatNeverReplicates)
{
	EXPECT_EQ(CountPackage("/Script/NetCore"), (FPackageCounts{.Structures = 2}));
	ExpectOwnProperties(Item,
		{
			{"ReplicationID", "int32", PublicMember, ""},
			{"ReplicationKey", "int32", PublicMember, ""},
			{"MostRecentArrayReplicationKey", "int32", PublicMember, ""},
		});
	for (FProperty* Property = Item->ChildProperties; Property; Property = static_cast<FProperty*>(Property->Next))
	{
		EXPECT_TRUE(HasFlags(Property, CPF_RepSkip)) << *Property->GetName();
	}
	EXPECT_EQ(Array->ChildProperties, nullptr) << "the array's state is native only";

	FStructValue Fresh(Item);
	EXPECT_EQ(CountersOf(Item, Fresh.Get()), NoCounters);
	FStructValue FreshArray(Array);
	EXPECT_EQ(FreshArray.As<FFastArraySerializer>()->CachedNumItems, INDEX_NONE);
	EXPECT_EQ(FreshArray.As<FFastArraySerializer>()->ItemMap.Num(), 0);
}

TEST_F(NetCoreTest, CopiedItemsStartWithoutBookkeepingUnlessAssignedToThemselves)
{
	// Three different values, none of them INDEX_NONE, so that a counter that is reset, lost or
	// swapped with another shows.
	const FCounters Set{4, 7, 9};
	FStructValue Source(Item);
	FStructValue Target(Item);
	SetCounters(Item, Source.Get(), Set);
	// The target gets counters of its own, which tells a reset from an assignment that leaves the
	// target alone: {1, 2, 3} must become {-1, -1, -1}, not stay and not turn into {4, 7, 9}.
	SetCounters(Item, Target.Get(), {1, 2, 3});

	Item->CopyScriptStruct(Target.Get(), Source.Get());
	EXPECT_EQ(CountersOf(Item, Target.Get()), NoCounters) << "assignment";
	EXPECT_EQ(CountersOf(Item, Source.Get()), Set) << "the source keeps its own";

	// Both addresses are the same here, so an assignment that reset its target without checking
	// for itself would wipe 4, 7 and 9.
	Item->CopyScriptStruct(Source.Get(), Source.Get());
	EXPECT_EQ(CountersOf(Item, Source.Get()), Set) << "self-assignment";
}
