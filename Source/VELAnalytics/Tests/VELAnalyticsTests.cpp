// The analytics module: its classes, hook libraries and components, and the
// record conventions that every one of its 189 structures follows, checked
// through the registry.
#include "Interfaces/AsyncPhysicsStateProcessor.h"
#include "Interfaces/Interface_AssetUserData.h"
#include "ModuleTest.h"
#include "SubsystemTestSupport.h"
#include <cstring>
#include <map>
#include <set>
#include <string>

using namespace ReflectionTest;

namespace
{
	// The fields that differ from the convention: unsigned numbers, the identifier and
	// the inbox enumerations are hidden from Blueprints; two performance fields are run-time only.
	const std::map<std::string, EPropertyFlags> FieldExceptions = {
		{"ProceduralGenerationAnalytics.PalletGenerationId", EditAnywhere | PublicMember},
		{"Gameplay_KillerAnalytics.PalletGenerationId", EditAnywhere | PublicMember},
		{"Gameplay_KillerAnalytics.AmountTilesVisited", EditAnywhere | PublicMember},
		{"Gameplay_SurvivorAnalytics.PalletGenerationId", EditAnywhere | PublicMember},
		{"Gameplay_SurvivorAnalytics.AmountTilesVisited", EditAnywhere | PublicMember},
		{"RTMAnalytics.RTMSize", EditAnywhere | PublicMember},
		{"HalcyonRequestAnalytics.AttemptCount", EditAnywhere | PublicMember},
		{"EndpointLatencyData.Latency", EditAnywhere | PublicMember},
		{"ConcurrentGameInstanceMessage.InstanceId", EditAnywhere | PublicMember},
		{"PartyJoinFailureAnalytics.NumHalcyonConfirmedFriendsInParty", EditAnywhere | PublicMember},
		{"PartyJoinFailureAnalytics.NumPlatformAcceptedFriendsInParty", EditAnywhere | PublicMember},
		{"GameInitAnalytics.FailureCount", EditAnywhere | PublicMember},
		{"PakValidationAnalytics.ReceivedHash", EditAnywhere | PublicMember},
		{"GameConsoleLogAnalytics.FrameCounter", EditAnywhere | PublicMember},
		{"GameConsoleLogAnalytics.Repeated", EditAnywhere | PublicMember},
		{"SaveGameErrorAnalytics.HalcyonErrorCode", EditAnywhere | PublicMember},
		{"InboxAnalytics.Action", EditAnywhere | PublicMember},
		{"InboxAnalytics.LinkType", EditAnywhere | PublicMember},
		{"InboxErrorAnalytics.Type", EditAnywhere | PublicMember},
		{"InboxErrorAnalytics.Error", EditAnywhere | PublicMember},
		{"InboxLoadedAnalytics.Type", EditAnywhere | PublicMember},
		{"PerformanceAnalytics.FleetType", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember},
		{"PerformanceAnalytics.InstanceType", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember},
		{"PostGame_SurvivorAnalyticsController._survivorsCanceledGeneratorRepairBeforeRegressionStopped",
			EditAnywhereBlueprintReadWrite | PrivateMember},
	};

	// Structures that own no memory, so the engine skips their destruction.
	const std::set<std::string> TriviallyDestructible = {"BaseAnalyticController", "InGameAnalyticsController", "StatsProgressionData"};

	// Finds the structures by walking the objects whose outer is the module's package, so the
	// tests see what was really registered rather than a list kept by hand. A newly added record
	// is therefore picked up without any change here.
	std::vector<UScriptStruct*> PackageStructs()
	{
		std::vector<UScriptStruct*> Structs;
		ForEachObjectWithOuter(FindPackage("/Script/VELAnalytics"), [&](UObject* Object) {
			// Classes and enumerations sit under the same package; the cast is what leaves only
			// the structures.
			if (UScriptStruct* Struct = Cast<UScriptStruct>(Object)) Structs.push_back(Struct);
		});
		return Structs;
	}

	// Passing true makes the iterator go on into the base structures, so the identification fields
	// and the outside base's member are included. The layout and convention checks pass false
	// instead, because they look at one structure's own fields.
	std::vector<FProperty*> AllProperties(const UStruct* Struct)
	{
		std::vector<FProperty*> Properties;
		for (TFieldIterator<FProperty> It(Struct, true); It; ++It) Properties.push_back(*It);
		return Properties;
	}

	// A value of Struct whose every field, inherited ones included, differs from its default.
	void FillNonDefault(const UScriptStruct* Struct, void* Value)
	{
		// Value must already be initialised, because the fields include strings and arrays that
		// are assigned to, not constructed. ContainerPtrToValuePtr adds each property's offset to
		// the start of the structure, which works for inherited fields too since a base lies
		// within the same memory.
		for (FProperty* Property : AllProperties(Struct))
		{
			SetNonDefault(Property, Property->ContainerPtrToValuePtr<void>(Value), UObject::StaticClass()->GetDefaultObject());
		}
	}

	// Compares through reflection, property by property, because the records declare no equality
	// of their own. EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run
	// names all the differing fields.
	void ExpectSameFields(const UScriptStruct* Struct, const void* A, const void* B)
	{
		for (FProperty* Property : AllProperties(Struct))
		{
			EXPECT_TRUE(Property->Identical(Property->ContainerPtrToValuePtr<void>(A), Property->ContainerPtrToValuePtr<void>(B)))
				<< Property->GetName().View();
		}
	}

	// Own properties in order, each placed after the last without overlap and at its alignment.
	void ExpectLaidOutInOrder(const UScriptStruct* Struct, const std::vector<const char*>& Names)
	{
		// The trace adds the structure's name to each failure below, which otherwise shows only a
		// field name or a bare number.
		SCOPED_TRACE(*Struct->GetName());
		// Own fields must begin after the base, so the running end starts at the base's size. The
		// structure passed in must have a base, as the pointer is used without a check.
		int32 End = Struct->GetSuperStruct()->GetPropertiesSize();
		size_t Index = 0;
		for (TFieldIterator<FProperty> It(Struct, false); It; ++It, ++Index)
		{
			// Stops before Names is read past its end when the structure has more fields than the
			// list. ASSERT returns from this helper only; the calling test carries on.
			ASSERT_LT(Index, Names.size()) << "more fields than expected";
			EXPECT_EQ(It->GetName().View(), Names[Index]);
			const int32 Offset = It->GetOffset_ForInternal();
			EXPECT_GE(Offset, End) << Names[Index];
			EXPECT_EQ(Offset % It->Alignment, 0) << Names[Index];
			// Padding is allowed, overlap is not. A 4-byte field at offset 200 moves the end to
			// 204; if the next field needs 8-byte alignment, 204 fails because 204 % 8 is 4, while
			// 208 passes both checks.
			End = Offset + It->GetSize();
		}
		// The loop visits only fields that exist, so a missing one at the end of the list would
		// pass unnoticed; this comparison catches it.
		EXPECT_EQ(Index, Names.size());
		// The last field has to end inside the structure; a smaller end is fine, as trailing
		// padding may follow.
		EXPECT_LE(End, Struct->GetPropertiesSize());
	}
}

using VELAnalyticsTest = TModuleTest<"VELAnalytics">;

