// The audio module as the editor sees it: the settings and their defaults, the
// engine audio subsystem and its subobjects, the abstract SSOT subsystem, the
// interaction audio types, the bank and event library with its cosmetic routing,
// and the plug-in content commandlet and records.
#include "Commandlets/Commandlet.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "ModuleTest.h"
#include "Net/NetDriverStandIn.h"
#include "Subsystems/EngineSubsystem.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include <filesystem>

using namespace ReflectionTest;

namespace
{
	// Counts the objects under Outer that are of Class or derive from it. IsA accepts subclasses,
	// so counting by an abstract class also finds an instance of its content subclass.
	int32 CountInside(const UObject* Outer, const UClass* Class)
	{
		int32 Count = 0;
		// IsA gives a bool, which adds 1 for a match and 0 otherwise.
		ForEachObjectWithOuter(Outer, [&](UObject* Inner) { Count += Inner->IsA(Class); });
		return Count;
	}

	// Finds an object by its name directly under Outer. The null class lets an object of whatever
	// class match, so callers that care about the type check it themselves.
	UObject* SubobjectNamed(const UObject* Outer, const char* Name)
	{
		return StaticFindObjectFast(nullptr, Outer, FName(Name));
	}
}

using VELAudioTest = TModuleTest<"VELAudio">;

// The three totals are exact, so adding or removing a reflected type in the module means changing
// the matching number here.
TEST_F(VELAudioTest, PackageHoldsEveryTypeOfTheModule)
{
	ExpectGameModule("VELAudio", {.Classes = 15, .Structures = 12, .Enumerations = 4});
}

// Four classes export their default constructor only; what the voice-line audio module
// imports is exported.
TEST_F(VELAudioTest, ExportsWhatItsFormsGiveAndWhatVoiceLinesImport)
{
	ExpectExports("VELAudio",
		{
			"UVELAudioSSOTSubsystem::UVELAudioSSOTSubsystem()",
			"UPluginContentLocationManifest::UPluginContentLocationManifest()",
			"UPluginContentWaapiReconcile::UPluginContentWaapiReconcile()",
			"UWwisePluginContentCommandlet::UWwisePluginContentCommandlet(FObjectInitializer const&)",
			"USoundKit::GetPrivateStaticClass()",
			"Z_Construct_UEnum_VELAudio_EVELAudioStateGroup()",
			"Z_Construct_UScriptStruct_FVELVOId()",
			"FVELVOId::FVELVOId()",
		});
	// The constructors of these two classes are exported while their static class getters are not,
	// so another module can link against the first but not the second.
	ExpectNotExported(
		"VELAudio", {"UVELAudioSSOTSubsystem::GetPrivateStaticClass()", "UWwisePluginContentCommandlet::GetPrivateStaticClass()"});
}

// Not a configuration class: its values are its constructor's and nothing is read from a file.
TEST_F(VELAudioTest, SettingsHoldTheirConstructorDefaults)
{
	UClass* Settings = Types().Class("VELAudioSettings");
	EXPECT_EQ(Settings->GetSuperClass()->GetPathName().View(), "/Script/DeveloperSettings.DeveloperSettings");
	EXPECT_FALSE(Settings->HasAnyClassFlags(CLASS_Config | CLASS_Abstract));
	// Defaults are compared as text, where names and strings carry their own quotes; the raw
	// literals keep those quotes without escapes.
	ExpectDefaults(Settings,
		{
			{"DefaultLanguage", R"("English")"},
			{"Languages", "[]"},
			{"StateGroups", "[]"},
			{"AssetDirectories", "[]"},
			{"VOAssetNamePrefix", R"("AudioEvent_DIALOG_")"},
			{"VOLocKeyPrefix", R"("DIALOG_")"},
			{"VOLocNamespace", R"("VELAudioVoiceOver")"},
			{"VELAudioSSOTSubsystemPath", R"({"AssetPath":""})"},
		});
	// The subsystem path differs from the other seven settings: it can be edited, but Blueprints
	// can neither read nor write it.
	ExpectPropertyFlags(Settings,
		{
			{"DefaultLanguage", EditAnywhereBlueprintReadWrite | PublicMember},
			{"Languages", EditAnywhereBlueprintReadWrite | PublicMember},
			{"StateGroups", EditAnywhereBlueprintReadWrite | PublicMember},
			{"AssetDirectories", EditAnywhereBlueprintReadWrite | PublicMember},
			{"VOAssetNamePrefix", EditAnywhereBlueprintReadWrite | PublicMember},
			{"VOLocKeyPrefix", EditAnywhereBlueprintReadWrite | PublicMember},
			{"VOLocNamespace", EditAnywhereBlueprintReadWrite | PublicMember},
			{"VELAudioSSOTSubsystemPath", EditAnywhere | PublicMember},
		});
	// The text check above sees only the entry's name. This one reads the stored byte, and 1 is
	// the number of English in EVELAudioLanguage.
	EXPECT_EQ(ValueOf<uint8>(Settings->GetDefaultObject(), "DefaultLanguage"), 1);
	// Both records use the same two field names, so a single expectation serves for the pair.
	for (const char* Name : {"VELAudioLanguageSetting", "VELAudioStateGroupSettings"})
	{
		ExpectDefaults(Types().Struct(Name), {{"Type", R"("None")"}, {"WwiseType", R"("")"}});
	}
}

