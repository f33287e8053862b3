// The data back end, its overridable tables and its cheat extension, whose
// console commands reach the extension through a player's cheat manager.
#include "Engine/World.h"
#include "GameFramework/CheatManager.h"
#include "GameFramework/CheatManagerExtension.h"
#include "GameFramework/PlayerController.h"
#include "ModuleTest.h"
#include "SubsystemTestSupport.h"
#include "SerializationTestSupport.h"

using namespace ReflectionTest;

namespace
{
	// Takes the reflected name without its U prefix, so "KilnDataBackendCheats" finds
	// UKilnDataBackendCheats.
	UClass* ClassNamed(const char* Name)
	{
		return Types("KilnDataBackend").Class(Name);
	}
	UScriptStruct* StructNamed(const char* Name)
	{
		return Types("KilnDataBackend").Struct(Name);
	}
}

// Serves the reflection tests directly and is the base of the console fixture, which adds a player
// to it.
class KilnDataBackendTest : public TModuleTest<"KilnDataBackend">
{
};

// A player whose cheat manager holds the back end's cheat extension.
class KilnDataConsoleTest : public KilnDataBackendTest
{
protected:
	void SetUp() override
	{
		KilnDataBackendTest::SetUp();
		Controller = NewObject<UWorld>()->SpawnActor<APlayerController>();
		// The cheat manager class may only be created within a player controller, so the
		// controller is passed as its outer.
		Controller->CheatManager = NewObject<UCheatManager>(Controller);
		// The extension must in turn have a cheat manager as its outer, which is why the manager
		// is made first. It is created from its reflected class and handled through the engine's
		// base type.
		Cheats = Cast<UCheatManagerExtension>(NewObject<UObject>(Controller->CheatManager, ClassNamed("KilnDataBackendCheats")));
		// The cast gives null if the class does not derive from the extension type; stopping here
		// keeps a null from being registered and the test body from running.
		ASSERT_TRUE(Cheats);
		// Registration is what lets a console line given to the controller find the extension's
		// functions.
		Controller->CheatManager->AddCheatManagerExtension(Cheats);
	}

	APlayerController* Controller = nullptr;
	UCheatManagerExtension* Cheats = nullptr;
};

TEST_F(KilnDataBackendTest, RegistersTheBackEndItsCheatsAndTheirRecords)
{
	// The counts cover the whole module, so a type added to it must be counted here too.
	ExpectGameModule("KilnDataBackend", {.Classes = 2, .Structures = 2, .Enumerations = 2});
	ExpectEnumerators(Types().Enum("EKilnDataBackendSubsystemState"),
		{{"NotReady", 0}, {"Idle", 1}, {"DownloadingDataPatch", 2}, {"LoadingDataPatch", 3}});
	UEnum* Flags = Types().Enum("EKilnDataBackendCheatFlags");
	ExpectEnumerators(Flags, {{"None", 0}, {"ClearLocalData", 1}, {"GenerateRandomFiles", 2}, {"RandomlyTamperFiles", 4}});
	EXPECT_TRUE(Flags->HasAnyEnumFlags(EEnumFlags::Flags));
	EXPECT_FALSE(Types().Enum("EKilnDataBackendSubsystemState")->HasAnyEnumFlags(EEnumFlags::Flags));
	// 3 would be ClearLocalData | GenerateRandomFiles (1 + 2), which has no enumerator of its own.
	// The console test relies on the same rule when it expects the argument 3 to be refused.
	EXPECT_FALSE(Flags->IsValidEnumValue(3)) << "single bits only";

	ExpectExportedBlueprintClass(ClassNamed("KilnDataBackendSubsystem"), "/Script/Engine.EngineSubsystem");
	ExpectExportedBlueprintClass(ClassNamed("KilnDataBackendCheats"), "/Script/Engine.CheatManagerExtension");
	// The restriction to a cheat manager as outer comes from the engine's extension class, and the
	// derived class must end up with the same one.
	EXPECT_EQ(ClassNamed("KilnDataBackendCheats")->ClassWithin, Types("Engine").Class("CheatManager")) << "inherited, not redeclared";
}