TEST_F(VELAnalyticsTest, RegistersItsClassesRecordsAndEnumerations)
{
	// The totals cover the whole module, so adding or removing a type means changing a number
	// here. The count of structures is asserted again in the convention test, and the 15 classes
	// are the ones listed in the table of class bases.
	ExpectGameModule("VELAnalytics", {.Classes = 15, .Structures = 189, .Enumerations = 9});
	ExpectEnumerators(Types().Enum("EVELAnalyticsGameMode"),
		{{"AnalyticsServer", 0}, {"AnalyticsClient", 1}, {"AnalyticsLoading", 2}, {"AnalyticsLobby", 3}, {"AnalyticsMenu", 4},
			{"AnalyticsPostGame", 5}, {"AnalyticsPerfTests", 6}, {"AnalyticsSplashScreen", 7}});
	ExpectEnumerators(Types().Enum("ECharacterStatus"),
		{{"Crawling", 0}, {"BeingPickedUp", 1}, {"BeingCarried", 2}, {"BeingHealed", 3}, {"BeingMended", 4}, {"BeingPutDown", 5},
			{"BeingPutOnHook", 6}, {"BeingPulledFromLocker", 7}, {"BeingKilled", 8}, {"OnHook", 9}});
	ExpectEnumerators(Types().Enum("EDoorStatus"), {{"Closed", 0}, {"Powered", 1}, {"Open", 2}});
	ExpectEnumerators(Types().Enum("EHatchStatus"), {{"Hidden", 0}, {"Visible", 1}, {"Open", 2}, {"Closed", 3}, {"ClosedOrHidden", 4}});
	// Each pair fixes both the name and the number, so the order of the enumerators matters.
	// Inserting one before Wounded, for example, would move Wounded from 1 to 2 and fail here,
	// even though all the old names still exist.
	ExpectEnumerators(Types().Enum("EHealthStatus"), {{"Healthy", 0}, {"Wounded", 1}, {"DeepWounded", 2}, {"Dying", 3}});
	ExpectEnumerators(
		Types().Enum("EInboxAnalyticAction"), {{"Read", 0}, {"ReadInPopup", 1}, {"Claim", 2}, {"ReadAndClaimAll", 3}, {"ClickLink", 4}});
	ExpectEnumerators(Types().Enum("EInboxError"),
		{{"FailedToLoad", 0}, {"FailedToParseBody", 1}, {"FailedToLoadReadStatus", 2}, {"FailedToUpdateReadStatus", 3},
			{"FailedToClaim", 4}});
	ExpectEnumerators(Types().Enum("EInboxLinkType"), {{"None", 0}, {"Internal", 1}, {"External", 2}});
	ExpectEnumerators(Types().Enum("EInboxType"), {{"News", 0}, {"Message", 1}});
	for (const char* Name : {"EVELAnalyticsGameMode", "ECharacterStatus", "EInboxType"})
	{
		EXPECT_EQ(Types().Enum(Name)->GetMetaData("BlueprintType").View(), "true") << Name;
	}
	// The inbox entries carry their qualified names; the others carry nothing.
	for (const char* Name : {"EInboxAnalyticAction", "EInboxError", "EInboxLinkType", "EInboxType"})
	{
		const UEnum* Enum = Types().Enum(Name);
		// The engine appends a closing maximum entry that NumEnums counts, so the loop stops one
		// short of it. EInboxType lists News and Message: with that extra entry the count is 3,
		// and only indices 0 and 1 are compared.
		for (int32 Index = 0; Index + 1 < Enum->NumEnums(); ++Index)
		{
			EXPECT_EQ(Enum->GetMetaData("Name", Index).View(), Enum->GetNameByIndex(Index).View());
		}
	}
	// Counterexample to the loop above: an enumeration outside the inbox group has no such entry,
	// which shows that the metadata comes from the declarations and not from the registry itself.
	EXPECT_EQ(Types().Enum("EHatchStatus")->GetMetaData("Name", 0).View(), "");
}