TEST_F(VELAudioTest, EnumerationsHoldTheirEntries)
{
	// Numbers are checked along with names because entries count up from zero: a new language put
	// before French would move French from 2 to 3 and change the meaning of stored values.
	ExpectEnumerators(Types().Enum("EVELAudioLanguage"), {{"None", 0}, {"English", 1}, {"French", 2}, {"Japanese", 3}});
	ExpectEnumerators(Types().Enum("EVELAudioStateGroup"),
		{{"None", 0}, {"StreamerMode", 1}, {"GameType", 2}, {"Weather", 3}, {"Theme", 4}, {"GameFlow", 5}, {"Overlay", 6}});
	ExpectEnumerators(Types().Enum("EFileOperation"), {{"None", 0}, {"Move", 1}, {"Delete", 2}});
	ExpectEnumerators(Types().Enum("EPluginContentFileState"), {{"Unchecked", 0}, {"CheckFailed", 1}, {"CheckSucceeded", 2}});
}

// The class default object and every instance own their three parts, made by the
// constructor; the engine makes the subsystem once.
TEST_F(VELAudioTest, TheAudioSubsystemOwnsItsMapperLoaderAndConnector)
{
	UClass* Subsystem = Types().Class("VELAudioSubsystem");
	// Each row ties a property to the name of the subobject it must hold and to that subobject's
	// class. The two names differ, since the property starts with an underscore and a small
	// letter.
	const struct
	{
		const char* Property;
		const char* Name;
		const char* Class;
	} Parts[] = {
		{"_audioEventMapper", "AudioEventMapper", "AudioEventMapper"},
		{"_soundBankLoader", "SoundBankLoader", "SoundBankLoader"},
		{"_wwiseConnector", "WwiseConnector", "WwiseConnector"},
	};
	// Init has to come before the lookup, because it is what creates the engine's subsystems;
	// PreExit at the end of the test takes them down again.
	UEngine* Engine = NewObject<UEngine>();
	Engine->Init();
	UObject* Made = Engine->GetEngineSubsystemBase(Subsystem);
	ASSERT_TRUE(Made);
	EXPECT_EQ(CountInside(Engine, Subsystem), 1);
	// The default object and the live instance go through the same checks, as the constructor runs
	// for both.
	for (UObject* Object : {Subsystem->GetDefaultObject(), Made})
	{
		SCOPED_TRACE(*Object->GetPathName());
		for (const auto& Part : Parts)
		{
			// The members are private in C++, so they are read by property name through
			// reflection.
			UObject* Held = ValueOf<UObject*>(Object, Part.Property);
			ASSERT_TRUE(Held) << Part.Property;
			// Comparing with the object found under this very outer shows that the parts are not
			// shared: an instance still pointing at the default object's mapper would fail here.
			EXPECT_EQ(Held, SubobjectNamed(Object, Part.Name)) << "its own, under its outer";
			EXPECT_EQ(Held->GetClass(), Types().Class(Part.Class));
		}
	}
	ExpectPropertyFlags(Subsystem,
		{
			{"_audioEventMapper", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember},
			{"_soundBankLoader", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember},
			{"_wwiseConnector", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember},
		});
	ExpectDefaults(Types().Struct("BankTrackingData"), {{"Bank", "null"}, {"OnLoadedCallbacks", "[]"}});
	ExpectDefaults(Types().Struct("AudioEventReference"), {{"SoftPtr", "null"}, {"Event", "null"}});
	ExpectPropertyFlags(Types().Struct("AudioEventReference"),
		{{"SoftPtr", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember},
			{"Event", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember}});
	Engine->PreExit();
}