TEST_F(KilnDataBackendTest, SubsystemRefersToTheDownloaderAndTheLoaderWithoutSavingThem)
{
	UClass* Subsystem = ClassNamed("KilnDataBackendSubsystem");
	ExpectOwnProperties(Subsystem,
		{
			{"BackendDownloaderSubsystem", "UKilnDataBackendDownloaderSubsystem*",
				EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "KilnDataBackendSubsystem", true},
			{"LoaderSubsystem", "UKilnDataLoaderSubsystem*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"KilnDataBackendSubsystem", true},
		});
	// The pointer types belong to two other modules, so each is compared with the class registered
	// there, not just with its name.
	EXPECT_EQ(FindProperty<FObjectProperty>(Subsystem, "BackendDownloaderSubsystem")->PropertyClass,
		Types("KilnDataBackendDownloader").Class("KilnDataBackendDownloaderSubsystem"));
	EXPECT_EQ(FindProperty<FObjectProperty>(Subsystem, "LoaderSubsystem")->PropertyClass,
		Types("KilnDataLoader").Class("KilnDataLoaderSubsystem"));
	ExpectDefaults(Subsystem, {{"BackendDownloaderSubsystem", "null"}, {"LoaderSubsystem", "null"}});
	// Children links a class's functions, so null means that the subsystem declares none for
	// reflection.
	EXPECT_EQ(Subsystem->Children, nullptr);
	// The engine's one back end: nothing sets its references.
	ExpectOnePerEngine(Subsystem, [](UEngineSubsystem* Made) {
		ExpectValues(Made, {{"BackendDownloaderSubsystem", "null"}, {"LoaderSubsystem", "null"}});
	});

	// One reference is filled in first, so the empty list of saved names shows that even a set
	// pointer is skipped.
	UObject* BackEnd = NewObject<UObject>(nullptr, Subsystem);
	ValueOf<UObject*>(BackEnd, "LoaderSubsystem") = NewObject<UObject>(nullptr, Types("KilnDataLoader").Class("KilnDataLoaderSubsystem"));
	EXPECT_TRUE(SavedPropertyNames(SaveObject(BackEnd)).IsEmpty());
}

TEST_F(KilnDataBackendTest, OverridableTablePointerIsAPreloadTargetHoldingOnlyItsTable)
{
	UScriptStruct* Pointer = StructNamed("KilnDataSoftOverridableDataTablePtr");
	ExpectBlueprintStruct(Pointer, Types("KilnDataRegistry").Struct("KilnPreloadTarget"));
	ExpectOwnProperties(Pointer,
		{{"DataTable", "TSoftObjectPtr<UDataTable>", EditAnywhereBlueprintReadWrite | ProtectedMember,
			"KilnDataSoftOverridableDataTablePtr"}});
	// An empty base takes no room before the derived fields, so the table starts at byte 0. A data
	// member or a virtual function added to FKilnPreloadTarget would move it and fail this check.
	EXPECT_EQ(FindProperty(Pointer, "DataTable")->GetOffset_ForInternal(), 0) << "the base adds no data";
	ExpectDefaults(Pointer, {{"DataTable", "null"}});
}

TEST_F(KilnDataBackendTest, CheatsStartWithoutOverridesOrFlagsAndSaveNoTick)
{
	UClass* Cheats = ClassNamed("KilnDataBackendCheats");
	ExpectOwnProperties(Cheats,
		{
			{"SystemTick", "FKilnDataBackendCheatsTickFunction", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"KilnDataBackendCheats", true},
			{"ClientVersionOverride", "TOptional<uint32>", EditAnywhere | PrivateMember, "KilnDataBackendCheats"},
			{"DataVersionOverride", "TOptional<FString>", EditAnywhereBlueprintReadWrite | PrivateMember, "KilnDataBackendCheats", true},
			{"CheatFlags", "int32", EditAnywhereBlueprintReadWrite | PrivateMember, "KilnDataBackendCheats", true},
		});
	// An optional property wraps another property that describes its value, so the wrapped type is
	// checked separately from the optional itself.
	EXPECT_TRUE(CastField<FUInt32Property>(FindProperty<FOptionalProperty>(Cheats, "ClientVersionOverride")->GetValueProperty()));
	EXPECT_TRUE(CastField<FStrProperty>(FindProperty<FOptionalProperty>(Cheats, "DataVersionOverride")->GetValueProperty()));
	// An unset optional is written as null, which keeps it distinct from a set value such as 0 or
	// an empty string.
	ExpectDefaults(Cheats,
		{{"SystemTick", R"({"Target":null})"}, {"ClientVersionOverride", "null"}, {"DataVersionOverride", "null"}, {"CheatFlags", "0"}});
	ExpectOwnProperties(StructNamed("KilnDataBackendCheatsTickFunction"),
		{{"Target", "UKilnDataBackendCheats*", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember,
			"KilnDataBackendCheatsTickFunction"}});
	ExpectBlueprintStruct(StructNamed("KilnDataBackendCheatsTickFunction"));

	// A bare cheat manager is made just to be the outer that the extension class requires; no
	// player is needed for saving.
	UObject* Extension = NewObject<UObject>(NewObject<UObject>(nullptr, Types("Engine").Class("CheatManager")), Cheats);
	// The tick structure holds a single object pointer, hence the size of one pointer.
	void* Tick = ValueAddress(Cheats, Extension, "SystemTick", int32(sizeof(UObject*)));
	// Makes the tick refer to its own extension, so that its absence from the saved names cannot
	// be put down to a null target.
	ValueOf<UObject*>(StructNamed("KilnDataBackendCheatsTickFunction"), Tick, "Target") = Extension;
	// 5 is 1 + 4, two cheat bits at once, which the int32 field accepts although the enumeration
	// has no entry for 5.
	ValueOf<int32>(Extension, "CheatFlags") = 5;
	// Both overrides appear among the saved names although they are unset; SystemTick is the one
	// property left out.
	EXPECT_EQ(SavedPropertyNames(SaveObject(Extension)), (TArray<FString>{"ClientVersionOverride", "DataVersionOverride", "CheatFlags"}));
}

TEST_F(KilnDataBackendTest, EightConsoleCommandsAndNothingElse)
{
	UClass* Cheats = ClassNamed("KilnDataBackendCheats");
	// Comparing the whole list catches an added command as well as a missing one.
	EXPECT_EQ(FunctionNames(Cheats),
		(TArray<FString>{"KILNDATA_AddCheatFlag", "KILNDATA_ApplyDataPatch", "KILNDATA_ClearLocalData", "KILNDATA_RemoveAllCheatFlags",
			"KILNDATA_RemoveCheatFlag", "KILNDATA_ResetDataPatch", "KILNDATA_SetClientVersionOverride",
			"KILNDATA_SetDataVersionOverride"}));
	// Native functions are entered in this table to be found by name, so eight entries match the
	// eight commands.
	EXPECT_EQ(Cheats->NativeFunctionLookupTable.Num(), 8);
	for (const char* Name :
		{"KILNDATA_ApplyDataPatch", "KILNDATA_ClearLocalData", "KILNDATA_RemoveAllCheatFlags", "KILNDATA_ResetDataPatch"})
	{
		ExpectFunction(Cheats, {Name, ExecBlueprintCallable | FUNC_Public, {}});
	}
	for (const char* Name : {"KILNDATA_AddCheatFlag", "KILNDATA_RemoveCheatFlag"})
	{
		ExpectFunction(Cheats, {Name, ExecBlueprintCallable | FUNC_Public, {{"Flag", "EKilnDataBackendCheatFlags", InParam}}});
	}
	// The command takes its version as text, whereas the ClientVersionOverride field holds a
	// uint32.
	ExpectFunction(
		Cheats, {"KILNDATA_SetClientVersionOverride", ExecBlueprintCallable | FUNC_Public, {{"ClientVersion", "FString", InParam}}});
	ExpectFunction(Cheats, {"KILNDATA_SetDataVersionOverride", ExecBlueprintCallable | FUNC_Public, {{"DataVersion", "FString", InParam}}});
	for (const char* Name : {"KILNDATA_SetClientVersionOverride", "KILNDATA_SetDataVersionOverride"})
	{
		// Parameters are linked from ChildProperties, and these functions have one parameter and
		// no return value, so the first entry is the version string.
		const FProperty* Version = CastField<FProperty>(Cheats->FindFunctionByName(Name)->ChildProperties);
		// The parameter is const FString& in C++ but is expected above as a plain input, so its
		// constness is visible through this metadata.
		EXPECT_TRUE(Version->HasMetaData("NativeConst")) << Name << ": Blueprints pass the string by value";
	}
}

// Each command line runs its function with the words converted to its parameter;
// the bodies change nothing, and a word or number that names no cheat is refused by name.
TEST_F(KilnDataConsoleTest, CommandLinesReachTheCheatsAndChangeNothing)
{
	// bHandled tells whether a command of that name was found, not whether it ran. A bad argument
	// or a surplus one is still handled and leaves a message, while an unknown command returns
	// false with no message. Enumerators are accepted with or without the enumeration's name in
	// front, and quotes keep "patch 7" together as one argument.
	const struct
	{
		const char* Line;
		bool bHandled;
		const char* Error; // empty when the function ran
	} Cases[] = {
		{"KILNDATA_AddCheatFlag ClearLocalData", true, ""},
		{"KILNDATA_RemoveCheatFlag RandomlyTamperFiles", true, ""},
		{"KILNDATA_AddCheatFlag EKilnDataBackendCheatFlags::GenerateRandomFiles", true, ""},
		{"KILNDATA_ApplyDataPatch", true, ""},
		{"KILNDATA_ClearLocalData", true, ""},
		{"KILNDATA_RemoveAllCheatFlags", true, ""},
		{"KILNDATA_ResetDataPatch", true, ""},
		{"KILNDATA_SetClientVersionOverride 4200", true, ""},
		{"KILNDATA_SetDataVersionOverride 1.2.3", true, ""},
		{"KILNDATA_SetDataVersionOverride \"patch 7\"", true, ""},
		{"KILNDATA_AddCheatFlag WipeEverything", true,
			"KILNDATA_AddCheatFlag: 'WipeEverything' is not a valid EKilnDataBackendCheatFlags for parameter Flag"},
		{"KILNDATA_AddCheatFlag 3", true, "KILNDATA_AddCheatFlag: '3' is not a valid EKilnDataBackendCheatFlags for parameter Flag"},
		{"KILNDATA_RemoveCheatFlag 255", true,
			"KILNDATA_RemoveCheatFlag: '255' is not a valid EKilnDataBackendCheatFlags for parameter Flag"},
		{"KILNDATA_ApplyDataPatch now", true, "KILNDATA_ApplyDataPatch takes 0 arguments, 1 given"},
		{"KILNDATA_Unknown", false, ""},
	};
	for (const auto& Case : Cases)
	{
		// Adds the command line to any failure message, since the cases share the same checks.
		SCOPED_TRACE(Case.Line);
		// A new string for each case keeps one case's message from being taken for the next one's.
		FString Error;
		EXPECT_EQ(Controller->ProcessConsoleExec(Case.Line, Error), Case.bHandled);
		EXPECT_EQ(Error, FString(Case.Error));
		// The cases share one extension, so checking after every line ties a change to the command
		// that made it.
		ExpectValues(Cheats, {{"CheatFlags", "0"}, {"ClientVersionOverride", "null"}, {"DataVersionOverride", "null"}});
	}
}