// One pass checks flags, metadata, bases, fields, construction and copying for each registered
// structure, so a new record is covered without its own test. A record that departs from the
// conventions on purpose needs an entry in FieldExceptions or TriviallyDestructible.
TEST_F(VELAnalyticsTest, EveryStructureFollowsTheRecordConventions)
{
	const UScriptStruct* RecordBase = Types().Struct("UniquelyIdentifiedAnalytic");
	const UScriptStruct* ControllerBase = Types().Struct("BaseAnalyticController");
	const std::vector<UScriptStruct*> Structs = PackageStructs();
	// Guards the loop below, which would pass without checking anything if the package walk
	// returned an empty list.
	ASSERT_EQ(Structs.size(), 189u);
	for (UScriptStruct* Struct : Structs)
	{
		const std::string Name(Struct->GetName().View());
		SCOPED_TRACE(Name);
		// Flags are compared as joined names rather than as numbers, so a failure shows which flag
		// is extra or absent. The structures in TriviallyDestructible must also report
		// NoDestructor, and the destructor check further down expects the same split.
		EXPECT_EQ(JoinedNames(UE::StructFlagNames(Struct->StructFlags)),
			TriviallyDestructible.contains(Name) ? "Native | NoDestructor" : "Native");
		EXPECT_EQ(Struct->GetMetaData("BlueprintType").View(), "true");
		// Requires one header per structure, named after it without the F prefix: FScoreAnalytics
		// has to come from Public/ScoreAnalytics.h. Moving a structure into another record's
		// header fails here.
		EXPECT_EQ(Struct->GetMetaData("ModuleRelativePath").View(), "Public/" + Name + ".h");

		// Records stand on the record base, controllers on theirs, element structures on nothing.
		for (const UScriptStruct* Super = Struct == RecordBase ? nullptr : Struct->GetSuperStruct();
			 Super && Super != RecordBase && Super != ControllerBase; Super = Super->GetSuperStruct())
		{
			// Reached only for bases between a structure and its root. ScoreAnalytics stops at
			// once, since its base is the record base, and Stat has no base at all.
			// VidavazavAuraRevealedAnalytics visits BasePerkAnalytics, which must belong to this
			// package and have a base in turn. The record base itself is excluded in the loop's
			// start, because its own base lies in another module.
			EXPECT_EQ(Super->GetOuter(), Struct->GetOuter()) << "an intermediate base of this module";
			EXPECT_TRUE(Super->GetSuperStruct()) << *Super->GetName() << " leads to a record base";
		}

		for (TFieldIterator<FProperty> It(Struct, false); It; ++It)
		{
			// The key joins the structure and the field, so an exception applies to one record
			// only: SaveGameErrorAnalytics.HalcyonErrorCode is looked up under exactly that text,
			// and a field without an entry falls back to the common flags.
			const std::string Field = Name + "." + std::string(It->GetName().View());
			const auto Exception = FieldExceptions.find(Field);
			const EPropertyFlags Expected =
				Exception == FieldExceptions.end() ? EditAnywhereBlueprintReadWrite | PublicMember : Exception->second;
			// The engine sets further flags on a property, for instance from its type, so the
			// comparison is masked down to those that a declaration decides. CPF_Net is added to
			// the mask so that replication takes part in the comparison as well.
			EXPECT_EQ(JoinedNames(UE::PropertyFlagNames(It->PropertyFlags & (DeclaredPropertyFlags | CPF_Net))),
				JoinedNames(UE::PropertyFlagNames(Expected)))
				<< Field;
			// Rules out fixed-size C arrays as fields; lists in the records are TArray members,
			// whose property has a dimension of 1 whatever the number of elements.
			EXPECT_EQ(It->ArrayDim, 1) << Field;
			EXPECT_EQ(It->GetMetaData("Category").View(), Name) << Field;
			// A private member can be exposed to Blueprints only with AllowPrivateAccess, so the
			// metadata must be present exactly where the native access is private. The one private
			// entry among the exceptions, in PostGame_SurvivorAnalyticsController, takes the first
			// branch.
			EXPECT_EQ(It->GetMetaData("AllowPrivateAccess").View(), It->HasAnyPropertyFlags(CPF_NativeAccessSpecifierPrivate) ? "TRUE" : "")
				<< Field;
		}

		const ICppStructOps* Ops = Struct->GetCppStructOps();
		// Must be an ASSERT, as the pointer is used right after it. It also leaves the test before
		// any raw memory is allocated, so nothing leaks on this path.
		ASSERT_TRUE(Ops);
		EXPECT_FALSE(Ops->HasGetTypeHash()) << "records declare no hash";
		EXPECT_FALSE(Ops->HasIdentical()) << "records declare no equality";
		EXPECT_EQ(Ops->HasDestructor(), !TriviallyDestructible.contains(Name));

		// Built on memory that held something else, every field starts zero, false, None or empty.
		const int32 Size = Struct->GetPropertiesSize();
		void* Dirty = FMemory::Malloc(SIZE_T(Size), uint32(Struct->GetMinAlignment()));
		// Fresh memory is often zero by chance, which would hide a field that initialisation
		// leaves alone. With this pattern an unwritten int32 would read 0xA5A5A5A5, that is
		// -1515870811, and be reported instead of passing as 0.
		std::memset(Dirty, 0xA5, SIZE_T(Size));
		Struct->InitializeStruct(Dirty);
		// The helper looks at one level's own values, so the loop climbs through the bases, up to
		// and including the one from the other module.
		for (const UStruct* Owner = Struct; Owner; Owner = Owner->GetSuperStruct()) ExpectEmptyOwnValues(Owner, Dirty);
		EXPECT_EQ(Struct->GetStructTypeHash(Dirty), 0u);

		// A copy takes every field, base first; assigning a value to itself keeps it.
		FillNonDefault(Struct, Dirty);
		// Repeats the check on the filled value: the result must still be 0, so it does not depend
		// on the contents. Code that wants to tell records apart by hash cannot use this one.
		EXPECT_EQ(Struct->GetStructTypeHash(Dirty), 0u) << "every value hashes alike";
		FStructValue Copy(Struct);
		// The target is a separately constructed value, so the strings and arrays in it are live
		// before they are assigned. Comparing all fields afterwards, inherited ones included,
		// catches a copy that leaves out a base or a member.
		Struct->CopyScriptStruct(Copy.Get(), Dirty);
		ExpectSameFields(Struct, Copy.Get(), Dirty);
		// Source and target are the same memory here. An assignment that released its old contents
		// first would destroy the strings and arrays it is about to read; Copy still holds the
		// earlier values and serves as the reference.
		Struct->CopyScriptStruct(Dirty, Dirty);
		ExpectSameFields(Struct, Copy.Get(), Dirty);
		// The block came from Malloc, so nothing cleans it up by itself. The value has to be
		// destroyed first, while its strings and arrays can still release their own allocations,
		// and only then may the block be freed.
		Struct->DestroyStruct(Dirty);
		FMemory::Free(Dirty);
	}
}

TEST_F(VELAnalyticsTest, RecordsStandOnTheOutsideBaseAndCopyItsMember)
{
	UScriptStruct* Record = Types().Struct("MatchStartAnalytics");
	const UScriptStruct* Outside = Types("KILNAnalytics").Struct("BaseSingleStructIndexAnalytics");
	EXPECT_EQ(Types().Struct("UniquelyIdentifiedAnalytic")->GetSuperStruct(), Outside);
	// The fields are listed in declaration order with type, flags and category. This base is
	// shared by the event records, so a change to it is meant to show up here by name and not only
	// through the general conventions.
	ExpectOwnProperties(Types().Struct("UniquelyIdentifiedAnalytic"),
		{
			{"Version", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "UniquelyIdentifiedAnalytic"},
			{"Branch", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "UniquelyIdentifiedAnalytic"},
			{"Changelist", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "UniquelyIdentifiedAnalytic"},
			{"Configuration", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "UniquelyIdentifiedAnalytic"},
			{"FacetId", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "UniquelyIdentifiedAnalytic"},
			{"ClientId", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "UniquelyIdentifiedAnalytic"},
			{"Platform", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "UniquelyIdentifiedAnalytic"},
			{"BackendEnv", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "UniquelyIdentifiedAnalytic"},
			{"DataContentVersion", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "UniquelyIdentifiedAnalytic"},
			{"RunContext", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "UniquelyIdentifiedAnalytic"},
		});

	// Two records in one array, copied through the engine's operation: every
	// player entry with its name lists, and the outside base's member.
	const int32 Size = Record->GetPropertiesSize();
	// Room for two records side by side, with the second starting Size bytes after the first. Both
	// blocks are allocated with the structure's own alignment, which its members rely on.
	uint8* Source = static_cast<uint8*>(FMemory::Malloc(SIZE_T(Size) * 2, uint32(Record->GetMinAlignment())));
	uint8* Target = static_cast<uint8*>(FMemory::Malloc(SIZE_T(Size) * 2, uint32(Record->GetMinAlignment())));
	// The count of 2 constructs both elements. Without it the second would be raw memory, and the
	// assignments into its arrays below would work on garbage.
	Record->InitializeStruct(Source, 2);
	Record->InitializeStruct(Target, 2);
	// Only the second element is changed, so a copy that handles just the first, or steps by a
	// wrong size, is noticed. StructIndex is the member of the outside base, which shows that the
	// copy reaches past this module's own structures.
	ValueOf<int32>(Record, Source + Size, "StructIndex") = 7;
	FArrayProperty* Players = FindProperty<FArrayProperty>(Record, "PlayersInfos");
	FScriptArrayHelper Entries(Players, Players->ContainerPtrToValuePtr<void>(Source + Size));
	// Adds two player entries and then fills only the one at index 1, so the copy has to handle
	// nested elements beyond the first. Inner describes the element type, which gives access to
	// the entry's fields by name.
	Entries.AddValues(2);
	const UScriptStruct* Entry = CastField<FStructProperty>(Players->Inner)->Struct;
	ValueOf<TArray<FString>>(Entry, Entries.GetRawPtr(1), "Perks").Add(TEXT("Lightweight"));
	ValueOf<TArray<FString>>(Entry, Entries.GetRawPtr(1), "Addons").Add(TEXT("Map"));
	// The last argument is the number of consecutive structures to copy. The call works on the
	// native operations directly, unlike the convention test, which goes through CopyScriptStruct
	// with single values.
	EXPECT_TRUE(Record->GetCppStructOps()->Copy(Target, Source, 2));
	EXPECT_EQ(ValueText(Record, Target + Size, "StructIndex"), "7");
	EXPECT_EQ(ValueText(Record, Target + Size, "PlayersInfos"), ValueText(Record, Source + Size, "PlayersInfos"));
	// Reads the count from the copied array itself, so the result does not rest only on two texts
	// being equal: the entry at index 1 received one perk and must show 1 in the target.
	EXPECT_EQ(ValueOf<TArray<FString>>(
				  Entry, FScriptArrayHelper(Players, Players->ContainerPtrToValuePtr<void>(Target + Size)).GetRawPtr(1), "Perks")
				  .Num(),
		1);
	EXPECT_TRUE(Record->GetCppStructOps()->Copy(Target, Source, 0)) << "an empty array copies too";
	// Both arrays are destroyed completely, with the count of 2 again. This also relies on the
	// copy having been deep: if source and target shared string or array memory, the second call
	// would release it twice.
	Record->DestroyStruct(Source, 2);
	Record->DestroyStruct(Target, 2);
	FMemory::Free(Source);
	FMemory::Free(Target);
}