// Abstract: no game instance makes one, creating one is refused with the class
// named, and a content subclass is made once per game instance.
TEST_F(VELAudioTest, TheAbstractSsotSubsystemIsMadeOnlyThroughSubclasses)
{
	UClass* Subsystem = Types().Class("VELAudioSSOTSubsystem");
	EXPECT_TRUE(Subsystem->HasAnyClassFlags(CLASS_Abstract));
	// Neither export flag is set on the class, which agrees with the export test, where its
	// constructor is exported but its static class getter is not.
	EXPECT_FALSE(Subsystem->HasAnyClassFlags(CLASS_RequiredAPI | CLASS_MinimalAPI));
	// Capturing has to start before the refused creation, since the message is written during
	// NewObject. Reading the captured text also ends the capture, so later errors reach the
	// console again.
	testing::internal::CaptureStderr();
	EXPECT_EQ(NewObject<UObject>(nullptr, Subsystem), nullptr);
	EXPECT_NE(testing::internal::GetCapturedStderr().find("/Script/VELAudio.VELAudioSSOTSubsystem"), std::string::npos);

	// This part must stay ahead of MakeScriptClass. Once a concrete subclass exists, Init makes an
	// instance of it, and the count here would be 1 instead of 0.
	UGameInstance* Bare = NewObject<UGameInstance>();
	Bare->Init();
	EXPECT_EQ(CountInside(Bare, Subsystem), 0);
	Bare->Shutdown();

	// A concrete subclass made at run time plays the part of a content Blueprint, and from here on
	// each game instance that is initialised gets one object of it.
	UClass* Content = MakeScriptClass(Subsystem);
	UGameInstance* First = NewObject<UGameInstance>();
	UGameInstance* Second = NewObject<UGameInstance>();
	for (UGameInstance* Instance : {First, Second})
	{
		Instance->Init();
		// The count is taken by the abstract parent, so it covers subclasses too: exactly 1 means
		// Init made the content class once and nothing else of this family.
		EXPECT_EQ(CountInside(Instance, Subsystem), 1);
		UObject* Made = Instance->GetSubsystemBase(Content);
		ASSERT_TRUE(Made);
		ExpectValues(Made, {{"SSOTPersistentDataTables", "[]"}, {"SSOTLoadedPersistentDataTables", "[]"}, {"SSOTDataTable", "null"}});
		Instance->Shutdown();
	}
	ExpectPropertyFlags(Subsystem,
		{
			{"SSOTPersistentDataTables", EditAnywhereBlueprintReadWrite | PublicMember},
			{"SSOTLoadedPersistentDataTables", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember},
			{"SSOTDataTable", EditAnywhereBlueprintReadWrite | PublicMember},
		});
	// The event name is a const reference in the C++ declaration but is reflected as a plain
	// input, unlike the delegate parameters of the sound library.
	ExpectFunction(Subsystem,
		{"PostEventSoftPtrOnComponent", BlueprintCallable | FUNC_Public,
			{{"inComponent", "UAkComponent*", InParam}, {"inEventString", "FString", InParam}}});

	ExpectBlueprintStruct(Types().Struct("VELAudioSSOTRow"), FindObject<UScriptStruct>(nullptr, "/Script/Engine.TableRowBase"));
	ExpectDefaults(Types().Struct("VELAudioSSOTRow"), {{"AudioEvent", "null"}, {"HasRoot", "false"}});
	ExpectPropertyFlags(Types().Struct("VELAudioGroupSSOTRow"),
		{{"AudioEvent", EditAnywhereBlueprintReadWrite | PublicMember},
			{"LoadedAudioEvent", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember}});
	UScriptStruct* Id = Types().Struct("VELVOId");
	ExpectDefaults(Id, {{"Id", R"("None")"}});
	// Two values built separately must compare equal, which holds because both start with the name
	// None rather than with whatever the memory held.
	FStructValue First2(Id);
	FStructValue Second2(Id);
	EXPECT_TRUE(Id->CompareScriptStruct(First2.Get(), Second2.Get()));
}

