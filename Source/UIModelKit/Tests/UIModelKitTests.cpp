/*
 * Checks the module through engine reflection and its exported symbols, so its model classes are
 * named by string and created from their UClass. Tables of expected values stand beside loops over
 * the registered package, so a class or field added without updating them shows up as a wrong
 * parent, flag or count. Handlers are called with non-default arguments, and the model's fields
 * are then read back to show that nothing was stored. Content is imitated by deriving a script
 * class and attaching lambdas as its event overrides. No variable at file level carries state from
 * one test to the next.
 */
#include "Engine/GameInstance.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "ModuleTest.h"
#include "Modules/ModuleManager.h"
#include "MVVMViewModelBase.h"
#include "MVVMViewModelContextResolver.h"
#include "SerializationTestSupport.h"
#include "UObject/ScriptClass.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtr.h"
#include <map>
#include <set>

using namespace ReflectionTest;

namespace
{
	using UIModelKitTest = TModuleTest<"UIModelKit">;

	// Name is the reflected name, which drops the C++ prefix: UUIModelBase is asked for as
	// "UIModelBase".
	UClass* ModelClass(std::string_view Name)
	{
		return Types("UIModelKit").Class(Name);
	}

	// What the module's library exports under Declaration, as another library links it.
	template <typename T>
	T* ExportedBy(const char* Declaration)
	{
		// The lookup goes by the text of the declaration, so the string has to follow the exported
		// signature: changing a parameter type in the header means changing it here too.
		void* Address = ExportedSymbol("UIModelKit", Declaration);
		if (!Address) LookupFailed(std::string("UIModelKit exports no ") + Declaration);
		// The compiler cannot check this cast, so T has to describe the exported function. For a
		// member function that means a free function type with the object as its first argument.
		return reinterpret_cast<T*>(Address);
	}

	// Every class the package registered.
	std::vector<UClass*> PackageClasses()
	{
		std::vector<UClass*> Classes;
		// The package is also the outer of structures, enumerations and delegate signatures, and
		// the cast drops those from the result.
		ForEachObjectWithOuter(FindPackage("/Script/UIModelKit"), [&Classes](UObject* Object) {
			if (UClass* Class = Cast<UClass>(Object)) Classes.push_back(Class);
		});
		return Classes;
	}
}

TEST_F(UIModelKitTest, RegistersItsPackageWithTheDefaultModule)
{
	// The 54 classes are the 16 with a listed parent in the next class test plus the 38 root
	// models it counts. The three delegate signatures are the HUD signals broadcast further down.
	ExpectDefaultModule("UIModelKit", {.Classes = 54, .Structures = 5, .Enumerations = 1, .DelegateSignatures = 3});
}

// ViewModelKit's library came in with this module's, before it: asked for
// later, it still gets its own module object, not the newest library's.
TEST_F(UIModelKitTest, AModuleLoadedAsADependencyGetsItsOwnModuleObject)
{
	IModuleInterface* ViewModelKit = FModuleManager::Get().LoadModule("ViewModelKit");
	// A fatal assertion, because the next line dereferences the pointer.
	ASSERT_NE(ViewModelKit, nullptr);
	// The two modules answer IsGameModule differently, which is what tells their objects apart. If
	// the request for ViewModelKit returned this module's object, the check would read false.
	EXPECT_TRUE(ViewModelKit->IsGameModule());
	EXPECT_FALSE(FModuleManager::Get().LoadModule("UIModelKit")->IsGameModule());
}

// Every class is a concrete Blueprint base below its table's parent; the UI models
// are created inline, only the listed classes are not exported whole.
TEST_F(UIModelKitTest, ClassesSitBelowTheirBasesWithTheirFlags)
{
	// Lists the classes that do not sit directly below UIModelBase. A class missing from the map
	// is taken for a root model, so a new class with another parent needs an entry here.
	const std::map<std::string, std::string> Supers = {
		{"UIModelBase", "/Script/CoreUObject.Object"},
		{"UIModelKitManager", "/Script/Engine.GameInstanceSubsystem"},
		{"CoreGlobalVMResolver", "/Script/ModelViewViewModel.MVVMViewModelContextResolver"},
		{"HUDLevelReadyToPlayEventWrapper", "/Script/CoreUObject.Object"},
		{"HUDPlayerObserverEventWrapper", "/Script/CoreUObject.Object"},
		{"HudPlayerBaseSubUIModel", "/Script/CoreUObject.Object"},
		{"K044SurvivorSinSubUIModel", "/Script/UIModelKit.HudPlayerBaseSubUIModel"},
		{"HudAntiCampSelfUnhookUIModel", "/Script/UIModelKit.HudPlayerBaseSubUIModel"},
		{"HudDeepWoundMeterUIModel", "/Script/UIModelKit.HudPlayerBaseSubUIModel"},
		{"HudSelfRecoveryUIModel", "/Script/UIModelKit.HudPlayerBaseSubUIModel"},
		{"HudSurvivorActivitySubUIModel", "/Script/UIModelKit.HudPlayerBaseSubUIModel"},
		{"HudPlayerSubUIModelKitForKillerDataRegistry", "/Script/KilnDataRegistry.KilnDataRegistry"},
		{"HudPlayerSubUIModelKitForKillerDataAsset", "/Script/KilnDataRegistry.KilnStructDataAssetBase"},
		{"HudPlayerBaseUIModel", "/Script/CoreUObject.Object"},
		{"HudKillerUIModel", "/Script/UIModelKit.HudPlayerBaseUIModel"},
		{"HudSurvivorUIModel", "/Script/UIModelKit.HudPlayerBaseUIModel"},
	};
	const std::set<std::string> Abstract = {"HudPlayerBaseSubUIModel", "HudPlayerBaseUIModel"};
	// ULobbyPlayerTagProjectionsRootUIModel is listed because its header puts UIMODELKIT_API on
	// the constructor alone, and CLASS_RequiredAPI is set for a class that carries the macro
	// itself.
	const std::set<std::string> NotExported = {"CoreGlobalVMResolver", "HUDLevelReadyToPlayEventWrapper", "HUDPlayerObserverEventWrapper",
		"HudPlayerSubUIModelKitForKillerDataAsset", "LobbyPlayerTagProjectionsRootUIModel"};
	// An instanced property gives its class this flag. HudDeepWoundMeterUIModel has one in
	// _playerHealthComponent and HudSkillCheckRootUIModel has one in _skillCheckComponent.
	const std::set<std::string> Instanced = {
		"HudDeepWoundMeterUIModel", "HudSkillCheckRootUIModel", "HudPlayerSubUIModelKitForKillerDataRegistry"};
	UClass* ModelBase = ModelClass("UIModelBase");
	int32 RootModels = 0;
	for (UClass* Class : PackageClasses())
	{
		const std::string Name(Class->GetName().View());
		SCOPED_TRACE(Name);
		const auto Super = Supers.find(Name);
		// Absence from the map is the whole test for a root model; the parent check below then
		// confirms the assumption.
		const bool bRootModel = Super == Supers.end();
		if (bRootModel)
		{
			EXPECT_EQ(Class->GetSuperClass(), ModelBase);
			++RootModels;
		}
		else EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), Super->second);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_MatchedSerializers));
		// Comparing the flag with membership works both ways: a listed class without the flag
		// fails, and so does an unlisted class that has it.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Abstract), Abstract.contains(Name));
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_RequiredAPI), !NotExported.contains(Name));
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_HasInstancedReference), Instanced.contains(Name));
		// The root models inherit EditInlineNew from UUIModelBase, which is why their own UCLASS
		// lines do not repeat it.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_EditInlineNew), bRootModel || Name == "UIModelBase" || Name == "CoreGlobalVMResolver");
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase"), "true");
		EXPECT_EQ(Class->GetMetaData("BlueprintType"), "true");
		// Passing false asks for the default object without creating it, so the check passes only
		// if one already exists.
		EXPECT_TRUE(Class->GetDefaultObject(false));
	}
	// The sum is 38. Together with the 16 map entries it accounts for the 54 classes registered,
	// so a class that changes parent upsets this count even when the package total stays the same.
	EXPECT_EQ(RootModels, 1 + 15 + 21 + 1) << "the matchmaking, HUD and menu roots, and the HUD players root";
}