TEST_F(VELAnalyticsTest, TheTwoLargeRecordsKeepTheirFieldOrderAndLayout)
{
	UScriptStruct* Performance = Types().Struct("PerformanceAnalytics");
	// The list is the expected declaration order, so a field added to the record needs its name at
	// the same position here. Names are compared one by one; after an insertion in the record, the
	// following entries no longer match until the list is updated.
	ExpectLaidOutInOrder(Performance,
		{
			"AverageFPS",
			"MinFPS",
			"MaxFPS",
			"TotalFrameTime",
			"AverageFrameTime",
			"MinFrameTime",
			"MaxFrameTime",
			"StandardDeviationFrameTime",
			"PercentBelow60msFrameTime",
			"PercentBelow60msFrameTimeWithoutGC",
			"PercentBelow47msFrameTime",
			"PercentBelow47msFrameTimeWithoutGC",
			"PercentBelow34msFrameTime",
			"PercentBelow34msFrameTimeWithoutGC",
			"PercentBelow17msFrameTime",
			"PercentBelow17msFrameTimeWithoutGC",
			"PercentHitchesFrameTime",
			"PercentHitchesFrameTimeWithoutGC",
			"TotalDeltaTime",
			"AverageDeltaTime",
			"MinDeltaTime",
			"MaxDeltaTime",
			"StandardDeviationDeltaTime",
			"PercentBelow60msDeltaTime",
			"PercentBelow60msDeltaTimeWithoutGC",
			"PercentBelow47msDeltaTime",
			"PercentBelow47msDeltaTimeWithoutGC",
			"PercentBelow34msDeltaTime",
			"PercentBelow34msDeltaTimeWithoutGC",
			"PercentBelow17msDeltaTime",
			"PercentBelow17msDeltaTimeWithoutGC",
			"PercentHitchesDeltaTime",
			"PercentHitchesDeltaTimeWithoutGC",
			"TotalRenderThreadTime",
			"AverageRenderThreadTime",
			"MinRenderThreadTime",
			"MaxRenderThreadTime",
			"StandardDeviationRenderThreadTime",
			"PercentBelow60msRenderThreadTime",
			"PercentBelow60msRenderThreadTimeWithoutGC",
			"PercentBelow47msRenderThreadTime",
			"PercentBelow47msRenderThreadTimeWithoutGC",
			"PercentBelow34msRenderThreadTime",
			"PercentBelow34msRenderThreadTimeWithoutGC",
			"PercentBelow17msRenderThreadTime",
			"PercentBelow17msRenderThreadTimeWithoutGC",
			"PercentHitchesRenderThreadTime",
			"PercentHitchesRenderThreadTimeWithoutGC",
			"TotalGameThreadTime",
			"AverageGameThreadTime",
			"MinGameThreadTime",
			"MaxGameThreadTime",
			"StandardDeviationGameThreadTime",
			"PercentBelow60msGameThreadTime",
			"PercentBelow60msGameThreadTimeWithoutGC",
			"PercentBelow47msGameThreadTime",
			"PercentBelow47msGameThreadTimeWithoutGC",
			"PercentBelow34msGameThreadTime",
			"PercentBelow34msGameThreadTimeWithoutGC",
			"PercentBelow17msGameThreadTime",
			"PercentBelow17msGameThreadTimeWithoutGC",
			"PercentHitchesGameThreadTime",
			"PercentHitchesGameThreadTimeWithoutGC",
			"TotalRhiThreadTime",
			"AverageRhiThreadTime",
			"MinRhiThreadTime",
			"MaxRhiThreadTime",
			"StandardDeviationRhiThreadTime",
			"PercentBelow60msRhiThreadTime",
			"PercentBelow60msRhiThreadTimeWithoutGC",
			"PercentBelow47msRhiThreadTime",
			"PercentBelow47msRhiThreadTimeWithoutGC",
			"PercentBelow34msRhiThreadTime",
			"PercentBelow34msRhiThreadTimeWithoutGC",
			"PercentBelow17msRhiThreadTime",
			"PercentBelow17msRhiThreadTimeWithoutGC",
			"PercentHitchesRhiThreadTime",
			"PercentHitchesRhiThreadTimeWithoutGC",
			"TotalGpuTime",
			"AverageGpuTime",
			"MinGpuTime",
			"MaxGpuTime",
			"StandardDeviationGpuTime",
			"PercentBelow60msGpuTime",
			"PercentBelow47msGpuTime",
			"PercentBelow34msGpuTime",
			"PercentBelow17msGpuTime",
			"PercentHitchesGpuTime",
			"AverageSlateTickTime",
			"AverageSlateRenderThreadTime",
			"AverageSlateDrawWindowTime",
			"AdaptiveShadowMapAverageNumShadowPrimitivesPerCapture",
			"AdaptiveShadowMapAverageActiveLightsPerFrame",
			"AdaptiveShadowMapPercentageOfFrameCapturingTiles",
			"HitchesPerMinute50ms",
			"HitchesFrameTime50ms",
			"HitchesFrameTime50msWithoutGC",
			"HitchesGameThreadTime50ms",
			"HitchesGameThreadTime50msWithoutGC",
			"HitchesDeltaTime50ms",
			"HitchesDeltaTime50msWithoutGC",
			"HitchesPerMinute100ms",
			"HitchesFrameTime100ms",
			"HitchesFrameTime100msWithoutGC",
			"HitchesGameThreadTime100ms",
			"HitchesGameThreadTime100msWithoutGC",
			"HitchesDeltaTime100ms",
			"HitchesDeltaTime100msWithoutGC",
			"HitchesPerMinute200ms",
			"HitchesFrameTime200ms",
			"HitchesFrameTime200msWithoutGC",
			"HitchesGameThreadTime200ms",
			"HitchesGameThreadTime200msWithoutGC",
			"HitchesDeltaTime200ms",
			"HitchesDeltaTime200msWithoutGC",
			"HitchesPerMinute400ms",
			"HitchesFrameTime400ms",
			"HitchesFrameTime400msWithoutGC",
			"HitchesGameThreadTime400ms",
			"HitchesGameThreadTime400msWithoutGC",
			"HitchesDeltaTime400ms",
			"HitchesDeltaTime400msWithoutGC",
			"HitchesPerMinute800ms",
			"HitchesFrameTime800ms",
			"HitchesFrameTime800msWithoutGC",
			"HitchesGameThreadTime800ms",
			"HitchesGameThreadTime800msWithoutGC",
			"HitchesDeltaTime800ms",
			"HitchesDeltaTime800msWithoutGC",
			"HitchesPerMinute1600ms",
			"HitchesFrameTime1600ms",
			"HitchesFrameTime1600msWithoutGC",
			"HitchesGameThreadTime1600ms",
			"HitchesGameThreadTime1600msWithoutGC",
			"HitchesDeltaTime1600ms",
			"HitchesDeltaTime1600msWithoutGC",
			"HitchesPerMinute3200ms",
			"HitchesFrameTime3200ms",
			"HitchesFrameTime3200msWithoutGC",
			"HitchesGameThreadTime3200ms",
			"HitchesGameThreadTime3200msWithoutGC",
			"HitchesDeltaTime3200ms",
			"HitchesDeltaTime3200msWithoutGC",
			"HitchesPerMinute6400ms",
			"HitchesFrameTime6400ms",
			"HitchesFrameTime6400msWithoutGC",
			"HitchesGameThreadTime6400ms",
			"HitchesGameThreadTime6400msWithoutGC",
			"HitchesDeltaTime6400ms",
			"HitchesDeltaTime6400msWithoutGC",
			"HitchesPerMinute12800ms",
			"HitchesFrameTime12800ms",
			"HitchesFrameTime12800msWithoutGC",
			"HitchesGameThreadTime12800ms",
			"HitchesGameThreadTime12800msWithoutGC",
			"HitchesDeltaTime12800ms",
			"HitchesDeltaTime12800msWithoutGC",
			"TotalInputLatency",
			"AverageInputLatency",
			"MinInputLatency",
			"MaxInputLatency",
			"TotalOutputLatency",
			"AverageOutputLatency",
			"MinOutputLatency",
			"MaxOutputLatency",
			"TotalStandardDeviation",
			"AverageStandardDeviation",
			"MinStandardDeviation",
			"MaxStandardDeviation",
			"DeviceProfile",
			"TotalMemoryAvailablePhysicalMB",
			"AverageMemoryAvailablePhysicalMB",
			"MinMemoryAvailablePhysicalMB",
			"MaxMemoryAvailablePhysicalMB",
			"TotalMemoryAvailableVirtualMB",
			"AverageMemoryAvailableVirtualMB",
			"MinMemoryAvailableVirtualMB",
			"MaxMemoryAvailableVirtualMB",
			"TotalMemoryTotalPhysicalMB",
			"AverageMemoryTotalPhysicalMB",
			"MinMemoryTotalPhysicalMB",
			"MaxMemoryTotalPhysicalMB",
			"TotalMemoryTotalVirtualMB",
			"AverageMemoryTotalVirtualMB",
			"MinMemoryTotalVirtualMB",
			"MaxMemoryTotalVirtualMB",
			"TotalMemoryUsedPhysicalMB",
			"AverageMemoryUsedPhysicalMB",
			"MinMemoryUsedPhysicalMB",
			"MaxMemoryUsedPhysicalMB",
			"StandardDeviationMemoryUsedPhysicalMB",
			"TotalMemoryUsedVirtualMB",
			"AverageMemoryUsedVirtualMB",
			"MinMemoryUsedVirtualMB",
			"MaxMemoryUsedVirtualMB",
			"TotalPing",
			"AveragePing",
			"MinPing",
			"MaxPing",
			"StandardDeviationPing",
			"TotalInBytesPerSecond",
			"AverageInBytesPerSecond",
			"MinInBytesPerSecond",
			"MaxInBytesPerSecond",
			"TotalOutBytesPerSecond",
			"AverageOutBytesPerSecond",
			"MinOutBytesPerSecond",
			"MaxOutBytesPerSecond",
			"TotalInOutBytesPerSecond",
			"AverageInOutBytesPerSecond",
			"MinInOutBytesPerSecond",
			"MaxInOutBytesPerSecond",
			"DynamicResolutionScreenPercentageAvg",
			"DynamicResolutionScreenPercentageMax",
			"DynamicResolutionScreenPercentageMin",
			"MatchCount",
			"TotalFrames",
			"TotalSeconds",
			"TotalGCFrames",
			"ResolutionQuality",
			"ViewDistanceQuality",
			"AntiAliasingQuality",
			"AntiAliasingMode",
			"FrameCap",
			"isVsyncEnable",
			"isFSREnabled",
			"XessMode",
			"SharpnessValue",
			"ShadowQuality",
			"TextureQuality",
			"EffectsQuality",
			"FoliageQuality",
			"Scenario",
			"Theme",
			"MapName",
			"TileListCount",
			"Seed",
			"CharacterName",
			"Cpu",
			"GpuAdapter",
			"MatchId",
			"RHIName",
			"IsSample",
			"IsUsingFixedTimeStep",
			"IsUsingFixedFrameRate",
			"IsBenchmarking",
			"GameFlowStep",
			"HalcyonMatchId",
			"Characters",
			"Perks",
			"CustomizationItems",
			"GameType",
			"FleetType",
			"InstanceType",
			"TotalNumberOfConcurrentGameProcess",
			"AverageNumberOfConcurrentGameProcess",
			"MinNumberOfConcurrentGameProcess",
			"MaxNumberOfConcurrentGameProcess",
			"TotalNumberOfConcurrentGameProcessInMatch",
			"AverageNumberOfConcurrentGameProcessInMatch",
			"MinNumberOfConcurrentGameProcessInMatch",
			"MaxNumberOfConcurrentGameProcessInMatch",
			"ConcurrentMaps",
			"Country",
			"MaxOutlineVisibleCount",
			"OppositeOutlinePercent",
			"ServerRegion",
			"ServerSessionId",
			"BotCount",
			"BotCountActive",
			"PlayerCount",
			"PlayerCountActive",
		});
	EXPECT_EQ(Performance->GetSuperStruct(), Types().Struct("UniquelyIdentifiedAnalytic"));
	// Order, size and alignment do not settle the type, since a double and a 64-bit integer occupy
	// memory in the same way. Two fields are therefore checked by their C++ type name.
	EXPECT_EQ(PropertyOf(Performance, "TotalFrameTime")->GetCPPType().View(), "double");
	EXPECT_EQ(PropertyOf(Performance, "FleetType")->GetCPPType().View(), "FString");

	UScriptStruct* RemoteCalls = Types().Struct("RPCCountAnalytics");
	ExpectLaidOutInOrder(RemoteCalls,
		{
			"MatchDuration",
			"GameState",
			"IsGameThreadOnly",
			"MinStackDepth",
			"AllNamedCounts",
			"TotalCount",
			"UnlistedNames",
			"UnlistedCount",
			"Server_CallConsoleCmdOnServer_Count",
			"Client_CallConsoleCmdOnClient_Count",
			"ServerAcknowledgePossession_Count",
			"ServerCheckClientPossession_Count",
			"ServerCheckClientPossessionReliable_Count",
			"ServerMovePacked_Count",
			"ServerMoveOut_Count",
			"ServerNotifyLoadedWorld_Count",
			"ServerSetSpectatorLocation_Count",
			"ServerShortTimeout_Count",
			"ServerUpdateCamera_Count",
			"ServerUpdateLevelVisibility_Count",
			"ServerUpdateMultipleLevelsVisibility_Count",
			"ServerVerifyViewTarget_Count",
			"Server_ActivatePerk_Count",
			"Server_Broadcast_ConfirmChargedCompleted_Count",
			"Server_ClearTargets_Count",
			"Server_ClientPassedFence_Count",
			"Server_EACMessageFromClient_Count",
			"Server_HitTarget_Count",
			"Server_LoadoutSpawned_Count",
			"Server_NotifyStunHasBeenProcessed_Count",
			"Server_OnSkillCheckResponse_Count",
			"Server_PlayerReady_Count",
			"Server_RenderingFeaturesCompleted_Count",
			"Server_ReplicateControlRotation_Count",
			"Server_RequestEndGame_Count",
			"Server_RequestServerTime_Count",
			"Server_RequestStateChange_Count",
			"Server_SendAttackInput_Count",
			"Server_SendInteractionInput_Count",
			"Server_SendFastInteractionInput_Count",
			"Server_SendSecondaryActionPressed_Count",
			"Server_SetCharacterData_Count",
			"Server_SetConsecutiveMatchStreak_Count",
			"Server_SetCustomizationMeshes_Count",
			"Server_SetEquippedPerks_Count",
			"Server_SetEquipment_Count",
			"Server_SetInteractionToSwapTo_Count",
			"Server_SetIntroCompleted_Count",
			"Server_SetIsReadyToPlay_Count",
			"Server_SetPlayerLoadout_Count",
			"Server_SetPlayerReady_Count",
			"Server_SetPreloadCompleted_Count",
			"Server_SetReadyToTravel_Count",
			"Server_SetSpectatorMode_Count",
			"Server_SendItemUseInput_Count",
			"Server_SendMessage_Count",
			"Server_SetRunInput_Count",
			"Server_SetStateStack_Count",
			"Server_SetStateStack_WithTransitionData_Count",
			"Server_StoreAttack_Count",
			"Server_UpdateDiscernedCharacters_Count",
			"Server_UpdateReplicatedPips_Count",
			"Server_UpdateScreenAspectRatio_Count",
			"Server_SendClientAuthentication_Count",
			"Server_SetEquipmentAddons_Count",
			"Server_NotifyOnRep_Count",
			"Server_MovementTimeSync_Count",
			"Server_SetMapSpecificComponentReady_Count",
			"Server_InitiateSecretRewardProcess_Count",
			"Server_SetMutatorComponentReady_Count",
			"Server_NotifyHasMoved_Count",
			"Server_LeaveGame_Count",
		});
	// This record has another base of the module between itself and the record base, so the layout
	// check above started from the size of BaseRPCAnalytics, not from that of the identification
	// fields.
	EXPECT_EQ(RemoteCalls->GetSuperStruct(), Types().Struct("BaseRPCAnalytics"));
	// The defaults of both are all zero and empty, checked with every record; spot-check through the text reader.
	ExpectDefaults(Performance, {{"AverageFPS", "0.0"}, {"TotalFrameTime", "0.0"}, {"FleetType", R"("")"}, {"Seed", "0"}});
	ExpectDefaults(RemoteCalls, {{"TotalCount", "0"}, {"AllNamedCounts", "[]"}});
}