// The components keep what their engine bases pass on; the notify keeps the
// animation notify's flags.
TEST_F(VELAudioTest, InteractionAudioTypesKeepTheirBasesFlags)
{
	// One row for each component: its engine base, whether it can be created inline in the editor,
	// and the exact text of its hidden categories.
	struct FComponentCase
	{
		const char* Name;
		const char* Super;
		bool bEditInlineNew;
		const char* HideCategories;
	};
	const FComponentCase Cases[] = {
		{"InteractionAudioComponent", "/Script/Engine.ActorComponent", false, ""},
		{"AmbienceBoxComponent", "/Script/Engine.BoxComponent", true,
			"Object LOD Lighting TextureStreaming Object LOD Lighting TextureStreaming Activation Components|Activation Trigger "
			"VirtualTexture"},
		{"AudioCustomMeshComponent", "/Script/Engine.StaticMeshComponent", true, "Object Activation Components|Activation Trigger"},
	};
	for (const FComponentCase& Case : Cases)
	{
		UClass* Class = Types().Class(Case.Name);
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), Case.Super);
		// All three flags are required together here, while the inline flag is compared with the
		// row, because only the box and mesh components have it.
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_RequiredAPI | CLASS_DefaultToInstanced | CLASS_Config));
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_EditInlineNew), Case.bEditInlineNew);
		EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
		// The whole string is compared, so order and repeats count. The run from Object to
		// TextureStreaming appears twice in the box row and must stay doubled for the test to
		// pass.
		EXPECT_EQ(Class->GetMetaData("HideCategories").View(), Case.HideCategories);
		EXPECT_TRUE(Class->HasMetaData("BlueprintSpawnableComponent"));
	}
	UClass* Component = Types().Class("InteractionAudioComponent");
	ExpectDefaults(Component, {{"_audioComponent", "null"}, {"_audioRadius", R"({"BaseValue":0.0})"}});
	ExpectPropertyFlags(Component,
		{
			{"_audioComponent", EditAnywhereBlueprintReadWrite | Instanced | ProtectedMember | CPF_Protected},
			{"_audioRadius", EditAnywhereBlueprintReadWrite | PrivateMember},
		});
	// PostAkEvent is cosmetic and the radius getter is not. The dedicated server test below
	// depends on that flag to see PostAkEvent skipped.
	ExpectFunctionFlags(Component,
		{
			{"GetCalculatedAudioRadius", BlueprintPure | FUNC_Const | FUNC_Public},
			{"PostAkEvent", BlueprintCallableCosmetic | FUNC_Public},
		});
	// The expected value is read from the engine's component rather than written out, so the check
	// is that this class leaves replication as its base has it, whatever that is.
	EXPECT_EQ(ValueText(Component->GetDefaultObject(), "bReplicates"),
		ValueText(FindObject<UClass>(nullptr, "/Script/Engine.ActorComponent")->GetDefaultObject(), "bReplicates"));

	UClass* Notify = Types().Class("AnimNotify_PostInteractionSoundEvent");
	EXPECT_TRUE(Notify->HasAllClassFlags(CLASS_Const | CLASS_CollapseCategories | CLASS_RequiredAPI));
	EXPECT_EQ(Notify->GetMetaData("HideCategories").View(), "Object");
	ExpectDefaults(Notify, {{"SoundEvent", "null"}, {"InteractionAudioClass", "null"}});
	// Both fields are read-only to Blueprints, in keeping with the const flag checked on the class
	// above.
	ExpectPropertyFlags(Notify,
		{
			{"SoundEvent", EditAnywhere | BlueprintReadOnly | PublicMember},
			{"InteractionAudioClass", EditAnywhere | BlueprintReadOnly | PublicMember},
		});
	ExpectDefaults(Types().Struct("AkSoundLoop"), {{"_startEvent", "null"}, {"_endEvent", "null"}});
}