// What native code calls: the generated caller runs the content override when one
// exists and the native body otherwise; what Blueprints call goes the same way.
TEST_F(UIModelKitTest, NativeEventsRunTheContentOverrideOrTheNativeBody)
{
	UClass* Base = ModelClass("UIModelBase");
	// BP_GetRootVMClass is an implementable event with no native body, while the other three are
	// native events. That is why it is reached through reflection below and the others through
	// their exported callers as well.
	ExpectFunctions(Base,
		{
			{"BP_GetRootVMClass", BlueprintCallableImplementableEvent | FUNC_BlueprintPure | FUNC_Const | FUNC_Protected,
				{{"ReturnValue", "TSubclassOf<UMVVMViewModelBase>", ReturnParam}}},
			{"DeinitializeModel", BlueprintCallableNativeEvent | FUNC_Public, {}},
			{"GetOrCreateRootVM", BlueprintCallableNativeEvent | FUNC_Public, {{"ReturnValue", "UMVVMViewModelBase*", ReturnParam}}},
			{"InitializeModel", BlueprintCallableNativeEvent | FUNC_Public, {{"World", "UWorld*", InParam}}},
		});

	// These are member functions called through free function pointers, with the model passed
	// first in place of the implicit object. UWorld* and the view model pointer appear as
	// UObject*, since all of them are plain object pointers at the call.
	auto* InitializeModel = ExportedBy<void(UObject*, UObject*)>("UUIModelBase::InitializeModel(UWorld*)");
	auto* DeinitializeModel = ExportedBy<void(UObject*)>("UUIModelBase::DeinitializeModel()");
	auto* GetOrCreateRootVM = ExportedBy<UObject*(UObject*)>("UUIModelBase::GetOrCreateRootVM()");
	UClass* RootVMClass = Types("ViewModelKit").Class("MatchmakingRootVM");
	UObject* RootVM = NewObject<UObject>(nullptr, RootVMClass);
	UObject* World = NewObject<UObject>(nullptr, Types("Engine").Class("World"));

	// Each root class, native or derived in content without overrides, answers with the native bodies.
	for (const char* Name : {"MatchmakingRootUIModel", "HudPlayersRootUIModel", "HudSkillCheckRootUIModel"})
	{
		SCOPED_TRACE(Name);
		// The second class is derived as content would derive it but overrides nothing, so both
		// have to give the same answers.
		for (UClass* Class : {ModelClass(Name), MakeScriptClass(ModelClass(Name))})
		{
			UObject* Model = NewObject<UObject>(nullptr, Class);
			InitializeModel(Model, World);
			DeinitializeModel(Model);
			EXPECT_EQ(GetOrCreateRootVM(Model), nullptr);
			FParameterRecord Get(Base->FindFunctionByName("GetOrCreateRootVM"));
			// The slot is filled with a real object first, so that a null afterwards must have
			// been written by the call and cannot be a leftover.
			Get.Param<UObject*>("ReturnValue") = RootVM;
			Get.Call(Model);
			EXPECT_EQ(Get.Param<UObject*>("ReturnValue"), nullptr) << "the result slot starts null";
			// With no native body and no override there is nothing to fill the result, so it stays
			// null.
			FParameterRecord ClassQuery(Base->FindFunctionByName("BP_GetRootVMClass"));
			ClassQuery.Call(Model);
			EXPECT_EQ(ClassQuery.Param<UClass*>("ReturnValue"), nullptr);
			// The native class is passed even when the object is of the script class, because that
			// is where the fields under test are declared.
			ExpectEmptyOwnValues(ModelClass(Name), Model);
		}
	}

	// A content class that overrides every event.
	UClass* Script = MakeScriptClass(ModelClass("MatchmakingRootUIModel"));
	// An override receives the raw parameter block and has to write its result at the return
	// property's offset. Reflection supplies that offset, so the lambdas do not depend on an
	// assumed layout.
	const int32 ResultOffset = Base->FindFunctionByName("GetOrCreateRootVM")->GetReturnProperty()->GetOffset_ForInternal();
	const int32 ClassOffset = Base->FindFunctionByName("BP_GetRootVMClass")->GetReturnProperty()->GetOffset_ForInternal();
	// The lambdas capture these two by reference, so they have to outlive the calls made on
	// Content below.
	UObject* Started = nullptr;
	int32 Stopped = 0;
	// World is the function's one parameter, so it lies at the start of the block and can be read
	// without an offset.
	ASSERT_TRUE(
		AddScriptFunction(Script, "InitializeModel", [&Started](UObject*, void* Parms) { Started = *static_cast<UObject**>(Parms); }));
	ASSERT_TRUE(AddScriptFunction(Script, "DeinitializeModel", [&Stopped](UObject*, void*) { ++Stopped; }));
	ASSERT_TRUE(AddScriptFunction(Script, "GetOrCreateRootVM", [RootVM, ResultOffset](UObject*, void* Parms) {
		*reinterpret_cast<UObject**>(static_cast<uint8*>(Parms) + ResultOffset) = RootVM;
	}));
	ASSERT_TRUE(AddScriptFunction(Script, "BP_GetRootVMClass", [RootVMClass, ClassOffset](UObject*, void* Parms) {
		*reinterpret_cast<UClass**>(static_cast<uint8*>(Parms) + ClassOffset) = RootVMClass;
	}));
	UObject* Content = NewObject<UObject>(nullptr, Script);
	// The same exported callers that ran the native bodies above now have to reach the lambdas.
	InitializeModel(Content, World);
	EXPECT_EQ(Started, World);
	DeinitializeModel(Content);
	EXPECT_EQ(Stopped, 1);
	EXPECT_EQ(GetOrCreateRootVM(Content), RootVM);
	// Here the result slot is left null, the reverse of the earlier check, so RootVM can only have
	// come from the override.
	FParameterRecord Get(Base->FindFunctionByName("GetOrCreateRootVM"));
	Get.Call(Content);
	EXPECT_EQ(Get.Param<UObject*>("ReturnValue"), RootVM);
	FParameterRecord ClassQuery(Base->FindFunctionByName("BP_GetRootVMClass"));
	ClassQuery.Call(Content);
	EXPECT_EQ(ClassQuery.Param<UClass*>("ReturnValue"), RootVMClass);
}