TEST_F(VELAnalyticsTest, NamesKeepTheirCaseWhileNameKeysIgnoreIt)
{
	// Records that differ only in the case of a field name register each spelling as written.
	const struct
	{
		const char* Record;
		const char* Field;
	} Spellings[] = {
		{"IAPCanceledAnalytics", "itemId"},
		{"PlayerCardEquippedAnalytics", "ItemId"},
		{"IAPCanceledAnalytics", "provider"},
		{"EnvironmentAnalytics", "Provider"},
		{"PerformanceChartingAnalytics", "seed"},
		{"PerformanceAnalytics", "Seed"},
		{"PerformanceChartingAnalytics", "scenario"},
		{"PerformanceAnalytics", "Scenario"},
		{"PerformanceChartingAnalytics", "theme"},
		{"PerformanceAnalytics", "Theme"},
	};
	for (const auto& Spelling : Spellings)
	{
		bool bFound = false;
		for (TFieldIterator<FProperty> It(Types().Struct(Spelling.Record), false); It; ++It)
		{
			// Compares the text and not the FName, because FName equality ignores case: itemId and
			// ItemId would count as the same name and the check could not fail for a wrong
			// spelling. The result is accumulated over all own fields, so the position of the
			// field does not matter.
			bFound |= std::string_view(It->GetName().View()) == Spelling.Field;
		}
		EXPECT_TRUE(bFound) << Spelling.Record << "." << Spelling.Field << " as written";
	}

	UScriptStruct* Perks = Types().Struct("SerializablePlayerPerks");
	FStructValue Value(Perks);
	FMapProperty* Map = FindProperty<FMapProperty>(Perks, "Perks");
	FScriptMapHelper Pairs(Map, Map->ContainerPtrToValuePtr<void>(Value.Get()));
	// Two spellings that make equal names, used as keys for the map of perks. The previous checks
	// concern how a name is displayed; these concern how it compares.
	const FName Upper(TEXT("Foo")), Lower(TEXT("foo"));
	*reinterpret_cast<int32*>(Pairs.FindOrAdd(&Upper)) = 3;
	// The second call must find the pair that the first one created, and so returns its value 3.
	// If case made a difference, it would add a new pair instead, and the count below would be 2.
	EXPECT_EQ(*reinterpret_cast<int32*>(Pairs.FindOrAdd(&Lower)), 3) << "one key in either case";
	EXPECT_EQ(Pairs.Num(), 1);
}