// Checks each library function's flags and parameters, then the total. Seven calls deal with banks
// and two post events.
TEST_F(VELAudioTest, TheSoundLibraryOffersItsNineCalls)
{
	UClass* Library = Types().Class("SoundKit");
	EXPECT_EQ(Library->GetSuperClass()->GetPathName().View(), "/Script/Engine.BlueprintFunctionLibrary");
	// The three calls that take a callback share this delegate type, and each takes it by const
	// reference.
	const char* Callback = "FOnAkBankCallback";
	ExpectFunction(
		Library, {"VEL_LoadAudioBank", BlueprintCallableCosmetic | FUNC_Static | FUNC_Public, {{"bank", "UAkAudioBank*", InParam}}});
	ExpectFunction(Library,
		{"VEL_LoadAudioBankPersistent", BlueprintCallableCosmetic | FUNC_Static | FUNC_Public, {{"bank", "UAkAudioBank*", InParam}}});
	ExpectFunction(Library,
		{"VEL_LoadAudioBankPersistentWithCallback", BlueprintCallableCosmetic | FUNC_Static | FUNC_Public,
			{{"bank", "UAkAudioBank*", InParam}, {"bankLoadedCallback", Callback, ConstRefDelegateParam}}});
	// The result is listed like a parameter, under the name ReturnValue. This is the only one of
	// the nine calls that has one, which lets the tests below tell from it whether the body ran.
	ExpectFunction(Library,
		{"VEL_LoadAudioBankSynchronous", BlueprintCallableCosmetic | FUNC_Static | FUNC_Public,
			{{"bank", "UAkAudioBank*", InParam}, {"ReturnValue", "EAkResult", ReturnParam}}});
	ExpectFunction(Library,
		{"VEL_LoadAudioBankWithCallback", BlueprintCallableCosmetic | FUNC_Static | FUNC_Public,
			{{"bank", "UAkAudioBank*", InParam}, {"bankLoadedCallback", Callback, ConstRefDelegateParam}}});
	ExpectFunction(
		Library, {"VEL_UnloadAudioBank", BlueprintCallableCosmetic | FUNC_Static | FUNC_Public, {{"bank", "UAkAudioBank*", InParam}}});
	ExpectFunction(Library,
		{"VEL_UnloadAudioBankWithCallback", BlueprintCallableCosmetic | FUNC_Static | FUNC_Public,
			{{"bank", "UAkAudioBank*", InParam}, {"bankUnloadedCallback", Callback, ConstRefDelegateParam}}});
	// The one call without the cosmetic flag, so a dedicated server runs it as well; the other
	// eight are skipped there.
	ExpectFunction(
		Library, {"PostAkAudioEvent", BlueprintCallable | FUNC_Static | FUNC_Public, {{"audioEvent", "UAkAudioEvent*", InParam}}});
	ExpectFunction(Library,
		{"PostEventByNameOnComponent", BlueprintCallableCosmetic | FUNC_Static | FUNC_Public,
			{{"component", "UAkComponent*", InParam}, {"audioEventName", "FString", InParam}}});
	// Closes the list: a tenth function would pass unnoticed through the checks above, but it
	// fails here.
	EXPECT_EQ(FunctionNames(Library).Num(), 9);
}

// A dedicated server skips cosmetic calls, those a Blueprint makes on a component and
// those it makes of the library from its actor; listen servers and clients run them.
// A skipped call leaves its result as the caller set it.
TEST_F(VELAudioTest, CosmeticCallsAreSkippedOnDedicatedServersOnly)
{
	UFunction* PostAkEvent = FunctionOf(Types().Class("InteractionAudioComponent"), "PostAkEvent");
	UFunction* Synchronous = FunctionOf(Types().Class("SoundKit"), "VEL_LoadAudioBankSynchronous");
	UFunction* PostAkAudioEvent = FunctionOf(Types().Class("SoundKit"), "PostAkAudioEvent");
	// Each server mode gets a fresh driver with one client. The client side must run the calls in
	// both rounds, so only the server's expectation changes.
	for (const ENetMode ServerMode : {NM_DedicatedServer, NM_ListenServer})
	{
		SCOPED_TRACE(ServerMode == NM_DedicatedServer ? "dedicated server" : "listen server");
		FNetDriverStandIn Net(ServerMode);
		FNetConnectionStandIn& Client = Net.AddClient();
		AActor* ServerActor = Net.GetServerWorld()->SpawnActor<AActor>();
		// The component is created inside the actor because it takes its owner, and through it the
		// world's net mode, from its outer.
		UObject* Component = NewObject<UObject>(ServerActor, Types().Class("InteractionAudioComponent"));
		UWorld* ClientWorld = Client.GetClientWorld();
		AActor* ClientActor = ClientWorld->SpawnActor<AActor>();
		UObject* ClientComponent = NewObject<UObject>(ClientActor, Types().Class("InteractionAudioComponent"));
		// A listen server also has a local player to see and hear things, so of the two server
		// modes only this one runs cosmetic calls.
		const bool bServerRuns = ServerMode == NM_ListenServer;

		for (const auto& [Target, bRuns] : {std::pair{Component, bServerRuns}, std::pair{ClientComponent, true}})
		{
			FParameterRecord Record(PostAkEvent);
			// Set to true beforehand so that a skip can be seen. On the dedicated server the value
			// stays true because the body never ran; on a listen server or a client the call
			// overwrites it with false.
			Record.Param<bool>("ReturnValue") = true;
			Record.Call(Target);
			EXPECT_EQ(Record.Param<bool>("ReturnValue"), !bRuns) << "PostAkEvent answers false when it runs";
		}
		// The same check for a static library function, where the calling actor decides whether
		// the call runs.
		for (const auto& [Caller, bRuns] : {std::pair{ServerActor, bServerRuns}, std::pair{ClientActor, true}})
		{
			FParameterRecord Record(Synchronous);
			// 2 is a marker that the call itself does not return. After the call, 0 shows that the
			// body ran and 2 that it was skipped: on a dedicated server the server actor keeps 2
			// and the client actor gets 0.
			Record.Param<uint8>("ReturnValue") = 2;
			Record.Call(Caller);
			EXPECT_EQ(Record.Param<uint8>("ReturnValue"), bRuns ? 0 : 2) << "a library call from " << *Caller->GetPathName();
			// This only asks where the function would run and does not call it. Local is expected
			// from both actors in both modes.
			EXPECT_EQ(Caller->GetFunctionCallspace(PostAkAudioEvent, nullptr), FunctionCallspace::Local)
				<< "not cosmetic: it runs everywhere";
		}
	}
}