// The resolver adds nothing to the engine's: content's creation event makes the view
// model, its destruction event ends it, and the classes supported are the view models'.
TEST_F(UIModelKitTest, TheResolverBehavesAsTheEngineBaseResolver)
{
	UClass* Resolver = ModelClass("CoreGlobalVMResolver");
	// Children heads the class's list of functions and ChildProperties its list of fields, so two
	// nulls mean that the class declares neither.
	EXPECT_EQ(Resolver->Children, nullptr) << "no function of its own";
	EXPECT_EQ(Resolver->ChildProperties, nullptr);
	UClass* Base = UMVVMViewModelContextResolver::StaticClass();
	UClass* RootVMClass = Types("ViewModelKit").Class("MatchmakingRootVM");
	UObject* Made = NewObject<UObject>(nullptr, RootVMClass);

	// The downcast holds because the resolver derives from UMVVMViewModelContextResolver, as the
	// parent table above checks.
	auto* Plain = static_cast<UMVVMViewModelContextResolver*>(NewObject<UObject>(nullptr, Resolver));
	EXPECT_EQ(Plain->CreateInstance(RootVMClass), nullptr) << "nothing made without content";
	// Nothing is asserted after this call; it just has to return. Made is used again below as the
	// instance that content hands out.
	Plain->DestroyInstance(Made);

	UClass* Script = MakeScriptClass(Resolver);
	// The creation event takes the class as a parameter, so its result does not start the block
	// and has to be placed by offset.
	const int32 ResultOffset = FunctionOf(Base, "BP_CreateInstance")->GetReturnProperty()->GetOffset_ForInternal();
	const UClass* AskedFor = nullptr;
	const UObject* Ended = nullptr;
	ASSERT_TRUE(AddScriptFunction(Script, "BP_CreateInstance", [&AskedFor, Made, ResultOffset](UObject*, void* Parms) {
		// The requested class is the first parameter and so sits at the start of the block, where
		// it can be read directly.
		AskedFor = *static_cast<const UClass**>(Parms);
		*reinterpret_cast<UObject**>(static_cast<uint8*>(Parms) + ResultOffset) = Made;
	}));
	ASSERT_TRUE(
		AddScriptFunction(Script, "BP_DestroyInstance", [&Ended](UObject*, void* Parms) { Ended = *static_cast<const UObject**>(Parms); }));
	auto* Content = static_cast<UMVVMViewModelContextResolver*>(NewObject<UObject>(nullptr, Script));
	EXPECT_EQ(Content->CreateInstance(RootVMClass), Made);
	EXPECT_EQ(AskedFor, RootVMClass);
	Content->DestroyInstance(Made);
	EXPECT_EQ(Ended, Made);

	// The answers have to agree with and without content overrides, because the script class
	// replaces creation and destruction but not the support check.
	for (const UMVVMViewModelContextResolver* Each : {Plain, Content})
	{
		EXPECT_TRUE(Each->DoesSupportViewModelClass(RootVMClass));
		// The view model base counts as supported itself, not just the classes below it, while an
		// unrelated class and null are both refused.
		EXPECT_TRUE(Each->DoesSupportViewModelClass(UMVVMViewModelBase::StaticClass()));
		EXPECT_FALSE(Each->DoesSupportViewModelClass(ModelClass("UIModelBase")));
		EXPECT_FALSE(Each->DoesSupportViewModelClass(nullptr));
	}
}