TEST_F(VELAnalyticsTest, ClassesAreBlueprintBasesOfTheirEngineAndGameBases)
{
	const struct
	{
		const char* Name;
		const char* Super;
	} Cases[] = {
		{"VELAnalytics", "/Script/KILNAnalytics.KILNAnalytics"},
		{"AnalyticsManager", "/Script/Velmora.AbstractAnalyticsManager"},
		{"AnalyticsDelegates", "/Script/Engine.GameInstanceSubsystem"},
		{"AnalyticsFunctionLibrary", "/Script/Engine.BlueprintFunctionLibrary"},
		{"AnalyticsUtilities", "/Script/Engine.BlueprintFunctionLibrary"},
		{"PerkAnalyticsLibrary", "/Script/Engine.BlueprintFunctionLibrary"},
		{"PigAnalytics", "/Script/Engine.BlueprintFunctionLibrary"},
		{"PulldownAnalytics", "/Script/Engine.BlueprintFunctionLibrary"},
		{"SurvivorInteractionAnalytics", "/Script/Engine.BlueprintFunctionLibrary"},
		{"EmblemAnalyticsComponent", "/Script/Engine.ActorComponent"},
		{"InteractionAnalyticsComponent", "/Script/Engine.ActorComponent"},
		{"PlayerHookAnalyticsComponent", "/Script/Engine.ActorComponent"},
		{"PlayerMovementAnalyticsComponent", "/Script/Engine.ActorComponent"},
		{"SurvivorAnalyticsComponent", "/Script/Engine.ActorComponent"},
		{"SurvivorExposerAnalyticsComponent", "/Script/Engine.ActorComponent"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UClass* Class = Types().Class(Case.Name);
		// The base decides several expectations at once: config handling, instancing and the
		// Blueprint spawn metadata must hold for the actor components and for none of the other
		// classes in the table.
		const bool bComponent = std::string_view(Case.Super) == "/Script/Engine.ActorComponent";
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), Case.Super);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_MatchedSerializers));
		EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract | CLASS_MinimalAPI | CLASS_EditInlineNew));
		// CLASS_RequiredAPI stems from an API macro on the class itself.
		// USurvivorAnalyticsComponent carries one there, while the other component puts it on its
		// constructor, as USurvivorExposerAnalyticsComponent does.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_RequiredAPI), std::string_view(Case.Name) == "SurvivorAnalyticsComponent")
			<< "exported whole";
		EXPECT_EQ(Class->HasAllClassFlags(CLASS_Config | CLASS_DefaultToInstanced), bComponent);
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_HasInstancedReference), bComponent) << "inherited from the actor component";
		EXPECT_EQ(Class->HasMetaData("BlueprintSpawnableComponent"), bComponent);
		// Both entries follow from the Blueprintable specifier, which makes a class usable as a
		// variable type and as a parent of Blueprint classes.
		EXPECT_EQ(Class->GetMetaData("BlueprintType").View(), "true");
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		EXPECT_EQ(Class->GetMetaData("IncludePath").View(), std::string(Case.Name) + ".h");
		// ChildProperties holds only what the class itself declares; inherited properties belong
		// to the base and do not count. Adding a UPROPERTY to one of these classes fails here.
		EXPECT_EQ(Class->ChildProperties, nullptr) << "declares no properties";
	}
}