// The placeholder load reaches no middleware: for any bank, a null one included, it
// answers the value that claims nothing, which a Blueprint cannot take for success.
TEST_F(VELAudioTest, TheSynchronousBankLoadAnswersNothingDone)
{
	// The result type and the bank class belong to the AkAudio module, so they are looked up there
	// and not among this module's types.
	const UEnum* Result = Types("AkAudio").Enum("EAkResult");
	UObject* Bank = NewObject<UObject>(nullptr, Types("AkAudio").Class("AkAudioBank"));
	// The cast gives both list entries the same pointer type; a bare nullptr beside a UObject
	// pointer would leave the list's type undeducible.
	for (UObject* Given : {static_cast<UObject*>(nullptr), Bank})
	{
		FParameterRecord Record(FunctionOf(Types().Class("SoundKit"), "VEL_LoadAudioBankSynchronous"));
		Record.Param<UObject*>("bank") = Given;
		// The marker 2 makes sure that the 0 found afterwards was written by the call and was not
		// simply there from the start.
		Record.Param<uint8>("ReturnValue") = 2;
		Record.CallOnDefaultObject();
		EXPECT_EQ(Record.Param<uint8>("ReturnValue"), 0);
		// The number alone would not show what a Blueprint sees, so the value is also turned back
		// into its entry name.
		EXPECT_EQ(Result->GetNameStringByValue(Record.Param<uint8>("ReturnValue")), FString("NothingDone"));
	}
}

// The commandlet answers 0 whatever it is given and leaves the files where it runs alone.
TEST_F(VELAudioTest, TheContentCommandletSucceedsAndTouchesNoFile)
{
	UClass* Commandlet = Types().Class("WwisePluginContentCommandlet");
	EXPECT_EQ(Commandlet->GetSuperClass(), UCommandlet::StaticClass());
	EXPECT_TRUE(Commandlet->HasAnyClassFlags(CLASS_Transient));
	const UCommandlet* Defaults = static_cast<UCommandlet*>(Commandlet->GetDefaultObject());
	const UCommandlet* BaseDefaults = static_cast<UCommandlet*>(UCommandlet::StaticClass()->GetDefaultObject());
	// These switches are compared with the base commandlet's defaults instead of fixed values, so
	// the test holds as long as the constructor leaves them alone.
	EXPECT_EQ(Defaults->IsClient, BaseDefaults->IsClient);
	EXPECT_EQ(Defaults->IsServer, BaseDefaults->IsServer);
	EXPECT_EQ(Defaults->IsEditor, BaseDefaults->IsEditor);
	EXPECT_EQ(Defaults->LogToConsole, BaseDefaults->LogToConsole);

	// The working directory is shared by the whole process, so it is remembered here and put back
	// before the test ends.
	const std::filesystem::path Before = std::filesystem::current_path();
	const std::filesystem::path Scratch = std::filesystem::temp_directory_path() / "VELAudioCommandletTest";
	// Clears what an interrupted earlier run may have left behind, as old files would upset the
	// counts at the end.
	std::filesystem::remove_all(Scratch);
	std::filesystem::create_directories(Scratch / "Content");
	// Running from the scratch folder makes relative parameters such as Content/Manifest.uasset
	// point into it, so a file created, moved or deleted that way would show up there.
	std::filesystem::current_path(Scratch);
	// Covers no parameters, a set of switches that ask for moves and deletions, and a bare word;
	// the exit code must be 0 for each.
	for (const char* Params : {"", "-manifest=Content/Manifest.uasset -move -delete", "Content"})
	{
		EXPECT_EQ(RunCommandlet("WwisePluginContent", Params), 0) << Params;
	}
	// The directory is restored before the scratch folder is removed, since some platforms refuse
	// to delete the current directory.
	std::filesystem::current_path(Before);
	EXPECT_TRUE(std::filesystem::is_empty(Scratch / "Content"));
	// The only entry allowed is the Content folder made above, so together with the previous check
	// nothing was added at either level.
	EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Scratch), std::filesystem::directory_iterator()), 1);
	std::filesystem::remove_all(Scratch);
}