// The handlers have the parameter lists of the delegates they answer, so a binding
// by name reaches them; a handler of another list is refused.
TEST_F(UIModelKitTest, HandlersBindToTheDelegatesTheyAnswer)
{
	// A row names a handler and the delegate expected to call it. Their names need not agree, and
	// one delegate may have several listeners: five models answer HUDOnLevelReadyToPlayDelegate,
	// two of them with a handler called OnLevelReady.
	const struct
	{
		const char* Model;
		const char* Handler;
		const char* Package;
		const char* Delegate;
	} Cases[] = {
		{"MatchmakingRootUIModel", "OnAddBotRequested", "ViewModelKit", "MatchmakingRootVM.OnAddBotRequested"},
		{"MatchmakingRootUIModel", "OnPartyLeaveRequested", "ViewModelKit", "MatchmakingRootVM.OnPartyLeaveRequested"},
		{"MatchmakingRootUIModel", "OnSwapLocalPlayerRoleRequested", "ViewModelKit", "MatchmakingRootVM.OnSwapLocalPlayerRoleRequested"},
		{"MatchmakingRootUIModel", "OnTogglePlayerReadyStateRequested", "ViewModelKit",
			"MatchmakingRootVM.OnTogglePlayerReadyStateRequested"},
		{"MatchmakingRootUIModel", "OnBlockRequested", "ViewModelKit", "LobbyPlayerProfileVM.BlockRequestDelegate"},
		{"MatchmakingRootUIModel", "OnUnblockRequested", "ViewModelKit", "LobbyPlayerProfileVM.UnblockRequestDelegate"},
		{"MatchmakingRootUIModel", "OnEditBotRequested", "ViewModelKit", "LobbyPlayerProfileVM.EditBotRequestDelegate"},
		{"MatchmakingRootUIModel", "OnFriendInviteRequested", "ViewModelKit", "LobbyPlayerProfileVM.FriendInviteRequestDelegate"},
		{"MatchmakingRootUIModel", "OnUnfriendRequested", "ViewModelKit", "LobbyPlayerProfileVM.UnfriendRequestDelegate"},
		{"MatchmakingRootUIModel", "OnHideNameRequested", "ViewModelKit", "LobbyPlayerProfileVM.HideNameRequestDelegate"},
		{"MatchmakingRootUIModel", "OnShowNameRequested", "ViewModelKit", "LobbyPlayerProfileVM.ShowNameRequestDelegate"},
		{"MatchmakingRootUIModel", "OnLobbyPlayerRemoveFromGroupRequested", "ViewModelKit",
			"LobbyPlayerProfileVM.OnRemoveFromGroupRequested"},
		{"MatchmakingRootUIModel", "OnReportRequested", "ViewModelKit", "LobbyPlayerProfileVM.ReportRequestDelegate"},
		{"MatchmakingRootUIModel", "OnViewProfileRequested", "ViewModelKit", "LobbyPlayerProfileVM.ViewProfileRequestDelegate"},
		{"CharacterRootUIModel", "OnSelectCharacterRequested", "ViewModelKit", "CharacterRootVM.OnSelectCharacterRequested"},
		{"CharacterRootUIModel", "OnSelectCharacterRoleRequested", "ViewModelKit", "CharacterRootVM.OnSelectCharacterRoleRequested"},
		{"ConsentRootUIModel", "OnAcceptButtonClicked", "ViewModelKit", "OnConsentAcceptButtonClickedDelegate"},
		{"ConsentRootUIModel", "OnDeclineButtonClicked", "ViewModelKit", "OnConsentDeclineButtonClickedDelegate"},
		{"ConsentRootUIModel", "OnConsentEnter", "ViewModelKit", "OnConsentEnteredDelegate"},
		{"VelStatsRootUIModel", "OnVelStatsUpdateRequested", "ViewModelKit", "OnVelStatsUpdateRequestedDelegate"},
		{"CinematicRootUIModel", "OnIntroMovieRequested", "ViewModelKit", "OnIntroMovieRequestedDelegate"},
		{"RiftRootUIModel", "OnRiftTransitionRequested", "ViewModelKit", "RiftRootVM.OnRiftTransitionRequested"},
		{"PlayerProfileUIModel", "OnExitGameRequested", "ViewModelKit", "PlayerProfileRootVM.OnExitGameRequested"},
		{"HudPlayersRootUIModel", "OnLevelReadyToPlay", "UIModelKit", "HUDOnLevelReadyToPlayDelegate"},
		{"HudSkillCheckRootUIModel", "OnLevelReady", "UIModelKit", "HUDOnLevelReadyToPlayDelegate"},
		{"HudSkillCheckRootUIModel", "OnObservedPlayerChanged", "UIModelKit", "HUDOnObservedPlayerChangeDelegate"},
		{"HudSkillCheckRootUIModel", "OnObservedPlayerReplacedByBot", "UIModelKit", "HUDOnPlayerReplacedByBotDelegate"},
		{"HudSurrenderNotificationRootUIModel", "OnLevelReady", "UIModelKit", "HUDOnLevelReadyToPlayDelegate"},
		{"StaminaBarRootUIModel", "OnLevelReadyToPlay", "UIModelKit", "HUDOnLevelReadyToPlayDelegate"},
		{"PlayerInfoListUIModel", "OnLevelReadyToPlay", "UIModelKit", "HUDOnLevelReadyToPlayDelegate"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(std::string(Case.Model) + "." + Case.Handler + " <- " + Case.Delegate);
		UDelegateFunction* Signature = Types(Case.Package).Delegate(Case.Delegate);
		UObject* Model = NewObject<UObject>(nullptr, ModelClass(Case.Model));
		FScriptDelegate Binding;
		// The binding records an object and a function name, so renaming a handler still compiles
		// and fails here instead.
		Binding.BindUFunction(Model, Case.Handler);
		FParameterRecord Parms(Signature);
		// Non-default arguments make a stored value visible: a handler that kept one in a field
		// would fail the empty-value check at the end of the loop.
		for (TFieldIterator<FProperty> It(Signature); It; ++It) SetNonDefault(*It, It->ContainerPtrToValuePtr<void>(Parms.Get()), Model);
		EXPECT_TRUE(Binding.ProcessDelegate(Parms.Get(), Signature));
		// The single binding is run again through a multicast delegate, since view models
		// broadcast their requests and do not call one listener.
		FMulticastScriptDelegate Broadcast;
		Broadcast.Add(Binding);
		Broadcast.ProcessMulticastDelegate(Parms.Get(), Signature);
		ExpectEmptyOwnValues(ModelClass(Case.Model), Model);
	}

	FScriptDelegate Mismatched;
	// OnBlockRequested takes a view model pointer while the add-bot delegate passes an int32 slot.
	// Binding by name raises no error; the refusal comes from ProcessDelegate, which is given the
	// signature to compare.
	Mismatched.BindUFunction(NewObject<UObject>(nullptr, ModelClass("MatchmakingRootUIModel")), "OnBlockRequested");
	UDelegateFunction* AddBot = Types("ViewModelKit").Delegate("MatchmakingRootVM.OnAddBotRequested");
	FParameterRecord Parms(AddBot);
	EXPECT_FALSE(Mismatched.ProcessDelegate(Parms.Get(), AddBot));
}

// The wrappers' three signals take nothing; each broadcast reaches every binding once.
TEST_F(UIModelKitTest, HudSignalsBroadcastToEveryBindingOnce)
{
	// DeinitializeModel serves as the listener because it takes no parameters, just like the three
	// signals.
	UClass* Listener = MakeScriptClass(ModelClass("UIModelBase"));
	int32 Calls = 0;
	ASSERT_TRUE(AddScriptFunction(Listener, "DeinitializeModel", [&Calls](UObject*, void*) { ++Calls; }));
	FMulticastScriptDelegate Bound;
	// Two separate objects are bound, so one broadcast has to raise Calls by exactly two; a missed
	// or repeated call gives another number.
	for (int32 Index = 0; Index < 2; ++Index)
	{
		FScriptDelegate Binding;
		Binding.BindUFunction(NewObject<UObject>(nullptr, Listener), "DeinitializeModel");
		Bound.Add(Binding);
	}
	const struct
	{
		const char* Name;
		// The declaration of the exported function that broadcasts the signal, spelled in full
		// because the symbol is looked up by this text.
		const char* Invoker;
	} Signals[] = {
		{"HUDOnLevelReadyToPlayDelegate", "FHUDOnLevelReadyToPlayDelegate_DelegateWrapper(FMulticastScriptDelegate const&)"},
		{"HUDOnObservedPlayerChangeDelegate", "FHUDOnObservedPlayerChangeDelegate_DelegateWrapper(FMulticastScriptDelegate const&)"},
		{"HUDOnPlayerReplacedByBotDelegate", "FHUDOnPlayerReplacedByBotDelegate_DelegateWrapper(FMulticastScriptDelegate const&)"},
	};
	for (const auto& Signal : Signals)
	{
		SCOPED_TRACE(Signal.Name);
		UDelegateFunction* Signature = Types("UIModelKit").Delegate(Signal.Name);
		EXPECT_EQ(Signature->GetOuter(), FindPackage("/Script/UIModelKit"));
		// Masking with both flags and comparing with both requires the two together; a single-cast
		// signature would have FUNC_Delegate alone.
		EXPECT_EQ(Signature->FunctionFlags & (FUNC_Delegate | FUNC_MulticastDelegate), FUNC_Delegate | FUNC_MulticastDelegate);
		ExpectParams(Signature, {});
		// Calls is never reset between signals, so it runs 0, 2, 4, 6. Taking the value before
		// each broadcast lets the checks measure the difference.
		const int32 Before = Calls;
		// A delegate with no bindings must be accepted and reach nobody, so the count stays where
		// it was.
		ExportedBy<void(const FMulticastScriptDelegate&)>(Signal.Invoker)(FMulticastScriptDelegate());
		EXPECT_EQ(Calls, Before);
		ExportedBy<void(const FMulticastScriptDelegate&)>(Signal.Invoker)(Bound);
		EXPECT_EQ(Calls, Before + 2);
	}
}

TEST_F(UIModelKitTest, EveryGameInstanceGetsItsOwnManagerWithEmptyLists)
{
	UClass* Manager = ModelClass("UIModelKitManager");
	ExpectOwnProperties(Manager,
		{
			{"_persistentUIModelKit", "TArray<UUIModelBase*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"UIModelKitManager", true},
			{"_transientUIModelKit", "TArray<UUIModelBase*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"UIModelKitManager", true},
		});
	ExpectFunctions(Manager,
		{
			{"InitializeUIModelKit", BlueprintCallable | FUNC_Public, {{"uiModelDB", "TSoftObjectPtr<UDataTable>", ConstParam}}},
			{"InitializeUIModelKitFromDataRegistry", BlueprintCallable | FUNC_Public,
				{{"uiModelDR", "TSoftObjectPtr<UDataRegistry>", ConstParam}}},
			{"OnViewportCreated", BlueprintCallable | FUNC_Private, {}},
		});

	UGameInstance* First = NewObject<UGameInstance>();
	UGameInstance* Second = NewObject<UGameInstance>();
	// Init creates the subsystems, so it has to run before a manager can be asked for.
	First->Init();
	Second->Init();
	UObject* FirstManager = First->GetSubsystemBase(Manager);
	UObject* SecondManager = Second->GetSubsystemBase(Manager);
	ASSERT_TRUE(FirstManager);
	ASSERT_TRUE(SecondManager);
	EXPECT_NE(FirstManager, SecondManager);
	// The game instance is the manager's outer, which ties the manager to that one instance.
	EXPECT_EQ(FirstManager->GetOuter(), First);

	// The initialisers, with no table and with one named, leave both lists empty.
	for (const char* Name : {"InitializeUIModelKit", "InitializeUIModelKitFromDataRegistry"})
	{
		// An empty path leaves the parameter at its default null reference, while the other path
		// names a table. Both initialisers run with both, four calls on the same manager, and the
		// lists are checked after each.
		for (const char* Path : {"", "/Game/UI/UIModels.UIModels"})
		{
			FParameterRecord Call(Manager->FindFunctionByName(Name));
			// Index 20 tells the two names apart. "InitializeUIModelKit" is 20 characters long, so
			// Name[20] is its terminating zero and picks uiModelDB; in the longer name it is the F
			// of "FromDataRegistry" and picks uiModelDR.
			if (*Path) Call.Param<FSoftObjectPtr>(Name[20] ? "uiModelDR" : "uiModelDB") = FSoftObjectPath(Path);
			Call.Call(FirstManager);
			ExpectValues(FirstManager, {{"_persistentUIModelKit", "[]"}, {"_transientUIModelKit", "[]"}});
		}
	}
	// Shutdown is the counterpart of Init and ends the subsystems, so the manager pointers above
	// must not be used after it.
	First->Shutdown();
	Second->Shutdown();
}

TEST_F(UIModelKitTest, WeakReferencesReadNullOnceTheirObjectIsGone)
{
	const struct
	{
		const char* Model;
		const char* Field;
		const char* TargetClass;
		// Flags expected on top of the common ones. The skill check reference has two, because it
		// points to an instanced component.
		EPropertyFlags ExtraFlags;
	} Cases[] = {
		{"HUDPlayerObserverEventWrapper", "_localPlayerController", "/Script/Velmora.VELPlayerController", CPF_None},
		{"HudSkillCheckRootUIModel", "_observedPlayer", "/Script/Velmora.VELPlayer", CPF_None},
		{"HudSkillCheckRootUIModel", "_skillCheckComponent", "/Script/Velmora.SkillCheck", CPF_ExportObject | CPF_InstancedReference},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(std::string(Case.Model) + "." + Case.Field);
		UClass* Class = ModelClass(Case.Model);
		ExpectPropertyFlags(Class, {{Case.Field, EditAnywhereBlueprintReadWrite | PrivateMember | Case.ExtraFlags}});
		ExpectDefaults(Class, {{Case.Field, "null"}});
		UObject* Model = NewObject<UObject>(nullptr, Class);
		UObject* Target = NewObject<UObject>(nullptr, Find<UClass>(Case.TargetClass));
		// Taken by reference, so the assignment below writes to the model's own field and not to a
		// copy.
		FWeakObjectPtr& Weak = ValueOf<FWeakObjectPtr>(Model, Case.Field);
		EXPECT_EQ(Weak.Get(), nullptr);
		Weak = Target;
		EXPECT_EQ(Weak.Get(), Target);
		// Destruction is started by hand, without a garbage collection pass, and the weak
		// reference has to read null straight away.
		Target->ConditionalBeginDestroy();
		EXPECT_EQ(Weak.Get(), nullptr);
		// The value's text form is checked as well, since it is read through the property and not
		// through the C++ pointer type.
		EXPECT_EQ(ValueText(Model, Case.Field), "null");
	}
}

// Sub-model lists name a class and the players it is made for; killers' assets pair one list with a state tag.
TEST_F(UIModelKitTest, SubModelClassTablesStartEmptyAndCopyWhole)
{
	UEnum* Rule = Types("UIModelKit").Enum("EHudPlayerSubUIModelInstantiationType");
	// The numbers matter: KillerSelfOnly is 0, so a zeroed entry starts with it, and the copy test
	// below writes 1 to mean SurvivorOnly.
	ExpectEnumerators(Rule, {{"KillerSelfOnly", 0}, {"SurvivorOnly", 1}});
	EXPECT_EQ(Rule->MetaData.Get("BlueprintType"), "true");

	UScriptStruct* Entry = Types("UIModelKit").Struct("HudPlayerSubUIModelClass");
	UScriptStruct* List = Types("UIModelKit").Struct("HudPlayerSubUIModelClasses");
	UScriptStruct* Container = Types("UIModelKit").Struct("HudPlayerSubUIModelKitContainer");
	for (UScriptStruct* Struct : {Entry, List, Container}) ExpectBlueprintStruct(Struct);
	ExpectOwnProperties(Entry,
		{
			{"SubUIModel", "TSoftClassPtr<UHudPlayerBaseSubUIModel>", EditAnywhereBlueprintReadWrite | PublicMember,
				"HudPlayerSubUIModelClass"},
			{"InstantiationType", "EHudPlayerSubUIModelInstantiationType", EditAnywhereBlueprintReadWrite | PublicMember,
				"HudPlayerSubUIModelClass"},
		});
	ExpectOwnProperties(List,
		{{"UIModelKit", "TArray<FHudPlayerSubUIModelClass>", EditAnywhereBlueprintReadWrite | PublicMember, "HudPlayerSubUIModelClasses"}});
	ExpectOwnProperties(Container,
		{{"SubUIModelKit", "TArray<UHudPlayerBaseSubUIModel*>", EditAnywhereBlueprintReadWrite | PublicMember,
			"HudPlayerSubUIModelKitContainer"}});
	ExpectDefaults(Entry, {{"SubUIModel", "null"}, {"InstantiationType", R"("KillerSelfOnly")"}});
	ExpectDefaults(List, {{"UIModelKit", "[]"}});
	ExpectDefaults(Container, {{"SubUIModelKit", "[]"}});

	// A list of two entries copies entry by entry, in order.
	FStructValue Original(List);
	// The element type is known here only through reflection, so the array is edited by a helper
	// that takes its layout from the property.
	FScriptArrayHelper Entries(FindProperty<FArrayProperty>(List, "UIModelKit"), Original.Get());
	// Both new entries start at their defaults, a null class and KillerSelfOnly. Setting a
	// different field in each leaves the other field to show its default in the text compared
	// below.
	Entries.AddValues(2);
	ValueOf<FSoftObjectPtr>(Entry, Entries.GetRawPtr(0), "SubUIModel") = FSoftObjectPath("/Script/UIModelKit.HudDeepWoundMeterUIModel");
	// The enumeration is written as its underlying byte, where 1 is SurvivorOnly.
	ValueOf<uint8>(Entry, Entries.GetRawPtr(1), "InstantiationType") = 1;
	FStructValue Copy(List);
	List->CopyScriptStruct(Copy.Get(), Original.Get());
	EXPECT_TRUE(List->CompareScriptStruct(Copy.Get(), Original.Get()));
	// The text shows content and order, which the equality check alone does not. Entry 0 has the
	// class set and the default rule; entry 1 has a null class and the rule that was set.
	EXPECT_EQ(ValueText(List, Copy.Get(), "UIModelKit"),
		R"([{"SubUIModel":"/Script/UIModelKit.HudDeepWoundMeterUIModel","InstantiationType":"KillerSelfOnly"},{"SubUIModel":null,"InstantiationType":"SurvivorOnly"}])");

	UClass* Asset = ModelClass("HudPlayerSubUIModelKitForKillerDataAsset");
	ExpectOwnProperties(Asset,
		{
			{"Data", "FHudPlayerSubUIModelClasses", EditAnywhereBlueprintReadWrite | PublicMember,
				"HudPlayerSubUIModelKitForKillerDataAsset"},
			{"KillerStateTag", "FGameplayTag", EditAnywhereBlueprintReadWrite | PrivateMember, "HudPlayerSubUIModelKitForKillerDataAsset",
				true},
		});
	ExpectDefaults(Asset, {{"Data", R"({"UIModelKit":[]})"}, {"KillerStateTag", R"({"TagName":"None"})"}});

	UScriptStruct* Row = Types("UIModelKit").Struct("UIModelData");
	ExpectBlueprintStruct(Row, Types("TableRowKit").Struct("VELTableRowBase"));
	ExpectOwnProperties(Row, {{"UIModel", "TSoftClassPtr<UUIModelBase>", EditAnywhereBlueprintReadWrite | PublicMember, "UIModelData"}});
	ExpectDefaults(Row, {{"UIModel", "null"}});
	UScriptStruct* References = Types("UIModelKit").Struct("SkillCollectionReferences");
	ExpectBlueprintStruct(References);
	// An empty property list means the structure has no fields.
	EXPECT_EQ(References->ChildProperties, nullptr);
}

// Every field holds run-time state and starts empty, but those with their own rules.
TEST_F(UIModelKitTest, FieldsAreUnsavedInstanceStateThatStartsEmpty)
{
	// Keys are "Class.Field". The first three are the weak references and the last two belong to
	// the killer data asset, which is authored data and so is neither transient nor limited to
	// instances.
	const std::map<std::string, EPropertyFlags> Exceptions = {
		{"HUDPlayerObserverEventWrapper._localPlayerController", EditAnywhereBlueprintReadWrite | PrivateMember},
		{"HudSkillCheckRootUIModel._observedPlayer", EditAnywhereBlueprintReadWrite | PrivateMember},
		{"HudSkillCheckRootUIModel._skillCheckComponent", EditAnywhereBlueprintReadWrite | PrivateMember},
		{"HudPlayerSubUIModelKitForKillerDataAsset.Data", EditAnywhereBlueprintReadWrite | PublicMember},
		{"HudPlayerSubUIModelKitForKillerDataAsset.KillerStateTag", EditAnywhereBlueprintReadWrite | PrivateMember},
	};
	int32 Fields = 0;
	for (UClass* Class : PackageClasses())
	{
		const std::string Name(Class->GetName().View());
		SCOPED_TRACE(Name);
		// Data and KillerStateTag are structures; their defaults are checked with the asset in the
		// test above.
		ExpectEmptyOwnValues(Class, Class->GetDefaultObject(), {"KillerStateTag", "Data"});
		// Passing false leaves out inherited fields, so a field is checked and counted once, under
		// the class that declares it.
		for (TFieldIterator<FProperty> It(Class, false); It; ++It)
		{
			const std::string Field = Name + "." + std::string(It->GetName().View());
			const auto Rule = Exceptions.find(Field);
			// The mask limits the comparison to flags taken from the declaration.
			// _playerHealthComponent shows the need: it is also instanced, yet it has no entry
			// among the exceptions, and its full flags are checked at the end of this test.
			EXPECT_EQ(It->PropertyFlags & DeclaredPropertyFlags,
				Rule == Exceptions.end() ? EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember : Rule->second)
				<< Field;
			EXPECT_EQ(It->GetMetaData("Category"), Class->GetName()) << Field;
			++Fields;
		}
	}
	// The manager and wrappers, the sub-models and their asset, the player models, the HUD roots, the menu roots.
	EXPECT_EQ(Fields, 3 + 9 + 11 + 26 + 12) << "a field outside the tables";

	// The equipped-power root's structure fields are their types' own defaults; the player's deep wound follows its component.
	UClass* Power = ModelClass("HudKillerEquippedPowerRootUIModel");
	ExpectDefaults(Power,
		{{"_carryingIconData", R"({"ItemId":"None","Count":0})"}, {"_defaultKillerPower", R"("None")"},
			{"_powerBundleViewData", R"({"PowerId":"None","AddonIds":[]})"}});
	ExpectPropertyFlags(ModelClass("HudDeepWoundMeterUIModel"),
		{{"_playerHealthComponent", EditInstanceOnlyBlueprintReadWriteTransient | Instanced | PrivateMember}});
}

// Handlers return at once whatever they are handed, and change nothing.
TEST_F(UIModelKitTest, HandlersTakeTheirDeclaredParametersAndChangeNothing)
{
	// These cases cover the parameter kinds in use: enumerations, numbers, object pointers and
	// structures. A const reference counts as an out parameter in reflection, which is why
	// OnLobbyPlayerSwappedRole has FUNC_HasOutParms although it returns nothing.
	// OnPlayerReplacedByBot has its flags written out because, unlike the others, it is not
	// callable from Blueprints.
	const struct
	{
		const char* Class;
		FExpectedFunction Function;
	} Cases[] = {
		{"MatchmakingRootUIModel",
			{"OnLobbyPlayerSwappedRole", BlueprintCallable | FUNC_Private | FUNC_HasOutParms,
				{{"playerData", "FLobbyPlayerData", ConstRefParam}, {"previousPlayerRole", "EPlayerRole", ConstParam}}}},
		{"MatchmakingRootUIModel",
			{"OnLobbyPlayerRemoved", BlueprintCallable | FUNC_Private,
				{{"playerRole", "EPlayerRole", ConstParam}, {"uiPlayerId", "int32", ConstParam}}}},
		{"MatchmakingRootUIModel",
			{"OnTogglePlayerReadyStateRequested", BlueprintCallable | FUNC_Private,
				{{"localLobbyPlayerProfileVM", "ULobbyPlayerProfileVM*", ConstParam}}}},
		{"HudPlayerBaseUIModel",
			{"OnPlayerGameStateChanged", BlueprintCallable | FUNC_Private,
				{{"playerState", "AVELPlayerState*", InParam}, {"gameState", "EGameState", ConstParam}}}},
		{"K044SurvivorSinSubUIModel",
			{"OnSinChargePercentChanged", BlueprintCallable | FUNC_Private, {{"sinChargePercent", "float", InParam}}}},
		{"HudK16PeekingPromptsUIModel",
			{"UpdatePeekingState", BlueprintCallable | FUNC_Private, {{"potentialLeanState", "ELeanState", ConstParam}}}},
		{"HudSurrenderNotificationRootUIModel",
			{"OnSurrenderTypeAvailable", BlueprintCallable | FUNC_Private, {{"surrenderType", "ESurrenderType", InParam}}}},
		{"StaminaBarRootUIModel",
			{"OnStaminaValueChanged", BlueprintCallable | FUNC_Private,
				{{"chargeableComponent", "UChargeableComponent*", InParam}, {"value", "float", InParam}}}},
		{"PlayerInfoListUIModel",
			{"OnObsessionChanged", BlueprintCallable | FUNC_Private,
				{{"newObsession", "ASurvivor*", InParam}, {"previousObsession", "ASurvivor*", InParam}}}},
		{"CharacterRootUIModel", {"OnIsAllChunkingDone", BlueprintCallable | FUNC_Private, {{"isDone", "bool", InParam}}}},
		{"InputMappingRootUIModel", {"OnControlModeChanged", BlueprintCallable | FUNC_Private, {{"controlMode", "EControlMode", InParam}}}},
		{"HUDLevelReadyToPlayEventWrapper",
			{"OnPlayerStateChanged", BlueprintCallable | FUNC_Private, {{"playerState", "APlayerState*", ConstParam}}}},
		{"HUDPlayerObserverEventWrapper",
			{"OnPlayerReplacedByBot", FUNC_Final | FUNC_Native | FUNC_Const | FUNC_Private | FUNC_HasOutParms,
				{{"gameEventType", "FGameplayTag", ConstParam}, {"gameEventData", "FGameEventData", ConstRefParam}}}},
	};
	for (const auto& Case : Cases) ExpectFunction(ModelClass(Case.Class), Case.Function);
	// The 21 handlers are those the class declares itself; the four events inherited from
	// UUIModelBase are not among them.
	EXPECT_EQ(FunctionNames(ModelClass("MatchmakingRootUIModel")).Num(), 21);

	// Every handler of every class, handed values that no default equals.
	for (UClass* Class : PackageClasses())
	{
		// An abstract class cannot be instantiated, and the events of UIModelBase have their own
		// test above.
		if (Class->HasAnyClassFlags(CLASS_Abstract) || Class == ModelClass("UIModelBase")) continue;
		for (const FString& Function : FunctionNames(Class))
		{
			SCOPED_TRACE(std::string(Class->GetName().View()) + "." + std::string(Function.View()));
			// A new object for each function means that a changed field can be blamed on the one
			// handler just called.
			UObject* Model = NewObject<UObject>(nullptr, Class);
			FParameterRecord Call(FunctionOf(Class, Function.View()));
			// The record is laid out from the function itself, so handlers of any parameter list
			// go through the same loop.
			for (TFieldIterator<FProperty> Param(Call.GetFunction()); Param; ++Param)
				SetNonDefault(*Param, Param->ContainerPtrToValuePtr<void>(Call.Get()), Model);
			Call.Call(Model);
			ExpectEmptyOwnValues(Class, Model);
		}
	}
}

// Run-time fields are never saved: a content class's default object reloads at its defaults.
TEST_F(UIModelKitTest, RunTimeFieldsAreNotSaved)
{
	for (const char* Name :
		{"HudPlayersRootUIModel", "HudKillerEquippedPowerRootUIModel", "NarrativeCollectionsRootUIModel", "HudDeepWoundMeterUIModel"})
	{
		SCOPED_TRACE(Name);
		// The model is of a script class, as content would create it, while the fields come from
		// the native class above it.
		UObject* Model = NewObject<UObject>(nullptr, MakeScriptClass(ModelClass(Name)));
		for (TFieldIterator<FProperty> It(ModelClass(Name), false); It; ++It)
		{
			// A field left at its default might be skipped by saving anyway, so all of them are
			// changed first; an empty result then shows that they are kept out whatever they hold.
			SetNonDefault(*It, It->ContainerPtrToValuePtr<void>(Model), Model);
		}
		const TArray<uint8> Saved = SaveObject(Model);
		// No property name may appear in the bytes, which catches a field that lost its Transient
		// mark.
		EXPECT_TRUE(SavedPropertyNames(Saved).IsEmpty());
		// The script class was created inline and has no variable of its own, so it is taken from
		// the model; the bytes have to be loaded into an object of the same class.
		UObject* Loaded = NewObject<UObject>(nullptr, Model->GetClass());
		LoadObject(Loaded, Saved);
		// Reading the loaded object back closes the round trip: the values set on Model must not
		// have reached it.
		ExpectEmptyOwnValues(ModelClass(Name), Loaded);
	}
}