TEST_F(VELAnalyticsTest, ComponentsAndSubsystemsKeepTheirBasesDefaults)
{
	for (const char* Name : {"EmblemAnalyticsComponent", "InteractionAnalyticsComponent", "PlayerHookAnalyticsComponent",
			 "PlayerMovementAnalyticsComponent", "SurvivorAnalyticsComponent", "SurvivorExposerAnalyticsComponent"})
	{
		SCOPED_TRACE(Name);
		UClass* Class = Types().Class(Name);
		// None of the component headers names a config file, so the value has to come from
		// UActorComponent.
		EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
		ExpectDefaults(Class, {{"bReplicates", "false"}, {"bIsActive", "false"}});
		ExpectReplicated(Class, {});
	}
	for (const char* Name : {"AnalyticsDelegates", "AnalyticsManager"}) { ExpectOnePerGameInstance(Types().Class(Name)); }
}

TEST_F(VELAnalyticsTest, ComponentsAreTheActorComponentsNativeInterfacesToo)
{
	for (const char* Name : {"EmblemAnalyticsComponent", "InteractionAnalyticsComponent", "PlayerHookAnalyticsComponent",
			 "PlayerMovementAnalyticsComponent", "SurvivorAnalyticsComponent", "SurvivorExposerAnalyticsComponent"})
	{
		SCOPED_TRACE(Name);
		UClass* Class = Types().Class(Name);
		// Created through the class object, so one loop serves all six components without
		// including their headers. There is no owning actor.
		UObject* Component = NewObject<UObject>(nullptr, Class);
		ASSERT_TRUE(Component);
		// The pointer is typed as UObject, which is unrelated to the interface by declaration, so
		// this is a cross-cast resolved from the object's actual class at run time. It gives null
		// if the component does not have that native base.
		IInterface_AssetUserData* AssetUserData = dynamic_cast<IInterface_AssetUserData*>(Component);
		IAsyncPhysicsStateProcessor* PhysicsState = dynamic_cast<IAsyncPhysicsStateProcessor*>(Component);
		ASSERT_TRUE(AssetUserData);
		ASSERT_TRUE(PhysicsState);
		// With several bases, an interface part can sit at a different address from the object's
		// start. Casting back must undo that shift and yield the original pointer; a plain
		// reinterpretation of the address would not.
		EXPECT_EQ(dynamic_cast<UObject*>(AssetUserData), Component) << "each interface part leads back to the component";
		EXPECT_EQ(dynamic_cast<UObject*>(PhysicsState), Component);
		EXPECT_TRUE(Class->Interfaces.IsEmpty()) << "plain native bases, not reflected interfaces";
		Component->ConditionalBeginDestroy();
	}
	// Control case: a function library is no component, so the same cast has to give null. It
	// shows that the successful casts above say something about the class.
	EXPECT_EQ(dynamic_cast<IInterface_AssetUserData*>(Types().Class("PigAnalytics")->GetDefaultObject()), nullptr);
}

namespace
{
	// Each parameter's value in Call's record, as text, in declaration order.
	std::vector<std::string> ArgumentValues(const FParameterRecord& Call)
	{
		// Called before and after a hook runs, so the two results can be compared as wholes. Text
		// makes parameters of different types, such as object pointers and bool, fit into one
		// list; a hook without parameters gives an empty one.
		std::vector<std::string> Values;
		for (TFieldIterator<FProperty> It(Call.GetFunction()); It; ++It)
		{
			Values.push_back(ValueText(Call.GetFunction(), Call.Get(), It->GetName().View()));
		}
		return Values;
	}
}