// A fresh record claims nothing: its lists and texts are empty, its state is Unchecked and its
// operation is None, the zero entries of their enumerations.
TEST_F(VELAudioTest, PluginContentRecordsStartUncheckedAndEmpty)
{
	ExpectDefaults(Types().Class("PluginContentLocationManifest"), {{"ContentPaths", "[]"}});
	ExpectDefaults(Types().Struct("PluginEventInfoWrapper"), {{"PluginInfo", "[]"}});
	UScriptStruct* Info = Types().Struct("PluginEventInfo");
	ExpectDefaults(Info,
		{
			{"FormerPluginLocation", R"("")"},
			{"CurrentWaapiPluginLocation", R"("")"},
			{"EventName", R"("")"},
			{"FilePaths", "[]"},
			{"AssetPaths", "[]"},
			{"FileState", R"("Unchecked")"},
		});
	// The state can be edited but is not open to Blueprints, and the same holds for both fields of
	// the asset move record below.
	ExpectPropertyFlags(Info, {{"FileState", EditAnywhere | PublicMember}});
	ExpectDefaults(
		Types().Struct("StringPathFileMove"), {{"TargetPath", R"("")"}, {"SourcePath", R"("")"}, {"FileOperation", R"("None")"}});
	UScriptStruct* AssetMove = Types().Struct("SoftObjectPathFileMove");
	ExpectDefaults(AssetMove, {{"Path", R"({"AssetPath":""})"}, {"FileOperation", R"("None")"}});
	ExpectPropertyFlags(AssetMove, {{"Path", EditAnywhere | PublicMember}, {"FileOperation", EditAnywhere | PublicMember}});
}

// The class SoundKit of this module and the module SoundKit share a name: full paths
// tell them apart, and the short name says it is ambiguous.
TEST_F(VELAudioTest, TheSoundKitClassAndModuleAreToldApartByPath)
{
	// The other module has to be loaded first, because its package is the second object named
	// SoundKit and the clash does not exist without it.
	RequireModule("SoundKit");
	UClass* Library = Types().Class("SoundKit");
	UPackage* Module = FindPackage("/Script/SoundKit");
	ASSERT_TRUE(Module);
	EXPECT_EQ(FindObject<UObject>(nullptr, "/Script/VELAudio.SoundKit"), Library);
	// Limiting the search to classes settles the short name, since the module's package is not a
	// class.
	EXPECT_EQ(StaticFindFirstObject(UClass::StaticClass(), "SoundKit"), Library);
	// The capture starts only now, so the text examined below comes from the ambiguous search and
	// not from the lookups that succeeded.
	testing::internal::CaptureStderr();
	// With no class given, both the class and the package match, and the search returns null
	// instead of picking one.
	EXPECT_EQ(StaticFindFirstObject(nullptr, "SoundKit"), nullptr);
	const std::string Error = testing::internal::GetCapturedStderr();
	// The message must name both candidates by full path, so that a reader can choose between
	// them; on failure the captured text is printed.
	EXPECT_NE(Error.find("/Script/VELAudio.SoundKit"), std::string::npos) << Error;
	EXPECT_NE(Error.find("/Script/SoundKit"), std::string::npos) << Error;
}