TEST_F(VELAnalyticsTest, HooksAreStaticBlueprintFunctionsThatChangeNothing)
{
	// Each row names the class and the complete expected signature: flags, then parameters with
	// type and direction. The last row differs from the rest, being a private member function
	// without the static flag, yet it is called in the same way below.
	const struct
	{
		const char* Class;
		FExpectedFunction Function;
	} Hooks[] = {
		{"AnalyticsFunctionLibrary", {"IncrementHookSpawned", BlueprintCallable | FUNC_Static | FUNC_Public, {}}},
		{"PerkAnalyticsLibrary",
			{"SendDavevazivConsumeItemAnalytics", BlueprintCallable | FUNC_Static | FUNC_Public,
				{{"previousOwner", "AVELPlayer*", InParam}}}},
		{"PerkAnalyticsLibrary",
			{"SendDavevazivHitSurvivorNearDroppedItemAnalytics", BlueprintCallable | FUNC_Static | FUNC_Public,
				{{"hitSurvivor", "AVELPlayer*", InParam}, {"slasher", "AVELPlayer*", InParam}}}},
		{"PerkAnalyticsLibrary",
			{"SendKnockoutSurvivorFoundAnalytics", BlueprintCallable | FUNC_Static | FUNC_Public,
				{{"findingSurvivor", "AVELPlayer*", InParam}, {"foundSurvivor", "AVELPlayer*", InParam}}}},
		{"PerkAnalyticsLibrary",
			{"SendVidavazavAuraRevealedAnalytics", BlueprintCallable | FUNC_Static | FUNC_Public,
				{{"revealedPlayer", "AVELPlayer*", InParam}, {"slasher", "AVELPlayer*", InParam}}}},
		{"PerkAnalyticsLibrary",
			{"SendVuvezoziUndetectableHitNearGeneratorAnalytics", BlueprintCallable | FUNC_Static | FUNC_Public,
				{{"hitPlayer", "AVELPlayer*", InParam}, {"slasher", "AVELPlayer*", InParam}}}},
		{"PerkAnalyticsLibrary",
			{"SendVuvezoziUndetectableInterruptAnalytics", BlueprintCallable | FUNC_Static | FUNC_Public,
				{{"interruptedPlayer", "AVELPlayer*", InParam}, {"slasher", "AVELPlayer*", InParam}}}},
		{"PigAnalytics",
			{"IncrementRBTKilledCount", BlueprintCallable | FUNC_Static | FUNC_Public,
				{{"playerKilled", "ASurvivor*", InParam}, {"killedByExecutionZone", "bool", InParam}}}},
		{"PigAnalytics",
			{"IncrementRBTTimerActived", BlueprintCallable | FUNC_Static | FUNC_Public, {{"attachedPlayer", "ASurvivor*", InParam}}}},
		{"PigAnalytics",
			{"OnRBTAttached_Analytics", BlueprintCallable | FUNC_Static | FUNC_Public,
				{{"attacher", "AKiller*", InParam}, {"attachee", "ASurvivor*", InParam}}}},
		{"PigAnalytics",
			{"RecordRBTSearch", BlueprintCallable | FUNC_Static | FUNC_Public,
				{{"searchingPlayer", "ASurvivor*", InParam}, {"success", "bool", InParam}}}},
		{"PulldownAnalytics", {"IncrementPalletDestroy", BlueprintCallable | FUNC_Static | FUNC_Public, {{"killer", "AKiller*", InParam}}}},
		{"PulldownAnalytics",
			{"IncrementPalletDrop", BlueprintCallable | FUNC_Static | FUNC_Public, {{"survivor", "ASurvivor*", InParam}}}},
		{"PulldownAnalytics", {"IncrementPalletSpawned", BlueprintCallable | FUNC_Static | FUNC_Public, {{"actor", "AActor*", InParam}}}},
		{"PulldownAnalytics",
			{"IncrementPalletStun", BlueprintCallable | FUNC_Static | FUNC_Public, {{"survivor", "ASurvivor*", InParam}}}},
		{"SurvivorInteractionAnalytics",
			{"IncrementHealCount", BlueprintCallable | FUNC_Static | FUNC_Public, {{"survivor", "ASurvivor*", InParam}}}},
		{"SurvivorInteractionAnalytics",
			{"RecordHatchEscape", BlueprintCallable | FUNC_Static | FUNC_Public, {{"survivor", "ASurvivor*", InParam}}}},
		{"SurvivorInteractionAnalytics",
			{"RecordHealSuccess", BlueprintCallable | FUNC_Static | FUNC_Public, {{"survivor", "ASurvivor*", InParam}}}},
		{"PlayerMovementAnalyticsComponent",
			{"OnControllerPossessionChanged", BlueprintCallable | FUNC_Private,
				{{"oldPawn", "APawn*", InParam}, {"newPawn", "APawn*", InParam}}}},
	};
	// Made through the registry and held as a UObject, so this test needs no header of the game
	// module. The same object serves all hooks, which is possible because each call must leave it
	// unchanged.
	UObject* Survivor = NewObject<UObject>(nullptr, Types("Velmora").Class("Survivor"));
	for (const auto& Each : Hooks)
	{
		SCOPED_TRACE(Each.Function.Name);
		UClass* Class = Types().Class(Each.Class);
		ExpectFunction(Class, Each.Function);
		// Called with nothing and with a player, the hook leaves the player and the object it runs on as they were.
		UObject* Target = Class->GetDefaultObject();
		// Two passes for each hook: null first, then the survivor. A hook must therefore cope with
		// a missing player, and one without parameters simply runs twice with the same empty
		// record.
		for (UObject* Argument : {static_cast<UObject*>(nullptr), Survivor})
		{
			FParameterRecord Call(FunctionOf(Class, Each.Function.Name));
			for (TFieldIterator<FProperty> It(Call.GetFunction()); It; ++It)
			{
				// Object parameters all get the argument of this pass, so a hook with two players
				// receives null twice or the same survivor twice. Others, such as the bool named
				// success, are set to something other than their default, so that a change back to
				// it would be noticed.
				if (FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(*It))
					Object->SetObjectPropertyValue(It->ContainerPtrToValuePtr<void>(Call.Get()), Argument);
				else SetNonDefault(*It, It->ContainerPtrToValuePtr<void>(Call.Get()), Survivor);
			}
			// The snapshots are taken after the arguments are filled in and before the call. Taken
			// any earlier, the argument list would differ from the later one because of the setup
			// itself.
			const std::vector<std::string> Player = AllValues(Survivor);
			const std::vector<std::string> Own = AllValues(Target);
			const std::vector<std::string> Arguments = ArgumentValues(Call);
			// Runs on the class default object, which is enough for static functions since they
			// use no instance state. Checking that object afterwards matters because its values
			// are the template for new instances.
			Call.Call(Target);
			EXPECT_EQ(AllValues(Survivor), Player);
			EXPECT_EQ(AllValues(Target), Own);
			EXPECT_EQ(ArgumentValues(Call), Arguments) << "arguments passed by value stay as the caller gave them";
		}
	}
	// This class is absent from the table above because it declares no functions; a function added
	// to it fails here and calls for a row of its own.
	EXPECT_TRUE(FunctionNames(Types().Class("AnalyticsUtilities")).IsEmpty()) << "an empty library";
	// The survivor was created by hand and is released only now, after the last row has used it.
	Survivor->ConditionalBeginDestroy();
}

TEST_F(VELAnalyticsTest, ExportsTheRegistrationOfEveryTypeAndTheSurvivorComponentWhole)
{
	// One structure and one class stand for their kinds here. The helpers derive the expected
	// symbol names from the C++ name, which is why it is given with its F or U prefix, unlike in
	// the registry lookups.
	ExpectExports("VELAnalytics", StructRegistrationExports("FMatchInfoAnalytics"));
	ExpectExports("VELAnalytics", ClassRegistrationExports("UAnalyticsManager"));
	// The names are written as demangled symbols. The static class accessor and the virtual table
	// appear for USurvivorAnalyticsComponent because the whole class carries the API macro.
	ExpectExports("VELAnalytics",
		{
			"FUniquelyIdentifiedAnalytic::FUniquelyIdentifiedAnalytic()",
			"Z_Construct_UEnum_VELAnalytics_EVELAnalyticsGameMode()",
			"USurvivorAnalyticsComponent::USurvivorAnalyticsComponent()",
			"USurvivorAnalyticsComponent::StaticClass()",
			"vtable for USurvivorAnalyticsComponent",
		});
	// Counterpart to the list above: for a component without the macro on the class, the same
	// accessor must stay inside the module. Moving the macro from the constructor to the class
	// would fail here.
	ExpectNotExported("VELAnalytics", {"UEmblemAnalyticsComponent::StaticClass()"});
}
