// The asset viewer: the viewer actor with its data sources and view controllers, the
// camera and sockets, lighting, camera sequences, screenshots, animation preview and
// operations, checked through the registry as the editor sees them.
#include "GameFramework/Actor.h"
#include "ModuleTest.h"
#include "SerializationTestSupport.h"
#include "UObject/ScriptClass.h"
#include "UObject/ScriptDelegates.h"
#include <string>

using namespace ReflectionTest;

namespace
{
	// Shared rows for return values. Unreal reflects a function's result as a parameter called
	// ReturnValue, so results are checked through the same FExpectedParam form as arguments.
	const FExpectedParam ReturnsBool{"ReturnValue", "bool", ReturnParam};
	const FExpectedParam ReturnsFloat{"ReturnValue", "float", ReturnParam};
	const FExpectedParam ReturnsString{"ReturnValue", "FString", ReturnParam};

	using FCase = std::vector<FExpectedFunction>;

	// Looks a class up by its reflected name, which drops the C++ prefix: KilnAssetViewer here is
	// AKilnAssetViewer in code. No viewer header is included in these tests, so types, fields and
	// functions are reached by such names, and renaming one in the module breaks the tests at run
	// time rather than at compile time.
	UClass* ViewerClass(const char* Name)
	{
		return Types("KilnAssetViewer").Class(Name);
	}

	// Each of Owner's delegate fields: public, bindable by Blueprints, of the signature given.
	void ExpectDelegateFields(const UStruct* Owner, const std::vector<std::pair<const char*, const char*>>& Fields)
	{
		// Signature is the delegate type's registered name without its F. A delegate declared
		// inside a class is written Owner.Name, such as KilnAssetViewSocket.PropertyChanged, while
		// one declared at package level is written bare.
		for (const auto& [Name, Signature] : Fields)
		{
			SCOPED_TRACE(Name);
			const FMulticastDelegateProperty* Property = FindProperty<FMulticastDelegateProperty>(Owner, Name);
			// The match is exact: a flag beyond BlueprintAssignable and public access fails as
			// surely as a lacking one. Comparing the names of the flags keeps the failure message
			// readable.
			EXPECT_EQ(FlagNames(Property), UE::PropertyFlagNames(BlueprintAssignable | PublicMember));
			// Compares pointers, so the field must use the very signature object that the module
			// registered. Fields that share a delegate type, such as the socket's four, therefore
			// resolve to one and the same function.
			EXPECT_EQ(Property->SignatureFunction, Types("KilnAssetViewer").Delegate(Signature));
		}
	}
}

using KilnAssetViewerTest = TModuleTest<"KilnAssetViewer">;

// Pins the module's inventory and, class by class, the base, flags, config name and metadata. A
// new class needs a row in the table as well as a higher count, since the loop visits just the
// rows listed.
TEST_F(KilnAssetViewerTest, RegistersItsTypesWithTheFlagsOfTheirEngineBases)
{
	// The 24 classes are the 24 rows below. The five structures, two enumerations and thirteen
	// delegate signatures are examined in later tests, so a changed count here points to a type
	// that those tests need to cover too.
	ExpectGameModule("KilnAssetViewer", {.Classes = 24, .Structures = 5, .Enumerations = 2, .DelegateSignatures = 13});
	const struct
	{
		const char* Name;
		// Full object path of the direct superclass, not of a more distant ancestor. The concrete
		// operations name KilnAssetViewerOperation here, although that class itself derives from
		// Object.
		const char* Super;
		EClassFlags Flags; // among Checked
		// The class's config name, which is present even where CLASS_Config is absent: the light
		// group has no flags in this table and still answers Engine. The camera answers Game, as
		// Unreal's Pawn does.
		const char* Config;
		// Compared as one string, so the order of the categories counts as well as their presence.
		const char* HideCategories;
	} Cases[] = {
		{"KilnAssetViewer", "/Script/Engine.Actor", CLASS_Config, "Engine", ""},
		{"KilnAssetViewDataSource", "/Script/CoreUObject.Object", CLASS_Abstract | CLASS_Transient, "Engine", ""},
		{"KilnAssetViewData", "/Script/CoreUObject.Object", CLASS_Abstract | CLASS_Transient, "Engine", ""},
		{"KilnAssetViewController", "/Script/CoreUObject.Object", CLASS_Abstract | CLASS_Transient, "Engine", ""},
		{"KilnAssetViewCamera", "/Script/Engine.Pawn", CLASS_Config, "Game", "Navigation"},
		{"KilnAssetViewSpringArmComponent", "/Script/Engine.SpringArmComponent", CLASS_Config | CLASS_DefaultToInstanced, "Engine",
			"Mobility Trigger PhysicsVolume"},
		{"KilnAssetViewSocket", "/Script/Engine.TargetPoint", CLASS_Config, "Engine", ""},
		{"KilnAssetViewInputModeBPLibrary", "/Script/Engine.BlueprintFunctionLibrary", CLASS_None, "Engine", ""},
		{"KilnAssetEnvironmentSystem", "/Script/Engine.Actor", CLASS_Config, "Engine", ""},
		{"KilnAssetLightingSystem", "/Script/Engine.Actor", CLASS_Config, "Engine", ""},
		{"KilnAssetLightingRig", "/Script/Engine.Actor", CLASS_Config | CLASS_Abstract, "Engine", ""},
		{"KilnAssetLightGroup", "/Script/CoreUObject.Object", CLASS_None, "Engine", ""},
		{"KilnAssetViewCameraSequenceSystem", "/Script/Engine.Actor", CLASS_Config, "Engine", ""},
		{"KilnAssetViewScreenshotSystem", "/Script/Engine.Actor", CLASS_Config, "Engine", ""},
		{"KilnWatermarkComponent", "/Script/Engine.BillboardComponent",
			CLASS_Config | CLASS_DefaultToInstanced | CLASS_EditInlineNew | CLASS_CollapseCategories, "Engine",
			"Object Activation Components|Activation Physics Collision Lighting Mesh PhysicsVolume Mobility VirtualTexture Trigger"},
		{"KilnAssetViewerAnimationSystem", "/Script/Engine.Actor", CLASS_Config, "Engine", ""},
		{"KilnAssetViewerAnimationAssetWrapper", "/Script/CoreUObject.Object", CLASS_None, "Engine", ""},
		{"KilnAssetViewCompositeSkeletalMeshComponent", "/Script/Engine.ActorComponent", CLASS_Config | CLASS_DefaultToInstanced, "Engine",
			""},
		{"KilnAssetViewerOperationSystem", "/Script/Engine.Actor", CLASS_Config, "Engine", ""},
		{"KilnAssetViewerOperation", "/Script/CoreUObject.Object", CLASS_Abstract, "Engine", ""},
		{"KilnAssetViewerFlushEngineSystemsOperation", "/Script/KilnAssetViewer.KilnAssetViewerOperation", CLASS_None, "Engine", ""},
		{"KilnAssetViewerNavigationOperation", "/Script/KilnAssetViewer.KilnAssetViewerOperation", CLASS_None, "Engine", ""},
		{"KilnAssetViewerScreenshotOperation", "/Script/KilnAssetViewer.KilnAssetViewerOperation", CLASS_None, "Engine", ""},
		{"KilnAssetViewerWarmUpClothOperation", "/Script/KilnAssetViewer.KilnAssetViewerOperation", CLASS_None, "Engine", ""},
	};
	// Limits the row comparison to these flags. Bits outside the mask are ignored there, and some,
	// such as CLASS_RequiredAPI, get a check of their own. CLASS_MinimalAPI is in the mask but in
	// no row, so a class that gains it fails.
	constexpr EClassFlags Checked = CLASS_Abstract | CLASS_Transient | CLASS_Config | CLASS_DefaultToInstanced | CLASS_EditInlineNew |
		CLASS_CollapseCategories | CLASS_MinimalAPI;
	for (const auto& Case : Cases)
	{
		// Adds the class name to the message of a failure inside this iteration; without it, the
		// shared expectations below would not tell which row failed.
		SCOPED_TRACE(Case.Name);
		UClass* Class = ViewerClass(Case.Name);
		// A string_view makes the comparison with a literal below compare characters; with the
		// const char pointer it would compare addresses.
		const std::string_view Name = Case.Name;
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), Case.Super);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_MatchedSerializers));
		// Because of the mask, the light group with CLASS_None must come out with an empty list of
		// names even though it carries other bits such as CLASS_Native.
		EXPECT_EQ(UE::ClassFlagNames(Class->ClassFlags & Checked), UE::ClassFlagNames(Case.Flags));
		// Expects true for 23 classes and false for the animation asset wrapper, whose
		// StaticClass() is checked further down to be missing from the module's exports.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_RequiredAPI), Name != "KilnAssetViewerAnimationAssetWrapper") << "exported whole";
		EXPECT_EQ(Class->ClassConfigName, FName(Case.Config));
		EXPECT_EQ(Class->GetMetaData("HideCategories").View(), Case.HideCategories);
		// Ties two marks together in both directions: the spring arm, watermark and composite mesh
		// components have both, and the other classes must have neither. A new component without
		// the spawnable metadata fails here.
		EXPECT_EQ(Class->HasMetaData("BlueprintSpawnableComponent"), Class->HasAnyClassFlags(CLASS_DefaultToInstanced));
		EXPECT_EQ(Class->GetMetaData("BlueprintType").View(), "true");
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		// Relies on each class having a header named after it at the root of the include path, so
		// moving a class into a subfolder or into another class's header fails here.
		EXPECT_EQ(Class->GetMetaData("IncludePath").View(), std::string(Case.Name) + ".h");
		// ClassReps begins with the superclass's entries and appends the class's own, so equal
		// counts mean that no replicated property was added. A comparison with zero would fail for
		// the actors, whose base already replicates.
		EXPECT_EQ(Class->ClassReps.Num(), Class->GetSuperClass()->ClassReps.Num()) << "nothing of the viewer replicates";
	}
	// The actors hold instanced references, as every actor does; plain objects only where a field is
	// instanced or a delegate field is.
	for (const char* Name : {"KilnAssetViewer", "KilnAssetViewCamera", "KilnAssetViewSocket", "KilnAssetLightGroup",
			 "KilnAssetViewDataSource", "KilnAssetViewData", "KilnAssetViewController"})
	{
		// The light group earns the flag by its Lights array, and the data source, item and
		// controller by their delegate fields.
		EXPECT_TRUE(ViewerClass(Name)->HasAnyClassFlags(CLASS_HasInstancedReference)) << Name;
	}
	for (const char* Name : {"KilnAssetViewerOperation", "KilnAssetViewerNavigationOperation", "KilnAssetViewInputModeBPLibrary",
			 "KilnAssetViewerAnimationAssetWrapper"})
	{
		// Operations do point to other objects, but by plain references, so the flag must stay
		// clear. Marking one of those fields Instanced would set it.
		EXPECT_FALSE(ViewerClass(Name)->HasAnyClassFlags(CLASS_HasInstancedReference)) << Name;
	}

	// The classes that declare no constructor have the default one, which takes no initializer.
	for (const std::string Name : {"AKilnAssetViewer", "UKilnAssetViewDataSource", "UKilnAssetViewData", "UKilnAssetViewController",
			 "UKilnAssetViewSpringArmComponent", "UKilnAssetViewInputModeBPLibrary", "AKilnAssetEnvironmentSystem",
			 "AKilnAssetLightingSystem", "AKilnAssetLightingRig", "AKilnAssetViewCameraSequenceSystem", "AKilnAssetViewScreenshotSystem",
			 "AKilnAssetViewerAnimationSystem", "UKilnAssetViewCompositeSkeletalMeshComponent", "AKilnAssetViewerOperationSystem",
			 "UKilnAssetViewerOperation", "UKilnAssetViewerFlushEngineSystemsOperation", "UKilnAssetViewerNavigationOperation",
			 "UKilnAssetViewerScreenshotOperation", "UKilnAssetViewerWarmUpClothOperation"})
	{
		// The names carry the C++ prefix because they are matched against exported symbols, giving
		// for example AKilnAssetViewer::AKilnAssetViewer(). Five classes are left out of the list:
		// the camera, socket, light group, watermark component and animation asset wrapper.
		ExpectExports("KilnAssetViewer", {Name + "::" + Name + "()"});
		// The other half of the check: none of these classes may offer the FObjectInitializer
		// form. A declared constructor of that form would change what other modules can link
		// against.
		ExpectNotExported("KilnAssetViewer", {Name + "::" + Name + "(FObjectInitializer const&)"});
	}
}

// Checks both sides of CLASS_Abstract: NewObject must refuse the class itself, while a class
// derived from it is made and starts with empty fields.
TEST_F(KilnAssetViewerTest, AbstractBasesCannotBeMadeButTheirBlueprintSubclassesCan)
{
	for (const char* Name :
		{"KilnAssetViewDataSource", "KilnAssetViewData", "KilnAssetViewController", "KilnAssetLightingRig", "KilnAssetViewerOperation"})
	{
		SCOPED_TRACE(Name);
		UClass* Abstract = ViewerClass(Name);
		EXPECT_EQ(NewObject<UObject>(nullptr, Abstract), nullptr);
		// Stands for a Blueprint subclass, which does not take over the abstract flag; the
		// successful NewObject below depends on that.
		UClass* Content = MakeScriptClass(Abstract);
		// ASSERT rather than EXPECT, because the lines below would otherwise go on to use a null
		// pointer.
		ASSERT_TRUE(Content);
		UObject* Made = NewObject<UObject>(nullptr, Content);
		ASSERT_TRUE(Made);
		// The class passed is the base, so the values examined are the fields that the native
		// class declares, read from an instance of the subclass.
		ExpectEmptyOwnValues(Abstract, Made);
		// Transient has to reach the subclass where the base has it and stay away where it has
		// not: true for the data source, item and controller, false for the lighting rig and the
		// operation.
		EXPECT_EQ(Content->HasAnyClassFlags(CLASS_Transient), Abstract->HasAnyClassFlags(CLASS_Transient)) << "never saved, like its base";
	}
	for (const char* Name : {"KilnAssetViewerFlushEngineSystemsOperation", "KilnAssetViewerNavigationOperation",
			 "KilnAssetViewerScreenshotOperation", "KilnAssetViewerWarmUpClothOperation"})
	{
		// The concrete operations can be made directly; the abstract flag of their base must not
		// reach them.
		EXPECT_TRUE(NewObject<UObject>(nullptr, ViewerClass(Name))) << Name;
	}
}

// Fixes the viewer's own state: three delegates that announce changes, two base classes, the
// socket, the collections of sources and controllers, and the current selection. Starting values
// are read from the class default object, from which new viewers take theirs.
TEST_F(KilnAssetViewerTest, TheViewerHoldsItsSourcesControllersAndSocketAndStartsEmpty)
{
	UClass* Viewer = ViewerClass("KilnAssetViewer");
	const char* Category = "KilnAssetViewer";
	// A row gives name, type, flags and category. The trailing true stands on the private rows and
	// on no public one: Unreal wants AllowPrivateAccess metadata before a private member may be
	// visible to Blueprints. Fields with Transient in their flags are not written on save.
	ExpectOwnProperties(Viewer,
		{
			{"LoadingStateChanged", "FAssetViewerLoadingStateChanged", BlueprintAssignableDeclared | PublicMember, Category},
			{"AssetViewDataSourceSelectionStateChanged", "FAssetViewerViewDataSourceSelectionStateChanged",
				BlueprintAssignableDeclared | PublicMember, Category},
			{"AssetViewControllerSelectionStateChanged", "FAssetViewerViewControllerSelectionStateChanged",
				BlueprintAssignableDeclared | PublicMember, Category},
			{"AssetViewDataSourceBaseClass", "TSubclassOf<UKilnAssetViewDataSource>", EditAnywhereBlueprintReadWrite | PrivateMember,
				Category, true},
			{"AssetViewControllerBaseClass", "TSubclassOf<UKilnAssetViewController>", EditAnywhereBlueprintReadWrite | PrivateMember,
				Category, true},
			{"AssetSocket", "AKilnAssetViewSocket*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category, true},
			{"AssetViewDataSourceOptions", "TArray<FKilnAssetViewOption>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				Category, true},
			{"AssetViewDataSources", "TMap<FString, UKilnAssetViewDataSource*>",
				EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category, true},
			{"AssetViewControllers", "TArray<UKilnAssetViewController*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				Category, true},
			{"bIsLoading", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"SelectedAssetViewDataSource", "UKilnAssetViewDataSource*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"SelectedAssetViewController", "UKilnAssetViewController*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
		});
	ExpectDelegateFields(Viewer,
		{{"LoadingStateChanged", "AssetViewerLoadingStateChanged"},
			{"AssetViewDataSourceSelectionStateChanged", "AssetViewerViewDataSourceSelectionStateChanged"},
			{"AssetViewControllerSelectionStateChanged", "AssetViewerViewControllerSelectionStateChanged"}});
	ExpectEmptyOwnValues(Viewer, Viewer->GetDefaultObject());
	// TSubclassOf is reflected as a class property whose MetaClass limits what may be assigned.
	// With a wider MetaClass the editor would offer classes that are no data sources.
	EXPECT_EQ(FindProperty<FClassProperty>(Viewer, "AssetViewDataSourceBaseClass")->MetaClass, ViewerClass("KilnAssetViewDataSource"));
	// Without the instanced flag the viewer refers to the socket actor where it stands; with it,
	// the socket would be treated as a part to be copied along with the viewer.
	EXPECT_FALSE(FindProperty(Viewer, "AssetSocket")->HasAnyPropertyFlags(CPF_InstancedReference)) << "the socket is placed on its own";
	ExpectDefaultSubobjects(Viewer, {});
}

// Compares how three classes keep their state. The data source's fields are protected, so native
// subclasses can write them, while those of the item and the controller are private to native code
// and open to Blueprints. The delegates are public in all three.
TEST_F(KilnAssetViewerTest, SourcesItemsAndControllersKeepTheirStateForSubclassesToDrive)
{
	UClass* Source = ViewerClass("KilnAssetViewDataSource");
	// These rows have no trailing true although some are not public, because protected members
	// need no AllowPrivateAccess to be visible to Blueprints. The map of items is transient and so
	// not saved, while the list of options is not transient.
	ExpectOwnProperties(Source,
		{
			{"LoadingStateChanged", "FAssetViewDataSourceLoadingStateChanged", BlueprintAssignableDeclared | PublicMember,
				"KilnAssetViewDataSource"},
			{"AssetViewDataSelectionStateChanged", "FAssetViewDataSourceSelectionStateChanged", BlueprintAssignableDeclared | PublicMember,
				"KilnAssetViewDataSource"},
			{"Id", "FString", EditAnywhereBlueprintReadWrite | ProtectedMember, "KilnAssetViewDataSource"},
			{"DisplayName", "FString", EditAnywhereBlueprintReadWrite | ProtectedMember, "KilnAssetViewDataSource"},
			{"AssetViewDataOptions", "TArray<FKilnAssetViewOption>", EditAnywhereBlueprintReadWrite | ProtectedMember,
				"KilnAssetViewDataSource"},
			{"AssetViewDatas", "TMap<FString, UKilnAssetViewData*>", EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember,
				"KilnAssetViewDataSource"},
			{"bIsLoading", "bool", EditAnywhereBlueprintReadWrite | ProtectedMember, "KilnAssetViewDataSource"},
			{"SelectedAssetViewData", "UKilnAssetViewData*", EditAnywhereBlueprintReadWrite | ProtectedMember, "KilnAssetViewDataSource"},
		});
	ExpectDelegateFields(Source,
		{{"LoadingStateChanged", "AssetViewDataSourceLoadingStateChanged"},
			{"AssetViewDataSelectionStateChanged", "AssetViewDataSourceSelectionStateChanged"}});

	// Id, DisplayName and bIsLoading have the same names as in the data source, yet they are
	// private here, hence the trailing true.
	UClass* Data = ViewerClass("KilnAssetViewData");
	ExpectOwnProperties(Data,
		{
			{"LoadingStateChanged", "FAssetViewDataLoadingStateChanged", BlueprintAssignableDeclared | PublicMember, "KilnAssetViewData"},
			{"Id", "FString", EditAnywhereBlueprintReadWrite | PrivateMember, "KilnAssetViewData", true},
			{"DisplayName", "FString", EditAnywhereBlueprintReadWrite | PrivateMember, "KilnAssetViewData", true},
			{"bIsLoading", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, "KilnAssetViewData", true},
		});
	ExpectDelegateFields(Data, {{"LoadingStateChanged", "AssetViewDataLoadingStateChanged"}});

	// The controller declares two fields in all. Other objects can learn of its loading through
	// this delegate, and a later test matches the handlers named
	// OnViewControllerLoadingStateChanged to it.
	UClass* Controller = ViewerClass("KilnAssetViewController");
	ExpectOwnProperties(Controller,
		{
			{"LoadingStateChanged", "FAssetViewControllerLoadingStateChanged", BlueprintAssignableDeclared | PublicMember,
				"KilnAssetViewController"},
			{"bIsLoading", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, "KilnAssetViewController", true},
		});
	ExpectDelegateFields(Controller, {{"LoadingStateChanged", "AssetViewControllerLoadingStateChanged"}});

	UScriptStruct* Option = Types("KilnAssetViewer").Struct("KilnAssetViewOption");
	ExpectBlueprintStruct(Option);
	ExpectOwnProperties(Option,
		{
			{"Id", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "KilnAssetViewOption"},
			{"DisplayName", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "KilnAssetViewOption"},
			{"Thumbnail", "UTexture2D*", EditAnywhereBlueprintReadWrite | PublicMember, "KilnAssetViewOption"},
		});
	// The test has no C++ definition of the structure, so FStructValue builds an instance from the
	// reflected one. Thumbnail is an object pointer and must start as null, as the two strings
	// must start empty.
	FStructValue Blank(Option);
	ExpectEmptyOwnValues(Option, Blank.Get());
}

// Holds both halves of the reference rules: the table proves the declared class and kind of each
// pointer, and the placed objects below show which of them reach a save.
TEST_F(KilnAssetViewerTest, TheViewerAndItsPartsReferToOneAnotherByPlainReferences)
{
	// Who holds whom: the camera, animation system and operations hold the viewer; the viewer
	// and camera hold the socket; the screenshot operation holds the camera and the screenshot system.
	const struct
	{
		const char* Owner;
		const char* Field;
		// The exact class the pointer is declared with; a base class such as Actor would not
		// satisfy the comparison below.
		const char* Held;
	} Cases[] = {
		{"KilnAssetViewer", "AssetSocket", "KilnAssetViewSocket"},
		{"KilnAssetViewCamera", "AssetViewer", "KilnAssetViewer"},
		{"KilnAssetViewCamera", "AssetSocket", "KilnAssetViewSocket"},
		{"KilnAssetViewerAnimationSystem", "AssetViewer", "KilnAssetViewer"},
		{"KilnAssetViewerFlushEngineSystemsOperation", "AssetViewer", "KilnAssetViewer"},
		{"KilnAssetViewerNavigationOperation", "AssetViewer", "KilnAssetViewer"},
		{"KilnAssetViewerWarmUpClothOperation", "AssetViewer", "KilnAssetViewer"},
		{"KilnAssetViewerScreenshotOperation", "CameraSystem", "KilnAssetViewCamera"},
		{"KilnAssetViewerScreenshotOperation", "ScreenshotSystem", "KilnAssetViewScreenshotSystem"},
	};
	for (const auto& Case : Cases)
	{
		// Traces read like KilnAssetViewCamera.AssetSocket. The class alone would be ambiguous, as
		// the camera and the screenshot operation have two rows each.
		SCOPED_TRACE(std::string(Case.Owner) + "." + Case.Field);
		const FObjectProperty* Property = FindProperty<FObjectProperty>(ViewerClass(Case.Owner), Case.Field);
		EXPECT_EQ(Property->PropertyClass, ViewerClass(Case.Held));
		// Neither flag may be set: an instanced reference is copied along with its owner, and an
		// exported one is written out inside it, whereas the objects held here are actors that
		// stand on their own.
		EXPECT_FALSE(Property->HasAnyPropertyFlags(CPF_InstancedReference | CPF_ExportObject));
	}

	// A placed camera points at the placed viewer, and both at the socket; the references survive a save
	// that is the camera's own, while the run-time socket references are never written.
	UObject* Viewer = NewObject<UObject>(nullptr, ViewerClass("KilnAssetViewer"));
	UObject* Socket = NewObject<UObject>(nullptr, ViewerClass("KilnAssetViewSocket"));
	UObject* Camera = NewObject<UObject>(nullptr, ViewerClass("KilnAssetViewCamera"));
	// ValueOf gives a writable reference to the field found by name, so private fields can be set
	// too. The value must differ from the default null, since a save records differences from the
	// defaults and an unset field would be absent for the wrong reason.
	ValueOf<UObject*>(Camera, "AssetViewer") = Viewer;
	ValueOf<UObject*>(Camera, "AssetSocket") = Socket;
	ValueOf<UObject*>(Viewer, "AssetSocket") = Socket;
	// The camera has one persistent and one transient reference and both are set, so the two
	// checks that follow differ by the Transient flag alone.
	const TArray<FString> Saved = SavedPropertyNames(SaveObject(Camera, true));
	EXPECT_TRUE(Saved.Contains(FString("AssetViewer")));
	EXPECT_FALSE(Saved.Contains(FString("AssetSocket")));
	// The viewer's own reference to the socket is transient as well, so after loading something
	// has to set it again.
	EXPECT_FALSE(SavedPropertyNames(SaveObject(Viewer, true)).Contains(FString("AssetSocket")));
}

// Makes three calls to begin play: one through the engine's dispatch, one through the reflected
// function and one on another actor as a control.
TEST_F(KilnAssetViewerTest, TheViewersBeginPlaySkipsTheActorsOwnWhoeverCallsIt)
{
	UClass* Viewer = ViewerClass("KilnAssetViewer");
	// BeginPlay is reflected as a public Blueprint function without parameters, which is what lets
	// the record below call it by name.
	ExpectFunction(Viewer, {"BeginPlay", BlueprintCallable | FUNC_Public, {}});

	// The engine's own call and a Blueprint's call both leave the actor's begin-play undone.
	AActor* Placed = static_cast<AActor*>(NewObject<UObject>(nullptr, Viewer));
	// DispatchBeginPlay is the engine's entry and reaches BeginPlay through a virtual call, so the
	// viewer's override is what runs.
	Placed->DispatchBeginPlay();
	// AActor::BeginPlay is what marks an actor as begun, so the false answer shows that the
	// override returned without reaching it. Code that tests HasActorBegunPlay on the viewer has
	// to expect this.
	EXPECT_FALSE(Placed->HasActorBegunPlay());
	// The second route goes through the reflected function, as a Blueprint node would, and must
	// end in the same state.
	FParameterRecord(FunctionOf(Viewer, "BeginPlay")).Call(Placed);
	EXPECT_FALSE(Placed->HasActorBegunPlay());

	// Any other actor of the module runs it.
	AActor* Lighting = static_cast<AActor*>(NewObject<UObject>(nullptr, ViewerClass("KilnAssetLightingSystem")));
	// The control: the same dispatch on an actor made in the same way leaves it marked as begun.
	// That rules out the test's setup as the cause of the two false answers above.
	Lighting->DispatchBeginPlay();
	EXPECT_TRUE(Lighting->HasActorBegunPlay());
}

// Checks the default subobjects first as the classes list them and then on a placed camera, where
// ownership and attachment can be read.
TEST_F(KilnAssetViewerTest, TheCameraMakesItsArmAndCameraAndTheSocketItsArm)
{
	UClass* Camera = ViewerClass("KilnAssetViewCamera");
	UClass* Socket = ViewerClass("KilnAssetViewSocket");
	// Besides their bases' components, which add none; neither is attached to the other.
	ExpectDefaultSubobjects(Camera,
		{
			{"SpringArm", "SpringArm", "/Script/KilnAssetViewer.KilnAssetViewSpringArmComponent"},
			{"Camera", "Camera", "/Script/Engine.CameraComponent"},
		});
	// The camera and the socket each make a spring arm of the module's own subclass, not of the
	// engine's class.
	ExpectDefaultSubobjects(Socket, {{"SpringArm", "SpringArm", "/Script/KilnAssetViewer.KilnAssetViewSpringArmComponent"}});
	// Backs up the remark about the bases: with nothing from Pawn or TargetPoint, the components
	// listed above come from the viewer's classes alone.
	ExpectDefaultSubobjects(Types("Engine").Class("Pawn"), {});
	ExpectDefaultSubobjects(Types("Engine").Class("TargetPoint"), {});

	UObject* Placed = NewObject<UObject>(nullptr, Camera);
	UObject* Arm = ValueOf<UObject*>(Placed, "SpringArm");
	UObject* Lens = ValueOf<UObject*>(Placed, "Camera");
	// Stops here if either component is missing, since the checks below read through both
	// pointers.
	ASSERT_TRUE(Arm && Lens);
	// The other arm belongs to the class default object. If a placed camera pointed to that one,
	// changing its settings would change the defaults for other cameras.
	EXPECT_NE(Arm, ValueOf<UObject*>(Camera->GetDefaultObject(), "SpringArm")) << "each camera owns its arm";
	EXPECT_EQ(Arm->GetOuter(), Placed);
	// ValueText prints a null reference as the word null. The two components are made but not
	// attached to each other, and the actor's RootComponent is unset, so adding an attachment in
	// the constructor means changing these three expectations.
	EXPECT_EQ(ValueText(Lens, "AttachParent"), "null");
	EXPECT_EQ(ValueText(Arm, "AttachParent"), "null");
	EXPECT_EQ(ValueText(Placed, "RootComponent"), "null");
	for (const char* Field : {"SpringArm", "Camera"})
	{
		// The CPF flags spelled out here are not written in the declaration; the property system
		// works them out from the type, a raw pointer being plain data that needs no destructor
		// and can be hashed. The comparison is exact, so they have to be listed.
		EXPECT_EQ(FlagNames(PropertyOf(Camera, Field)),
			UE::PropertyFlagNames(EditAnywhereBlueprintReadWrite | Instanced | PublicMember | CPF_ZeroConstructor | CPF_IsPlainOldData |
				CPF_NoDestructor | CPF_HasGetValueTypeHash))
			<< Field;
		// Unreal's header tool adds EditInline to instanced references, which makes the
		// component's own settings appear within those of the camera.
		EXPECT_EQ(PropertyOf(Camera, Field)->GetMetaData("EditInline").View(), "true") << Field;
	}

	// The spring arm keeps every setting of the engine's.
	UObject* EngineArm = Types("Engine").Class("SpringArmComponent")->GetDefaultObject();
	// The iterator walks inherited fields too, so the settings of the scene and actor component
	// bases are compared along with the arm's own.
	for (TFieldIterator<FProperty> It(Types("Engine").Class("SpringArmComponent")); It; ++It)
	{
		EXPECT_EQ(ValueText(Arm, *It->GetName()), ValueText(EngineArm, *It->GetName())) << *It->GetName();
	}
	// Closes the gap left by the loop, which visits the engine class's fields: the subclass
	// declares no property of its own that could differ.
	EXPECT_EQ(ViewerClass("KilnAssetViewSpringArmComponent")->ChildProperties, nullptr);
}

// The camera's field list is put together from three parts, and then its defaults are checked on
// the class default object. Of the values checked, two switches start true and the rest start at
// zero, false, null or an empty name or tag.
TEST_F(KilnAssetViewerTest, TheCameraStartsAtZeroWithAutoFocusAndTurningTheSubjectOn)
{
	UClass* Camera = ViewerClass("KilnAssetViewCamera");
	const char* Category = "KilnAssetViewCamera";
	std::vector<FExpectedProperty> Expected = {
		{"SpringArm", "UKilnAssetViewSpringArmComponent*", EditAnywhereBlueprintReadWrite | PublicMember, Category},
		{"Camera", "UCameraComponent*", EditAnywhereBlueprintReadWrite | PublicMember, Category},
		{"AssetViewer", "AKilnAssetViewer*", EditAnywhereBlueprintReadWrite | PublicMember, Category},
		{"PanFactorXY", "FVector", EditAnywhereBlueprintReadWrite | PublicMember, Category},
		{"RotationFactorXY", "FVector", EditAnywhereBlueprintReadWrite | PublicMember, Category},
		{"ZoomFactor", "float", EditAnywhereBlueprintReadWrite | PublicMember, Category},
	};
	for (const char* Name : {"PanSpeed", "RotationSensitivity", "MinVerticalRotation", "MaxVerticalRotation", "ZoomSpeed",
			 "DefaultZoomDistance", "MinZoomDistance", "MaxZoomDistance", "MinFocalDistance", "MaxFocalDistance", "AspectRatio",
			 "ExposureBias", "FieldOfView", "RollAngle"})
	{
		// These fourteen floats differ in name alone, so one row shape serves them. The same names
		// are listed again below for their defaults, and the two lists have to be kept in step.
		Expected.push_back({Name, "float", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true});
	}
	const std::vector<FExpectedProperty> Rest = {
		{"bUseDepthOfField", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
		{"BlurAmount", "float", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
		{"bUseAutoFocus", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
		{"AutoFocusOffsetXY", "FVector", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
		{"bShowAutoFocusTarget", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
		{"SocketName", "FName", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
		{"SocketMeshInfo", "FGameplayTag", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
		{"bRotationAffectsSubject", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
		{"AssetSocket", "AKilnAssetViewSocket*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category, true},
	};
	// Keeps the parts in sequence: 6 public fields, 14 private floats and 9 further private
	// fields, 29 in all.
	Expected.insert(Expected.end(), Rest.begin(), Rest.end());
	ExpectOwnProperties(Camera, Expected);

	// A raw string literal keeps the quotes of the JSON-like value text unescaped. The text has to
	// match to the character, including 0.0 rather than 0 for floating-point members.
	const char* Zero = R"({"X":0.0,"Y":0.0,"Z":0.0})";
	UObject* Defaults = Camera->GetDefaultObject();
	// SocketName's expected text has quotes inside the literal because a name prints as a quoted
	// string, whereas null, true and numbers print bare.
	ExpectValues(Defaults,
		{{"bUseAutoFocus", "true"}, {"bRotationAffectsSubject", "true"}, {"AssetViewer", "null"}, {"PanFactorXY", Zero},
			{"RotationFactorXY", Zero}, {"AutoFocusOffsetXY", Zero}, {"ZoomFactor", "0.0"}, {"BlurAmount", "0.0"},
			{"bUseDepthOfField", "false"}, {"bShowAutoFocusTarget", "false"}, {"SocketName", R"("None")"}, {"AssetSocket", "null"}});
	for (const char* Name : {"PanSpeed", "RotationSensitivity", "MinVerticalRotation", "MaxVerticalRotation", "ZoomSpeed",
			 "DefaultZoomDistance", "MinZoomDistance", "MaxZoomDistance", "MinFocalDistance", "MaxFocalDistance", "AspectRatio",
			 "ExposureBias", "FieldOfView", "RollAngle"})
	{
		// Zero holds for FieldOfView, AspectRatio and the upper limits as well, so usable view
		// settings have to be given to the camera after it is constructed.
		EXPECT_EQ(ValueText(Defaults, Name), "0.0") << Name;
		// Without ClampMin the editor sets no lower bound through metadata, so a range has to be
		// kept by whoever sets the value.
		EXPECT_FALSE(PropertyOf(Camera, Name)->HasMetaData("ClampMin")) << Name;
	}
	EXPECT_EQ(ValueText(Defaults, "SocketMeshInfo"), R"({"TagName":"None"})") << "the empty tag";
}

// Pins the socket's fields, the one signature its delegates share, its defaults and the rotation
// enumeration. The direction starts as Clockwise, yet the switch starts false and the speed 0.0,
// so a new socket is set to stand still.
TEST_F(KilnAssetViewerTest, TheSocketTurnsClockwiseWhenSwitchedOnAndAnnouncesEachChange)
{
	UClass* Socket = ViewerClass("KilnAssetViewSocket");
	const char* Category = "KilnAssetViewSocket";
	ExpectOwnProperties(Socket,
		{
			{"AssetTransformChanged", "FPropertyChanged", BlueprintAssignableDeclared | PublicMember, Category},
			{"AutoRotateEnabledChanged", "FPropertyChanged", BlueprintAssignableDeclared | PublicMember, Category},
			{"AutoRotateDirectionChanged", "FPropertyChanged", BlueprintAssignableDeclared | PublicMember, Category},
			{"AutoRotateSpeedChanged", "FPropertyChanged", BlueprintAssignableDeclared | PublicMember, Category},
			{"SpringArm", "UKilnAssetViewSpringArmComponent*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"bAutoRotateEnabled", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"AutoRotateDirection", "EKilnAssetViewRotation", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"AutoRotateSpeed", "float", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
		});
	// The signature is nested in the socket class, hence the Owner.Name form. Its parameter list
	// is empty, so a listener learns that something changed and has to ask the socket for the new
	// value.
	ExpectDelegateFields(Socket,
		{{"AssetTransformChanged", "KilnAssetViewSocket.PropertyChanged"},
			{"AutoRotateEnabledChanged", "KilnAssetViewSocket.PropertyChanged"},
			{"AutoRotateDirectionChanged", "KilnAssetViewSocket.PropertyChanged"},
			{"AutoRotateSpeedChanged", "KilnAssetViewSocket.PropertyChanged"}});
	EXPECT_TRUE(FindProperty(Socket, "SpringArm")->HasAllPropertyFlags(Instanced));
	// An enumeration value prints as its quoted short name, without the name of the enumeration.
	ExpectDefaults(Socket, {{"bAutoRotateEnabled", "false"}, {"AutoRotateDirection", R"("Clockwise")"}, {"AutoRotateSpeed", "0.0"}});

	UEnum* Rotation = Types("KilnAssetViewer").Enum("EKilnAssetViewRotation");
	ExpectEnumerators(Rotation, {{"Clockwise", 0}, {"CounterClockwise", 1}});
	EXPECT_EQ(FindProperty<FEnumProperty>(Socket, "AutoRotateDirection")->GetEnum(), Rotation);
	// One byte, because the underlying type is uint8, which Unreal requires of an enumeration that
	// Blueprints use.
	EXPECT_EQ(FindProperty<FEnumProperty>(Socket, "AutoRotateDirection")->ElementSize, 1);
	EXPECT_EQ(Rotation->GetMetaData("BlueprintType").View(), "true");
	EXPECT_TRUE(Rotation->IsValidEnumValue(1));
	// Three rather than two, because Unreal appends a hidden _MAX entry one past the highest
	// value; with 0 and 1 in use, that entry takes 2 and counts as valid.
	EXPECT_FALSE(Rotation->IsValidEnumValue(3));
}

// Nine of the signatures belong to the package and four to a class. The owner decides three things
// checked here: the name used for the lookup, the outer object and the header.
TEST_F(KilnAssetViewerTest, ThirteenDelegatesOfThePackageAndTheirOwners)
{
	// Shared by the four loading delegates: a single bool passed by value. The name bNewValue
	// belongs to the signature; a handler may call its own parameter something else, as the
	// animation system does with bIsLoading.
	const std::vector<FExpectedParam> Loading = {{"bNewValue", "bool", InParam}};
	const struct
	{
		// The lookup name, with the owning class before a dot where there is one. The reflected
		// object's own name omits that part.
		const char* Name;
		const char* Owner; // a class, or "" for the package
		std::vector<FExpectedParam> Params;
	} Cases[] = {
		{"AssetViewerLoadingStateChanged", "", Loading},
		{"AssetViewerViewDataSourceSelectionStateChanged", "",
			{{"OldAssetViewDataSource", "UKilnAssetViewDataSource*", InParam},
				{"NewAssetViewDataSource", "UKilnAssetViewDataSource*", InParam}}},
		{"AssetViewerViewControllerSelectionStateChanged", "",
			{{"OldAssetViewController", "UKilnAssetViewController*", InParam},
				{"NewAssetViewController", "UKilnAssetViewController*", InParam}}},
		{"AssetViewDataSourceLoadingStateChanged", "", Loading},
		{"AssetViewDataSourceSelectionStateChanged", "",
			{{"OldAssetViewData", "UKilnAssetViewData*", InParam}, {"NewAssetViewData", "UKilnAssetViewData*", InParam}}},
		{"AssetViewDataLoadingStateChanged", "", Loading},
		{"AssetViewControllerLoadingStateChanged", "", Loading},
		{"KilnAssetViewSocket.PropertyChanged", "KilnAssetViewSocket", {}},
		{"KilnAssetEnvironmentSystem.SelectedEnvironmentChanged", "KilnAssetEnvironmentSystem", {}},
		{"KilnAssetLightingSystem.SelectedLightingRigChanged", "KilnAssetLightingSystem", {}},
		{"CameraSequenceSystemPropertyChanged", "", {}},
		{"KilnAssetViewScreenshotSystem.Event", "KilnAssetViewScreenshotSystem", {}},
		{"KilnAssetViewerAnimationSystemStateChanged", "", {}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UDelegateFunction* Signature = Types().Delegate(Case.Name);
		const std::string_view Name = Case.Name;
		// Takes what follows the dot, or the whole name if there is none. For
		// KilnAssetViewSocket.PropertyChanged the dot is at index 19, so the copy starts at 20 and
		// gives PropertyChanged; for AssetViewerLoadingStateChanged, find returns npos and the
		// copy starts at 0.
		const std::string Short(Name.substr(Name.find('.') == std::string_view::npos ? 0 : Name.find('.') + 1));
		// Unreal appends __DelegateSignature to the declared name when it registers the signature
		// function, so PropertyChanged becomes PropertyChanged__DelegateSignature.
		EXPECT_EQ(Signature->GetName(), FString((Short + "__DelegateSignature").c_str()));
		EXPECT_EQ(Signature->FunctionFlags, DynamicMulticastDelegateSignature);
		// Dereferencing Owner reads its first character, so an empty string selects the package.
		// The cast lets both branches of the conditional meet in a UObject pointer.
		EXPECT_EQ(
			Signature->GetOuter(), *Case.Owner ? static_cast<UObject*>(ViewerClass(Case.Owner)) : FindPackage("/Script/KilnAssetViewer"));
		// A nested delegate gives its class's header, such as Public/KilnAssetViewSocket.h, and a
		// package one gives a header of its own, such as Public/AssetViewerLoadingStateChanged.h.
		EXPECT_EQ(
			Signature->GetMetaData("ModuleRelativePath").View(), std::string("Public/") + (*Case.Owner ? Case.Owner : Short.c_str()) + ".h")
			<< "declared in its own header or its owner's";
		ExpectParams(Signature, Case.Params);
	}
}

// Calls the module's exported broadcast functions through their symbols and listens with a class
// made for the test. Each wrapper is given a bound and an empty delegate, so that a broadcast that
// is dropped, repeated or sent without a binding is noticed.
TEST_F(KilnAssetViewerTest, EachWrapperBroadcastsToEveryBindingOfItsDelegate)
{
	// A Blueprint of the module's own with one event per parameter list, each keeping what it hears.
	UClass* ListenerClass = MakeScriptClass(ViewerClass("KilnAssetViewerAnimationSystem"));
	// Heard, HeardFlags and HeardPairs are captured by reference in the event bodies, so they must
	// outlive the last broadcast below.
	int32 Heard = 0;
	std::vector<bool> HeardFlags;
	std::vector<std::pair<UObject*, UObject*>> HeardPairs;
	// The signature passed here stands for a parameter list. OnHeard borrows that of the camera
	// sequence delegate, which is empty, and can therefore be bound to the six parameterless
	// delegates tested below.
	ASSERT_TRUE(AddScriptEvent(
		ListenerClass, "OnHeard", Types().Delegate("CameraSequenceSystemPropertyChanged"), [&Heard](UObject*, void*) { ++Heard; }));
	// Parms points at the packed parameters. With a single bool in the list, the value lies at the
	// start of the block, so the pointer can be cast directly.
	ASSERT_TRUE(AddScriptEvent(ListenerClass, "OnHeardFlag", Types().Delegate("AssetViewerLoadingStateChanged"),
		[&HeardFlags](UObject*, void* Parms) { HeardFlags.push_back(*static_cast<bool*>(Parms)); }));
	// The order is shared with PairWrappers further down: the same index must mean the same
	// delegate in both, because the loop there builds the event name from this list.
	const char* PairSignatures[] = {"AssetViewerViewDataSourceSelectionStateChanged", "AssetViewerViewControllerSelectionStateChanged",
		"AssetViewDataSourceSelectionStateChanged"};
	for (const char* Signature : PairSignatures)
	{
		// Parameters are the signature's child properties in declaration order, so the first is
		// the old object and the second the new one. The properties supply the offsets into the
		// packed block.
		const FProperty* First = Types().Delegate(Signature)->ChildProperties;
		const FProperty* Second = static_cast<const FProperty*>(First->Next);
		// Each pair signature gets an event of its own, for example
		// OnHeardAssetViewDataSourceSelectionStateChanged, since the classes in their parameter
		// lists differ.
		ASSERT_TRUE(AddScriptEvent(ListenerClass, FName(std::string("OnHeard") + Signature), Types().Delegate(Signature),
			[&HeardPairs, First, Second](UObject*, void* Parms) {
				// First and Second are captured by value: the pointers are locals of the loop
				// body, while the properties they point to belong to the signature and outlast it.
				HeardPairs.push_back({*First->ContainerPtrToValuePtr<UObject*>(Parms), *Second->ContainerPtrToValuePtr<UObject*>(Parms)});
			}));
	}
	// Made once its class has all five events, the two above and one for each pair signature.
	UObject* Listener = NewObject<UObject>(nullptr, ListenerClass);
	// Builds a multicast delegate with a single binding to the listener's event of that name.
	// Binding by name is how dynamic delegates find their target function.
	const auto BoundTo = [Listener](FName Event) {
		FScriptDelegate Binding;
		Binding.BindUFunction(Listener, Event);
		FMulticastScriptDelegate Bound;
		Bound.Add(Binding);
		return Bound;
	};
	// Finds a function by its full C++ declaration, because the tests do not include its header. A
	// missing export is reported with the declaration text, which says more than a null pointer
	// would.
	const auto WrapperOf = [](const char* Declaration) {
		void* Wrapper = ExportedSymbol("KilnAssetViewer", Declaration);
		if (!Wrapper) LookupFailed(std::string("KilnAssetViewer exports no ") + Declaration);
		return Wrapper;
	};

	// Parameterless ones: each broadcast is heard once, and nothing without a binding.
	using FWrapper = void(const FMulticastScriptDelegate&);
	// One delegate serves all six wrappers: with no parameters to pack, the listener's event fits
	// each of them.
	const FMulticastScriptDelegate Bound = BoundTo("OnHeard");
	for (const char* Wrapper : {
			 "FKilnAssetViewerAnimationSystemStateChanged_DelegateWrapper(FMulticastScriptDelegate const&)",
			 "FCameraSequenceSystemPropertyChanged_DelegateWrapper(FMulticastScriptDelegate const&)",
			 "AKilnAssetViewSocket::FPropertyChanged_DelegateWrapper(FMulticastScriptDelegate const&)",
			 "AKilnAssetEnvironmentSystem::FSelectedEnvironmentChanged_DelegateWrapper(FMulticastScriptDelegate const&)",
			 "AKilnAssetLightingSystem::FSelectedLightingRigChanged_DelegateWrapper(FMulticastScriptDelegate const&)",
			 "AKilnAssetViewScreenshotSystem::FEvent_DelegateWrapper(FMulticastScriptDelegate const&)",
		 })
	{
		SCOPED_TRACE(Wrapper);
		auto* Broadcast = reinterpret_cast<FWrapper*>(WrapperOf(Wrapper));
		// Heard is not reset between wrappers, so each iteration compares with the count at its
		// own start: from 2, for example, the bound broadcast makes 3 and the empty one leaves it
		// there.
		const int32 Before = Heard;
		Broadcast(Bound);
		Broadcast(FMulticastScriptDelegate());
		EXPECT_EQ(Heard, Before + 1);
	}

	// With parameters: the binding hears the values broadcast, once.
	using FBoolWrapper = void(const FMulticastScriptDelegate&, bool);
	const FMulticastScriptDelegate BoundFlag = BoundTo("OnHeardFlag");
	for (const char* Wrapper : {"FAssetViewerLoadingStateChanged_DelegateWrapper(FMulticastScriptDelegate const&, bool)",
			 "FAssetViewDataSourceLoadingStateChanged_DelegateWrapper(FMulticastScriptDelegate const&, bool)",
			 "FAssetViewDataLoadingStateChanged_DelegateWrapper(FMulticastScriptDelegate const&, bool)",
			 "FAssetViewControllerLoadingStateChanged_DelegateWrapper(FMulticastScriptDelegate const&, bool)"})
	{
		SCOPED_TRACE(Wrapper);
		// Emptied for each wrapper, so that the expected list below is the same for all four.
		HeardFlags.clear();
		auto* Broadcast = reinterpret_cast<FBoolWrapper*>(WrapperOf(Wrapper));
		Broadcast(BoundFlag, true);
		Broadcast(BoundFlag, false);
		Broadcast(FMulticastScriptDelegate(), true);
		// The third broadcast went to an empty delegate and adds nothing; had it been heard, the
		// list would read true, false, true. The extra parentheses keep the macro from splitting
		// the braced list at its comma.
		EXPECT_EQ(HeardFlags, (std::vector<bool>{true, false}));
	}
	using FPairWrapper = void(const FMulticastScriptDelegate&, UObject*, UObject*);
	// Full declarations of the three wrappers with object parameters, in the order of
	// PairSignatures. They are used as lookup text, so the class of each pointer has to be spelled
	// as it is exported.
	const char* PairWrappers[] = {"FAssetViewerViewDataSourceSelectionStateChanged_DelegateWrapper(FMulticastScriptDelegate const&, "
								  "UKilnAssetViewDataSource*, UKilnAssetViewDataSource*)",
		"FAssetViewerViewControllerSelectionStateChanged_DelegateWrapper(FMulticastScriptDelegate const&, UKilnAssetViewController*, "
		"UKilnAssetViewController*)",
		"FAssetViewDataSourceSelectionStateChanged_DelegateWrapper(FMulticastScriptDelegate const&, UKilnAssetViewData*, "
		"UKilnAssetViewData*)"};
	// A second object, distinct from Listener, so that old and new arriving in the wrong order
	// would give a different pair. Both are animation-system objects rather than sources or
	// controllers; the check looks at their addresses.
	UObject* Old = NewObject<UObject>(nullptr, ListenerClass);
	for (int32 Index = 0; Index < 3; ++Index)
	{
		SCOPED_TRACE(PairWrappers[Index]);
		HeardPairs.clear();
		// Calls through a type with plain UObject pointers in place of the declared classes, for
		// which the test has no C++ types.
		auto* Broadcast = reinterpret_cast<FPairWrapper*>(WrapperOf(PairWrappers[Index]));
		// Rebuilds from the shared index the event name that was registered above.
		Broadcast(BoundTo(FName(std::string("OnHeard") + PairSignatures[Index])), Old, Listener);
		Broadcast(FMulticastScriptDelegate(), Old, Listener);
		EXPECT_EQ(HeardPairs, (std::vector<std::pair<UObject*, UObject*>>{{Old, Listener}}));
	}

	// The module's own handlers take the records their delegates pack, and keep nothing of them.
	UObject* Animation = NewObject<UObject>(nullptr, ViewerClass("KilnAssetViewerAnimationSystem"));
	FScriptDelegate ToAnimation;
	// Binding goes by reflected name, so it does not matter that the handler is private in C++.
	ToAnimation.BindUFunction(Animation, "OnViewControllerLoadingStateChanged");
	FMulticastScriptDelegate Loading;
	Loading.Add(ToAnimation);
	reinterpret_cast<FBoolWrapper*>(ExportedSymbol("KilnAssetViewer",
		"FAssetViewControllerLoadingStateChanged_DelegateWrapper(FMulticastScriptDelegate const&, bool)"))(Loading, true);
	FScriptDelegate ToViewer;
	ToViewer.BindUFunction(NewObject<UObject>(nullptr, ViewerClass("KilnAssetViewer")), "OnSelectedAssetViewDataChanged");
	FMulticastScriptDelegate Selection;
	Selection.Add(ToViewer);
	// Sends null as the old item, which is what a selection without a predecessor looks like, and
	// an object as the new one.
	reinterpret_cast<FPairWrapper*>(ExportedSymbol("KilnAssetViewer",
		"FAssetViewDataSourceSelectionStateChanged_DelegateWrapper(FMulticastScriptDelegate const&, UKilnAssetViewData*, "
		"UKilnAssetViewData*)"))(Selection, nullptr, Animation);
	// The animation system took part in both calls, as the first handler's owner and as the new
	// item passed to the viewer, and its fields must still hold their empty values.
	ExpectEmptyOwnValues(ViewerClass("KilnAssetViewerAnimationSystem"), Animation);
}

// Binds each handler by name to a record laid out for its delegate and calls it. A change to the
// parameters of a handler or a delegate has to keep this passing, because a binding by name is not
// checked by the compiler.
TEST_F(KilnAssetViewerTest, HandlersTakeTheParameterListsOfTheDelegatesTheyServe)
{
	const struct
	{
		// One delegate can serve several owners: the controller's loading delegate has four rows.
		const char* Delegate;
		const char* Owner;
		const char* Handler;
	} Cases[] = {
		{"AssetViewDataSourceSelectionStateChanged", "KilnAssetViewer", "OnSelectedAssetViewDataChanged"},
		{"AssetViewerViewControllerSelectionStateChanged", "KilnAssetViewerAnimationSystem", "OnViewControllerChanged"},
		{"AssetViewControllerLoadingStateChanged", "KilnAssetViewerAnimationSystem", "OnViewControllerLoadingStateChanged"},
		{"AssetViewControllerLoadingStateChanged", "KilnAssetViewerFlushEngineSystemsOperation", "OnViewControllerLoadingStateChanged"},
		{"AssetViewControllerLoadingStateChanged", "KilnAssetViewerNavigationOperation", "OnViewControllerLoadingStateChanged"},
		{"AssetViewControllerLoadingStateChanged", "KilnAssetViewerWarmUpClothOperation", "OnViewControllerLoadingStateChanged"},
		{"AssetViewDataSourceSelectionStateChanged", "KilnAssetViewerNavigationOperation", "OnViewDataChanged"},
		{"AssetViewerViewDataSourceSelectionStateChanged", "KilnAssetViewerNavigationOperation", "OnViewDataSourceChanged"},
		{"KilnAssetViewScreenshotSystem.Event", "KilnAssetViewerScreenshotOperation", "OnCapturedScreenshot"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(std::string(Case.Owner) + "." + Case.Handler);
		UDelegateFunction* Signature = Types().Delegate(Case.Delegate);
		UObject* Target = NewObject<UObject>(nullptr, ViewerClass(Case.Owner));
		// The record is built from the delegate's signature rather than from the handler, since
		// that is the layout a broadcast would pack. Its values stay at their defaults.
		FParameterRecord Record(Signature);
		FScriptDelegate Binding;
		Binding.BindUFunction(Target, Case.Handler);
		// Passing the signature lets the call compare parameter lists; true means that the
		// function was found and run.
		EXPECT_TRUE(Binding.ProcessDelegate(Record.Get(), Signature)) << "bound by name and called";
		ExpectEmptyOwnValues(ViewerClass(Case.Owner), Target);
		// The flags to keep when adding a handler: it is reflected, which a dynamic binding needs,
		// and private to other native code.
		ExpectFunctionFlags(ViewerClass(Case.Owner), {{Case.Handler, BlueprintCallable | FUNC_Private}});
	}
	// A handler of another list is refused.
	FScriptDelegate Wrong;
	// OnSelectedAssetViewDataChanged expects two object pointers, while the loading signature
	// packs one bool. A call that went through would read pointers from memory that does not hold
	// them, so the refusal has to come before the call.
	Wrong.BindUFunction(NewObject<UObject>(nullptr, ViewerClass("KilnAssetViewer")), "OnSelectedAssetViewDataChanged");
	UDelegateFunction* Loading = Types().Delegate("AssetViewControllerLoadingStateChanged");
	FParameterRecord Record(Loading);
	EXPECT_FALSE(Wrong.ProcessDelegate(Record.Get(), Loading));
}

// Separates what is set in the editor from what the systems find at run time: the directories and
// the backdrop class can be saved, while found assets, rigs and selections are transient.
TEST_F(KilnAssetViewerTest, LightingAndEnvironmentKeepOnlyTheirDirectoriesAndBackdropClass)
{
	UClass* Environment = ViewerClass("KilnAssetEnvironmentSystem");
	// SelectedEnvironmentName and bShowHDRIBackdrop are transient, so a placed system remembers
	// neither after loading. LoadedEnvironment is the one private field and so the one row with
	// the trailing true.
	ExpectOwnProperties(Environment,
		{
			{"EnvironmentsPath", "FDirectoryPath", EditAnywhereBlueprintReadWrite | PublicMember, "KilnAssetEnvironmentSystem"},
			{"SelectedEnvironmentChanged", "FSelectedEnvironmentChanged", BlueprintAssignableDeclared | PublicMember,
				"KilnAssetEnvironmentSystem"},
			{"EnvironmentAssetDatas", "TArray<FAssetData>", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember,
				"KilnAssetEnvironmentSystem"},
			{"SelectedEnvironmentName", "FName", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "KilnAssetEnvironmentSystem"},
			{"bShowHDRIBackdrop", "bool", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "KilnAssetEnvironmentSystem"},
			{"HDRIBackdropClass", "TSubclassOf<AActor>", EditAnywhereBlueprintReadWrite | PublicMember, "KilnAssetEnvironmentSystem"},
			{"LoadedEnvironment", "ULevelStreamingDynamic*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"KilnAssetEnvironmentSystem", true},
		});
	// CPF_UObjectWrapper tells TSubclassOf apart from a bare class pointer, which is reflected as
	// the same kind of property.
	EXPECT_TRUE(FindProperty(Environment, "HDRIBackdropClass")->HasAllPropertyFlags(CPF_UObjectWrapper));
	ExpectDelegateFields(Environment, {{"SelectedEnvironmentChanged", "KilnAssetEnvironmentSystem.SelectedEnvironmentChanged"}});

	UClass* Lighting = ViewerClass("KilnAssetLightingSystem");
	ExpectOwnProperties(Lighting,
		{
			{"SelectedLightingRigChanged", "FSelectedLightingRigChanged", BlueprintAssignableDeclared | PublicMember,
				"KilnAssetLightingSystem"},
			{"LightingRigsPath", "FDirectoryPath", EditAnywhereBlueprintReadWrite | PublicMember, "KilnAssetLightingSystem"},
			{"LightingRigs", "TArray<AKilnAssetLightingRig*>", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember,
				"KilnAssetLightingSystem"},
			{"SelectedLightingRig", "AKilnAssetLightingRig*", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember,
				"KilnAssetLightingSystem"},
		});
	std::vector<FExpectedProperty> Groups;
	for (const char* Name : {"KeyLightGroup", "FillLightGroup", "RimLightGroup", "KickLightGroup", "FogLightGroup"})
	{
		// The five group fields differ in name alone. They are transient, so a rig has to be given
		// its groups again after it is loaded.
		Groups.push_back(
			{Name, "UKilnAssetLightGroup*", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "KilnAssetLightingRig"});
	}
	ExpectOwnProperties(ViewerClass("KilnAssetLightingRig"), Groups);

	// A placed system saves its directories and backdrop class, never what it found or selected.
	UObject* Placed = NewObject<UObject>(nullptr, Environment);
	ExpectEmptyOwnValues(Environment, Placed);
	// One saved field and two transient ones are set, all to values other than their defaults. The
	// transient pair must be missing from the result; the unset backdrop class is missing too,
	// because a save skips values equal to the default.
	ValueOf<FString>(Placed, "EnvironmentsPath") = FString("/Game/Environments");
	ValueOf<FName>(Placed, "SelectedEnvironmentName") = FName("Forest");
	ValueOf<bool>(Placed, "bShowHDRIBackdrop") = true;
	EXPECT_EQ(JoinedNames(SavedPropertyNames(SaveObject(Placed, true))), "EnvironmentsPath");
	UObject* Rigs = NewObject<UObject>(nullptr, Lighting);
	// The system itself serves as the entry, since the array just has to be non-empty to differ
	// from its default. The class of the element plays no part in the check.
	ValueOf<TArray<UObject*>>(Rigs, "LightingRigs").Add(Rigs);
	EXPECT_EQ(JoinedNames(SavedPropertyNames(SaveObject(Rigs, true))), "none");
}

TEST_F(KilnAssetViewerTest, ALightGroupStartsEnabledAtFullIntensityWhileItsGettersAnswerZero)
{
	UClass* Group = ViewerClass("KilnAssetLightGroup");
	ExpectOwnProperties(Group,
		{
			{"bIsEnabled", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, "KilnAssetLightGroup", true},
			{"IntensityMultiplier", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "KilnAssetLightGroup", true},
			{"Lights", "TArray<ULightComponent*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "KilnAssetLightGroup",
				true},
		});
	// Two of the three defaults are not zero, so they depend on the class's own initialisation;
	// zeroed memory would give a disabled group with a multiplier of 0.0.
	ExpectDefaults(Group, {{"bIsEnabled", "true"}, {"IntensityMultiplier", "1.0"}, {"Lights", "[]"}});
	// An array of instanced objects is flagged at two levels: the array as a container of
	// instanced references, and its element property as instanced itself. Lights.element names the
	// latter.
	ExpectPropertyFlags(Group,
		{{"Lights", EditInstanceOnlyBlueprintReadWriteTransient | InstancedContainer | PrivateMember}, {"Lights.element", Instanced}});
	EXPECT_EQ(FindProperty(Group, "Lights")->GetMetaData("EditInline").View(), "true");
	// Having instanced contents does not make the group itself creatable inline; that takes
	// EditInlineNew on the class.
	EXPECT_FALSE(Group->HasAnyClassFlags(CLASS_EditInlineNew));

	// The setters change nothing and the getters answer their type's default.
	UObject* Made = NewObject<UObject>(nullptr, Group);
	FParameterRecord Disable(FunctionOf(Group, "SetIsEnabled"));
	// False here and 0.25 below differ from the defaults true and 1.0, so a stored value would
	// show in the check that follows.
	Disable.Param<bool>("bNewValue") = false;
	Disable.Call(Made);
	FParameterRecord Dim(FunctionOf(Group, "SetIntensityMultiplier"));
	Dim.Param<float>("NewIntensityMultiplier") = 0.25f;
	Dim.Call(Made);
	ExpectValues(Made, {{"bIsEnabled", "true"}, {"IntensityMultiplier", "1.0"}});
	for (const char* Getter : {"GetIsEnabled", "GetIntensityMultiplier", "HasLights"}) ExpectPlaceholderResult(Made, Getter);
}

// Covers a Blueprint native event by both of its entrances, the reflected function and the
// exported C++ function, with one class that overrides it and one that does not.
TEST_F(KilnAssetViewerTest, ARigsDisplayNameComesFromItsBlueprintOrIsEmpty)
{
	UClass* Rig = ViewerClass("KilnAssetLightingRig");
	ExpectFunction(Rig, {"GetDisplayName", BlueprintCallableNativeEvent | FUNC_BlueprintPure | FUNC_Const | FUNC_Public, {ReturnsString}});
	UClass* Plain = MakeScriptClass(Rig);
	UClass* Named = MakeScriptClass(Rig);
	ASSERT_TRUE(
		AddScriptFunction(Named, "GetDisplayName", [](UObject*, void* Parms) { *static_cast<FString*>(Parms) = FString("Studio Key"); }));
	// Both objects are of classes derived from the rig, as the rig itself is abstract and could
	// not be instantiated for this.
	UObject* PlainRig = NewObject<UObject>(nullptr, Plain);
	UObject* NamedRig = NewObject<UObject>(nullptr, Named);

	// What Blueprints call.
	FParameterRecord FromPlain(FunctionOf(Rig, "GetDisplayName"));
	// Seeds the result so that an empty string afterwards proves that the call wrote it. With an
	// empty start, a call that did nothing would pass too.
	FromPlain.Param<FString>("ReturnValue") = FString("stale");
	FromPlain.Call(PlainRig);
	EXPECT_EQ(FromPlain.Param<FString>("ReturnValue"), FString());
	FParameterRecord FromNamed(FunctionOf(Rig, "GetDisplayName"));
	// The record names the rig class's own function for both objects, so the override has to be
	// found from the object on which the call is made.
	FromNamed.Call(NamedRig);
	EXPECT_EQ(FromNamed.Param<FString>("ReturnValue"), FString("Studio Key"));

	// What native code calls: the wrapper picks the Blueprint's body when there is one.
	using FGetDisplayName = FString(const UObject*);
	// A member function takes its object as a hidden first argument, so it is called here through
	// a plain function type with that argument spelled out.
	auto* GetDisplayName =
		reinterpret_cast<FGetDisplayName*>(ExportedSymbol("KilnAssetViewer", "AKilnAssetLightingRig::GetDisplayName() const"));
	ASSERT_TRUE(GetDisplayName);
	EXPECT_EQ(GetDisplayName(PlainRig), FString());
	EXPECT_EQ(GetDisplayName(NamedRig), FString("Studio Key"));

	// The five ways to add a light take an instanced light and add nothing.
	for (const char* Add : {"AddFillLight", "AddFogLight", "AddKeyLight", "AddKickLight", "AddRimLight"})
	{
		SCOPED_TRACE(Add);
		// Blueprints can call a protected function from subclasses of its owner, so adding lights
		// is left to the rig's own content rather than to other actors.
		ExpectFunction(Rig, {Add, BlueprintCallable | FUNC_Protected, {{"InLight", "ULightComponent*", InParam}}});
		// A function's first child property is its first parameter, here InLight. The conditional
		// gives null when there is none, and the assertion after it reports that.
		const FProperty* Light =
			FunctionOf(Rig, Add)->ChildProperties ? CastField<FProperty>(FunctionOf(Rig, Add)->ChildProperties) : nullptr;
		ASSERT_TRUE(Light);
		EXPECT_TRUE(Light->HasAllPropertyFlags(CPF_InstancedReference));
		EXPECT_FALSE(Light->HasAnyPropertyFlags(CPF_ExportObject)) << "the light stays its owner's";
		EXPECT_EQ(Light->GetMetaData("EditInline").View(), "true");
	}
	ExpectEmptyOwnValues(Rig, PlainRig);
}

// Shows what a sequence entry and its system write on save: names and settings, but not the loaded
// sequence objects.
TEST_F(KilnAssetViewerTest, CameraSequencesSaveTheirNamesButNeverTheirSequencesOrPlayers)
{
	UScriptStruct* Sequence = Types().Struct("KilnAssetViewCameraSequence");
	ExpectBlueprintStruct(Sequence);
	ExpectOwnProperties(Sequence,
		{
			{"DisplayName", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "KilnAssetViewCameraSequence"},
			{"Sequence", "ULevelSequence*", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "KilnAssetViewCameraSequence"},
			{"SequenceActor", "ALevelSequenceActor*", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember,
				"KilnAssetViewCameraSequence"},
		});
	// The LevelSequence class used below lives in a module of its own, which has to be there
	// before the class can be looked up.
	RequireModule("LevelSequence");
	FStructValue Entry(Sequence);
	ExpectEmptyOwnValues(Sequence, Entry.Get());
	// A bare structure carries no class pointer as an object does, so the reflected type is passed
	// along with the memory.
	ValueOf<FString>(Sequence, Entry.Get(), "DisplayName") = FString("Orbit");
	// Given a real object, so that its absence from the save is due to the Transient flag and not
	// to a null value.
	ValueOf<UObject*>(Sequence, Entry.Get(), "Sequence") = NewObject<UObject>(nullptr, Types("LevelSequence").Class("LevelSequence"));
	EXPECT_EQ(JoinedNames(SavedPropertyNames(SaveStruct(Sequence, Entry.Get()))), "DisplayName");

	UClass* System = ViewerClass("KilnAssetViewCameraSequenceSystem");
	const char* Category = "KilnAssetViewCameraSequenceSystem";
	// The selection is kept in two forms: a string in SelectedCameraSequence and a transient entry
	// in SelectedSequence. After loading, the string is there and the entry is not, so the entry
	// has to be filled again.
	ExpectOwnProperties(System,
		{
			{"SequencesPath", "FDirectoryPath", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"CameraSequencesChanged", "FCameraSequenceSystemPropertyChanged", BlueprintAssignableDeclared | PublicMember, Category},
			{"SelectedCameraSequenceChanged", "FCameraSequenceSystemPropertyChanged", BlueprintAssignableDeclared | PublicMember, Category},
			{"HasActiveSequenceChanged", "FCameraSequenceSystemPropertyChanged", BlueprintAssignableDeclared | PublicMember, Category},
			{"PlaybackPositionChanged", "FCameraSequenceSystemPropertyChanged", BlueprintAssignableDeclared | PublicMember, Category},
			{"CameraSequences", "TArray<FKilnAssetViewCameraSequence>", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"SelectedSequence", "FKilnAssetViewCameraSequence", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category,
				true},
			{"SelectedCameraSequence", "FString", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"PlaybackPosition", "int32", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"MaxPlaybackPosition", "int32", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"bIsLooping", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
		});
	UObject* Placed = NewObject<UObject>(nullptr, System);
	ExpectEmptyOwnValues(System, Placed);
	ValueOf<FString>(Placed, "SelectedCameraSequence") = FString("Orbit");
	// Takes the structure's size from reflection, as there is no C++ type for the test to measure.
	void* Selected = ValueAddress(System, Placed, "SelectedSequence", int32(Sequence->GetPropertiesSize()));
	ValueOf<FString>(Sequence, Selected, "DisplayName") = FString("Orbit");
	// The name inside SelectedSequence was set as well, but that whole entry is transient, so just
	// the separate string is written.
	EXPECT_EQ(JoinedNames(SavedPropertyNames(SaveObject(Placed, true))), "SelectedCameraSequence");
	ExpectPlaceholderResult(Placed, "GetSelectedCameraSequenceName");
}

// Goes from the three structures of a request to the system that takes it and ends with the
// watermark and its location presets.
TEST_F(KilnAssetViewerTest, ScreenshotRequestsAndTheWatermarkStartEmpty)
{
	// The value text of an empty material list and, in the next line, of a zero region. The
	// materials text is used twice, for the request and for the screenshot system, which hold the
	// same structure type.
	const char* Materials = R"({"OutputMaterialNames":[]})";
	const char* Region = R"({"OriginX":0,"OriginY":0,"Width":0,"Height":0})";
	UScriptStruct* Params = Types().Struct("KilnAssetViewerScreenshotParams");
	for (const char* Name : {"KilnAssetViewerScreenshotParams", "KilnBufferVisualizationMaterials", "KilnScreenshotCaptureRegion"})
	{
		ExpectBlueprintStruct(Types().Struct(Name));
	}
	ExpectOwnProperties(Params,
		{
			{"OutputFileName", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "KilnAssetViewerScreenshotParams"},
			{"OutputPath", "FDirectoryPath", EditAnywhereBlueprintReadWrite | PublicMember, "KilnAssetViewerScreenshotParams"},
			{"CaptureResolution", "FIntPoint", EditAnywhereBlueprintReadWrite | PublicMember, "KilnAssetViewerScreenshotParams"},
			{"CaptureRegion", "FKilnScreenshotCaptureRegion", EditAnywhereBlueprintReadWrite | PublicMember,
				"KilnAssetViewerScreenshotParams"},
			{"ExtraCaptureBuffers", "FKilnBufferVisualizationMaterials", EditAnywhereBlueprintReadWrite | PublicMember,
				"KilnAssetViewerScreenshotParams"},
		});
	// Nested structures print as nested text, so these defaults also cover the starting values of
	// the region and the material list. An untouched request carries a resolution of 0 by 0.
	ExpectDefaults(Params,
		{{"OutputFileName", R"("")"}, {"OutputPath", R"({"Path":""})"}, {"CaptureResolution", R"({"X":0,"Y":0})"},
			{"CaptureRegion", Region}, {"ExtraCaptureBuffers", Materials}});
	std::vector<FExpectedProperty> Corners;
	for (const char* Name : {"OriginX", "OriginY", "Width", "Height"})
		Corners.push_back({Name, "int32", EditAnywhereBlueprintReadWrite | PublicMember, "KilnScreenshotCaptureRegion"});
	ExpectOwnProperties(Types().Struct("KilnScreenshotCaptureRegion"), Corners);
	// Its constructor writes every field, so a request cannot be made by zeroing memory.
	EXPECT_FALSE(Params->StructFlags & STRUCT_ZeroConstructor);

	UClass* System = ViewerClass("KilnAssetViewScreenshotSystem");
	ExpectOwnProperties(System,
		{
			{"CapturedScreenshot", "FEvent", BlueprintAssignableDeclared | PublicMember, "KilnAssetViewScreenshotSystem"},
			{"CVarOverrideValues", "TMap<FString, FString>", EditAnywhereBlueprintReadWrite | PrivateMember,
				"KilnAssetViewScreenshotSystem", true},
			{"BufferVisualizationMaterials", "FKilnBufferVisualizationMaterials", EditAnywhereBlueprintReadWrite | PrivateMember,
				"KilnAssetViewScreenshotSystem", true},
		});
	// A map prints as a list of its entries, so an empty one is [] and not {}.
	ExpectDefaults(System, {{"CVarOverrideValues", "[]"}, {"BufferVisualizationMaterials", Materials}});
	const FMapProperty* Overrides = FindProperty<FMapProperty>(System, "CVarOverrideValues");
	// A map has inner properties for key and value with flags of their own; both need CPF_Edit
	// beside the map itself for its entries to count as editable.
	EXPECT_TRUE(Overrides->KeyProp->HasAllPropertyFlags(CPF_Edit));
	EXPECT_TRUE(Overrides->ValueProp->HasAllPropertyFlags(CPF_Edit));

	UClass* Watermark = ViewerClass("KilnWatermarkComponent");
	ExpectOwnProperties(Watermark,
		{
			{"WatermarkLocation", "FVector", EditAnywhereBlueprintReadWrite | PrivateMember, "KilnWatermarkComponent", true},
			{"WatermarkOffset", "FVector", EditAnywhereBlueprintReadWrite | PrivateMember, "KilnWatermarkComponent", true},
			{"WatermarkSize", "double", EditAnywhereBlueprintReadWrite | PrivateMember, "KilnWatermarkComponent", true},
			{"bIsWatermarkHidden", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, "KilnWatermarkComponent", true},
		});
	UObject* Made = NewObject<UObject>(nullptr, Watermark);
	ExpectEmptyOwnValues(Watermark, Made);
	ExpectDefaultSubobjects(Watermark, {});
	ValueOf<FVector>(Made, "WatermarkLocation") = FVector(1.0, 2.0, 3.0);
	ExpectPlaceholderResult(Made, "GetWatermarkLocation");

	// The numbers are pinned beside the names: inserting a preset before BottomLeft would move it
	// from 3 to 4 and change what a plain number means.
	ExpectEnumerators(Types().Enum("EWatermarkLocationPreset"), {{"TopRight", 0}, {"TopLeft", 1}, {"BottomRight", 2}, {"BottomLeft", 3}});
}

// Covers two classes whose state is transient apart from the delegates, and then the wrapper
// class, whose single field is not transient.
TEST_F(KilnAssetViewerTest, TheAnimationSystemAndCompositeMeshHoldOnlyRunTimeState)
{
	UClass* System = ViewerClass("KilnAssetViewerAnimationSystem");
	const char* Category = "KilnAssetViewerAnimationSystem";
	// Even the switch bClearAnimationOnSubjectChange is transient, so a value set on a placed
	// system is not stored with the level.
	ExpectOwnProperties(System,
		{
			{"SelectedAnimationChanged", "FKilnAssetViewerAnimationSystemStateChanged", BlueprintAssignableDeclared | PublicMember,
				Category},
			{"SelectedAnimationTimeChanged", "FKilnAssetViewerAnimationSystemStateChanged", BlueprintAssignableDeclared | PublicMember,
				Category},
			{"PlayStateChanged", "FKilnAssetViewerAnimationSystemStateChanged", BlueprintAssignableDeclared | PublicMember, Category},
			{"AssetViewer", "AKilnAssetViewer*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category, true},
			{"bClearAnimationOnSubjectChange", "bool", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category, true},
			{"SelectedAnimationAsset", "UAnimationAsset*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category, true},
			{"SelectedAnimationTime", "float", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category, true},
			{"bIsPlayingAnimation", "bool", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category, true},
			{"SelectedAnimationInstance", "UAnimSingleNodeInstance*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category,
				true},
		});
	// The three delegates share one signature without parameters, so a listener has to read the
	// new state from the system.
	ExpectDelegateFields(System,
		{{"SelectedAnimationChanged", "KilnAssetViewerAnimationSystemStateChanged"},
			{"SelectedAnimationTimeChanged", "KilnAssetViewerAnimationSystemStateChanged"},
			{"PlayStateChanged", "KilnAssetViewerAnimationSystemStateChanged"}});
	UObject* Placed = NewObject<UObject>(nullptr, System);
	ExpectEmptyOwnValues(System, Placed);
	// Both switches now differ from their default false, so an empty save must come from the
	// Transient flag.
	ValueOf<bool>(Placed, "bClearAnimationOnSubjectChange") = true;
	ValueOf<bool>(Placed, "bIsPlayingAnimation") = true;
	EXPECT_EQ(JoinedNames(SavedPropertyNames(SaveObject(Placed, true))), "none") << "nothing of its state is saved";
	for (const char* Getter : {"GetIsPlayingAnimation", "IsPlaying"}) ExpectPlaceholderResult(Placed, Getter);

	UClass* Composite = ViewerClass("KilnAssetViewCompositeSkeletalMeshComponent");
	ExpectOwnProperties(Composite,
		{
			{"CoreSkeletalMesh", "USkeletalMeshComponent*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"KilnAssetViewCompositeSkeletalMeshComponent", true},
			{"SubSkeletalMeshes", "TArray<USkeletalMeshComponent*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"KilnAssetViewCompositeSkeletalMeshComponent", true},
		});
	// CoreSkeletalMesh is a single instanced reference and needs one row; SubSkeletalMeshes needs
	// two, for the array and for its elements.
	ExpectPropertyFlags(Composite,
		{
			{"CoreSkeletalMesh", EditInstanceOnlyBlueprintReadWriteTransient | Instanced | PrivateMember},
			{"SubSkeletalMeshes", EditInstanceOnlyBlueprintReadWriteTransient | InstancedContainer | PrivateMember},
			{"SubSkeletalMeshes.element", Instanced},
		});
	for (const char* Name : {"CoreSkeletalMesh", "SubSkeletalMeshes"})
	{
		EXPECT_EQ(FindProperty(Composite, Name)->GetMetaData("EditInline").View(), "true") << Name;
	}
	// The component creates no mesh components when it is constructed, and its two reference
	// fields start empty.
	ExpectDefaultSubobjects(Composite, {});
	ExpectEmptyOwnValues(Composite, Composite->GetDefaultObject());

	// The wrapper is made by class from outside the module; only its constructor is exported.
	UClass* Wrapper = ViewerClass("KilnAssetViewerAnimationAssetWrapper");
	ExpectOwnProperties(Wrapper,
		{{"AnimationAsset", "UAnimationAsset*", EditAnywhereBlueprintReadWrite | PublicMember, "KilnAssetViewerAnimationAssetWrapper"}});
	// Children is the head of a class's list of functions, so null means that the wrapper has none
	// for Blueprints to call.
	EXPECT_EQ(Wrapper->Children, nullptr);
	ExpectEmptyOwnValues(Wrapper, NewObject<UObject>(nullptr, Wrapper));
	ExpectExports("KilnAssetViewer", {"UKilnAssetViewerAnimationAssetWrapper::UKilnAssetViewerAnimationAssetWrapper()"});
	// Code outside the module cannot name the class through StaticClass() and has to find it by
	// reflection. The viewer in the next line is the counterpart, showing that the same spelling
	// does match an exported symbol.
	ExpectNotExported("KilnAssetViewer", {"UKilnAssetViewerAnimationAssetWrapper::StaticClass()"});
	ExpectExports("KilnAssetViewer", {"AKilnAssetViewer::StaticClass()"});
}

// Lists the fields of the operation classes and of the system that holds them, then checks on set
// values that they do not reach a save. Links, targets and the list of active operations have to
// be built again in each session.
TEST_F(KilnAssetViewerTest, OperationsStartUnlinkedWithNoOptionAndAreNeverSaved)
{
	const struct
	{
		const char* Class;
		// Name and type are enough here, because flags, category and the trailing true are the
		// same for all of these fields and are added in the loop.
		std::vector<std::pair<const char*, const char*>> Fields;
	} Cases[] = {
		{"KilnAssetViewerOperationSystem", {{"ActiveOperations", "TArray<UKilnAssetViewerOperation*>"}}},
		{"KilnAssetViewerOperation",
			{{"Dependencies", "TArray<UKilnAssetViewerOperation*>"}, {"Dependents", "TArray<UKilnAssetViewerOperation*>"}}},
		{"KilnAssetViewerFlushEngineSystemsOperation",
			{{"AssetViewer", "AKilnAssetViewer*"}, {"ViewController", "UKilnAssetViewController*"}}},
		{"KilnAssetViewerNavigationOperation",
			{{"AssetViewer", "AKilnAssetViewer*"}, {"ViewDataSource", "UKilnAssetViewDataSource*"}, {"ViewData", "UKilnAssetViewData*"},
				{"OptionData", "TOptional<FKilnAssetViewOption>"}, {"ViewController", "UKilnAssetViewController*"}}},
		{"KilnAssetViewerScreenshotOperation",
			{{"CameraSystem", "AKilnAssetViewCamera*"}, {"ScreenshotSystem", "AKilnAssetViewScreenshotSystem*"}}},
		{"KilnAssetViewerWarmUpClothOperation", {{"AssetViewer", "AKilnAssetViewer*"}, {"ViewController", "UKilnAssetViewController*"}}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Class);
		UClass* Class = ViewerClass(Case.Class);
		std::vector<FExpectedProperty> Expected;
		for (const auto& [Name, Type] : Case.Fields)
			Expected.push_back({Name, Type, EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Case.Class, true});
		// The class name doubles as the category, so a field filed under another class's category
		// fails here.
		ExpectOwnProperties(Class, Expected);
		// The base operation is abstract and cannot be instantiated, so its two arrays get the
		// declaration check above and no check of starting values.
		if (!Class->HasAnyClassFlags(CLASS_Abstract)) ExpectEmptyOwnValues(Class, NewObject<UObject>(nullptr, Class));
	}
	UClass* Navigation = ViewerClass("KilnAssetViewerNavigationOperation");
	UObject* Navigating = NewObject<UObject>(nullptr, Navigation);
	// An unset optional prints as null, which is different from an option that is set and holds
	// empty strings.
	EXPECT_EQ(ValueText(Navigating, "OptionData"), "null") << "no option set";
	// The optional has an inner property for the value it may hold, and the edit flag is checked
	// on that inner one.
	EXPECT_TRUE(FindProperty<FOptionalProperty>(Navigation, "OptionData")->GetValueProperty()->HasAllPropertyFlags(CPF_Edit));
	// A reference that is not null gives the save something to leave out; with untouched fields
	// the check below would pass whatever their flags.
	ValueOf<UObject*>(Navigating, "AssetViewer") = NewObject<UObject>(nullptr, ViewerClass("KilnAssetViewer"));
	EXPECT_EQ(JoinedNames(SavedPropertyNames(SaveObject(Navigating, true))), "none");

	UObject* System = NewObject<UObject>(nullptr, ViewerClass("KilnAssetViewerOperationSystem"));
	ValueOf<TArray<UObject*>>(System, "ActiveOperations").Add(Navigating);
	EXPECT_EQ(JoinedNames(SavedPropertyNames(SaveObject(System, true))), "none") << "the operation list is never saved";
	// To Blueprints these two classes are holders of data: they have reflected fields but no
	// functions that a graph could call.
	EXPECT_EQ(FunctionNames(ViewerClass("KilnAssetViewerOperationSystem")).Num(), 0);
	EXPECT_EQ(FunctionNames(ViewerClass("KilnAssetViewerOperation")).Num(), 0);
}

// One table holds the expected functions of 19 classes. It pins what Blueprint graphs depend on,
// namely names, parameters, types and flags, so changing a declaration means changing its row.
TEST_F(KilnAssetViewerTest, FunctionsCarryTheFlagsAndParametersOfTheirDeclarations)
{
	// Math values give a function defaults (FUNC_HasDefaults), whichever way they pass.
	const FExpectedParam ReturnsVector{"ReturnValue", "FVector", ReturnParam};
	const FExpectedParam ReturnsInt{"ReturnValue", "int32", ReturnParam};
	// Describes a const, pure, public function without arguments. Extra adds what some results
	// need, such as FUNC_HasDefaults for a vector.
	const auto Getter = [](const char* Name, const FExpectedParam& Result, EFunctionFlags Extra = FUNC_None) {
		return FExpectedFunction{Name, BlueprintPure | FUNC_Const | FUNC_Public | Extra, {Result}};
	};
	// Describes a function with one argument passed by value. Functions that take a const
	// reference, such as SetRotation, are written out in full, because their parameter has another
	// form and they carry FUNC_HasOutParms.
	const auto Setter = [](const char* Name, const char* Param, const char* Type, EFunctionFlags Extra = FUNC_None) {
		return FExpectedFunction{Name, BlueprintCallable | FUNC_Public | Extra, {{Param, Type, InParam}}};
	};
	const auto Action = [](const char* Name) { return FExpectedFunction{Name, BlueprintCallable | FUNC_Public, {}}; };
	// Shared by ResetPivot, ResetRotation and ResetZoom. The parameter allows lag when true, so
	// the constant's name is the reverse of its sense.
	const FExpectedParam NoLag{"bAllowCameraLag", "bool", InParam};
	const FExpectedParam Controller{"ReturnValue", "UKilnAssetViewController*", ReturnParam};

	// FUNC_HasOutParms goes with parameters passed by reference, const or not, and
	// FUNC_HasDefaults with math values. SetRelativePivot takes a vector by value and has just the
	// second flag; SetRotation takes one by const reference and has both; GetCameraTargetOptions
	// fills an array of strings and has just the first.
	const std::pair<const char*, FCase> Cases[] = {
		{"KilnAssetViewer",
			{Action("BeginPlay"), Getter("GetSelectedAssetViewController", Controller),
				Getter("GetSelectedAssetViewDataSource", {"ReturnValue", "UKilnAssetViewDataSource*", ReturnParam}),
				Getter("IsLoading", ReturnsBool),
				{"OnSelectedAssetViewDataChanged", BlueprintCallable | FUNC_Private,
					{{"OldAssetViewData", "UKilnAssetViewData*", InParam}, {"NewAssetViewData", "UKilnAssetViewData*", InParam}}},
				Setter("SelectAssetViewDataSource", "AssetViewDataSourceId", "FString")}},
		{"KilnAssetViewDataSource",
			{Getter("GetDisplayName", ReturnsString), Getter("GetId", ReturnsString),
				Getter("GetSelectedAssetViewData", {"ReturnValue", "UKilnAssetViewData*", ReturnParam}), Getter("IsLoading", ReturnsBool),
				Setter("SelectAssetViewData", "AssetViewDataId", "FString")}},
		{"KilnAssetViewData",
			{Getter("GetDisplayName", ReturnsString), Getter("GetId", ReturnsString), Getter("IsLoading", ReturnsBool),
				{"IsOptionSelected", BlueprintPure | FUNC_Const | FUNC_Public, {{"OptionId", "FString", InParam}, ReturnsBool}},
				Setter("SelectOption", "OptionId", "FString")}},
		{"KilnAssetViewController",
			{{"CalculateBounds", BlueprintPure | FUNC_Const | FUNC_Public | FUNC_HasOutParms | FUNC_HasDefaults,
				 {{"InCameraTargets", "TArray<FString>", ConstRefParam}, {"OutCenterOfMass", "FVector", OutParam},
					 {"OutBounds", "FBox", OutParam}}},
				{"GetCameraTargetOptions", BlueprintPure | FUNC_Const | FUNC_Public | FUNC_HasOutParms,
					{{"OutCameraTargetOptions", "TArray<FString>", OutParam}}},
				Getter("IsLoading", ReturnsBool)}},
		{"KilnAssetViewCamera",
			{Getter("GetAspectRatio", ReturnsFloat), Getter("GetExposureBias", ReturnsFloat), Getter("GetFieldOfView", ReturnsFloat),
				Getter("GetProjectionMode", {"ReturnValue", "TEnumAsByte<ECameraProjectionMode::Type>", ReturnParam}),
				Getter("GetRelativePivot", ReturnsVector, FUNC_HasDefaults), Getter("GetRollAngle", ReturnsFloat),
				Getter("GetRotation", ReturnsVector, FUNC_HasDefaults), Getter("GetRotationAffectsSubject", ReturnsBool),
				Getter("GetSocketName", {"ReturnValue", "FName", ReturnParam}), Getter("GetZoom", ReturnsFloat),
				Action("PickFocusWithCursor"), Action("PickPivotWithCursor"), {"ResetPivot", BlueprintCallable | FUNC_Public, {NoLag}},
				{"ResetRotation", BlueprintCallable | FUNC_Public, {NoLag}}, {"ResetZoom", BlueprintCallable | FUNC_Public, {NoLag}},
				Setter("SetAspectRatio", "NewAspectRatio", "float"),
				Setter("SetAutoFocusOffset", "NewFocusTargetOffsetXY", "FVector", FUNC_HasDefaults),
				Setter("SetBlurAmount", "NewBlurAmount", "float"), Setter("SetExposureBias", "NewExposureBias", "float"),
				Setter("SetFieldOfView", "NewFieldOfView", "float"),
				Setter("SetProjectionMode", "NewProjectionMode", "TEnumAsByte<ECameraProjectionMode::Type>"),
				Setter("SetRelativePivot", "NewPivot", "FVector", FUNC_HasDefaults), Setter("SetRollAngle", "NewRollAngle", "float"),
				{"SetRotation", BlueprintCallable | FUNC_Public | FUNC_HasOutParms | FUNC_HasDefaults,
					{{"NewRotation", "FVector", ConstRefParam}}},
				Setter("SetRotationAffectsSubject", "bNewRotationAffectsSubject", "bool"),
				Setter("SetShowAutoFocusTarget", "bNewValue", "bool"), Setter("SetSocketMeshInfo", "NewSocketMeshInfo", "FGameplayTag"),
				Setter("SetSocketName", "NewSocketName", "FName"), Setter("SetSubjectZRotation", "Rotation", "float", FUNC_Const),
				Setter("SetUseAutoFocus", "bNewValue", "bool"), Setter("SetUseDepthOfField", "bNewValue", "bool"),
				Setter("SetZoom", "NewZoom", "float"),
				{"ZoomFit", BlueprintCallable | FUNC_Public | FUNC_HasOutParms | FUNC_HasDefaults,
					{{"CenterOfMass", "FVector", ConstRefParam}, {"Bounds", "FBox", ConstRefParam},
						{"Padding", "FVector", ConstRefParam}}}}},
		{"KilnAssetViewSocket",
			{Getter("GetAssetTransform", {"ReturnValue", "FTransform", ReturnParam}, FUNC_HasDefaults),
				Getter("GetAutoRotateDirection", {"ReturnValue", "EKilnAssetViewRotation", ReturnParam}),
				Getter("GetAutoRotateEnabled", ReturnsBool), Getter("GetAutoRotateSpeed", ReturnsFloat),
				{"SetAssetLocation", BlueprintCallable | FUNC_Public | FUNC_HasOutParms | FUNC_HasDefaults,
					{{"NewLocation", "FVector", ConstRefParam}}},
				{"SetAssetRotation", BlueprintCallable | FUNC_Public | FUNC_HasOutParms | FUNC_HasDefaults,
					{{"NewRotation", "FRotator", ConstRefParam}}},
				Setter("SetAutoRotateDirection", "NewDirection", "EKilnAssetViewRotation"),
				Setter("SetAutoRotateEnabled", "bNewValue", "bool"), Setter("SetAutoRotateSpeed", "NewSpeed", "float")}},
		{"KilnAssetViewInputModeBPLibrary",
			{{"SetInputMode_Control", BlueprintCallableCosmetic | FUNC_Static | FUNC_Public,
				 {{"PlayerController", "APlayerController*", InParam}, {"bFlushInput", "bool", ConstParam}}},
				{"SetInputMode_UI", BlueprintCallableCosmetic | FUNC_Static | FUNC_Public,
					{{"PlayerController", "APlayerController*", InParam}, {"bFlushInput", "bool", ConstParam}}}}},
		{"KilnAssetEnvironmentSystem",
			{{"OnEnvironmentLoaded", BlueprintCallable | FUNC_Private, {}}, Setter("SelectEnvironment", "InDisplayName", "FString"),
				Setter("SetHDRIBackdropVisible", "Visible", "bool")}},
		{"KilnAssetLightingSystem", {Setter("SelectLightingRig", "InDisplayName", "FString")}},
		{"KilnAssetLightGroup",
			{Getter("GetIntensityMultiplier", ReturnsFloat), Getter("GetIsEnabled", ReturnsBool), Getter("HasLights", ReturnsBool),
				Setter("SetIntensityMultiplier", "NewIntensityMultiplier", "float"), Setter("SetIsEnabled", "bNewValue", "bool")}},
		{"KilnAssetViewCameraSequenceSystem",
			{Getter("GetIsLooping", ReturnsBool), Getter("GetMaxPlaybackPosition", ReturnsInt), Getter("GetPlaybackPosition", ReturnsInt),
				Getter("GetSelectedCameraSequenceName", ReturnsString),
				{"LoadSequences", BlueprintCallable | FUNC_Public | FUNC_HasOutParms,
					{{"SequenceAssetDatas", "TArray<FAssetData>", ConstRefParam}}},
				{"OnSequenceRenderFinished", BlueprintCallable | FUNC_Private, {{"Result", "FMoviePipelineOutputData", InParam}}},
				Action("PauseSequence"), Action("PlaySequence"),
				{"RecordSequence", BlueprintCallable | FUNC_Public,
					{{"FileName", "FString", InParam}, {"Configuration", "UMoviePipelinePrimaryConfig*", InParam}}},
				Action("RestartSequence"), Setter("SelectCameraSequence", "DisplayName", "FString"),
				Setter("SetIsLooping", "bNewValue", "bool"), Setter("SetPlaybackPosition", "NewPlaybackPosition", "int32"),
				Action("StopSequence")}},
		{"KilnAssetViewScreenshotSystem",
			{{"CaptureScreen", BlueprintCallable | FUNC_Public | FUNC_HasOutParms,
				 {{"Params", "FKilnAssetViewerScreenshotParams", ConstRefParam}}},
				{"GetBufferVisualizationMaterialNames", BlueprintCallable | FUNC_Static | FUNC_Public | FUNC_HasOutParms,
					{{"InOutBufferVisualizationMaterialNames", "TArray<FString>", OutParam}}},
				{"IsBufferVisualizationMaterialEnabled", BlueprintCallable | FUNC_Public,
					{{"BufferVisualizationMaterialName", "FString", InParam}, ReturnsBool}},
				{"SetBufferVisualizationMaterialEnabled", BlueprintCallable | FUNC_Public,
					{{"BufferVisualizationMaterialName", "FString", InParam}, {"bIsEnabled", "bool", InParam}}}}},
		{"KilnWatermarkComponent",
			{{"GetWatermarkLocation", BlueprintPure | FUNC_Public | FUNC_HasDefaults, {ReturnsVector}},
				Setter("SetWatermarkHidden", "bNewHidden", "bool"),
				Setter("SetWatermarkLocation", "NewLocation", "FVector", FUNC_HasDefaults),
				Setter("SetWatermarkSize", "NewSize", "double")}},
		{"KilnAssetViewerAnimationSystem",
			{Action("ClearAnimation"), Getter("GetIsPlayingAnimation", ReturnsBool),
				Getter("GetSelectedAnimationAsset", {"ReturnValue", "UAnimationAsset*", ReturnParam}),
				Getter("GetSelectedAnimationInstance", {"ReturnValue", "UAnimSingleNodeInstance*", ReturnParam}),
				Getter("GetSelectedAnimationLength", ReturnsFloat), Getter("GetSelectedAnimationTime", ReturnsFloat),
				Getter("IsPlaying", ReturnsBool),
				{"OnViewControllerChanged", BlueprintCallable | FUNC_Private,
					{{"OldAssetViewController", "UKilnAssetViewController*", InParam},
						{"NewAssetViewController", "UKilnAssetViewController*", InParam}}},
				{"OnViewControllerLoadingStateChanged", BlueprintCallable | FUNC_Private, {{"bIsLoading", "bool", InParam}}},
				Setter("SelectAnimationAsset", "InAnimationAsset", "UAnimationAsset*"),
				Setter("SelectAnimationTime", "InAnimationTime", "float"), Action("TogglePlay")}},
		{"KilnAssetViewCompositeSkeletalMeshComponent",
			{{"AddSkeletalMesh", BlueprintCallable | FUNC_Public,
				{{"ParentSkeletalMesh", "USkeletalMeshComponent*", InParam}, {"SkeletalMesh", "USkeletalMesh*", InParam},
					{"AnimationClass", "TSubclassOf<UAnimInstance>", InParam}, {"AttachSocket", "FName", InParam},
					{"ReturnValue", "USkeletalMeshComponent*", ReturnParam}}}}},
		{"KilnAssetViewerFlushEngineSystemsOperation",
			{{"OnViewControllerLoadingStateChanged", BlueprintCallable | FUNC_Private, {{"bIsLoading", "bool", InParam}}}}},
		{"KilnAssetViewerNavigationOperation",
			{{"OnViewControllerLoadingStateChanged", BlueprintCallable | FUNC_Private, {{"bNewValue", "bool", InParam}}},
				{"OnViewDataChanged", BlueprintCallable | FUNC_Private,
					{{"OldAssetViewData", "UKilnAssetViewData*", InParam}, {"NewAssetViewData", "UKilnAssetViewData*", InParam}}},
				{"OnViewDataSourceChanged", BlueprintCallable | FUNC_Private,
					{{"OldAssetViewDataSource", "UKilnAssetViewDataSource*", InParam},
						{"NewAssetViewDataSource", "UKilnAssetViewDataSource*", InParam}}}}},
		{"KilnAssetViewerScreenshotOperation", {{"OnCapturedScreenshot", BlueprintCallable | FUNC_Private, {}}}},
		{"KilnAssetViewerWarmUpClothOperation",
			{{"OnViewControllerLoadingStateChanged", BlueprintCallable | FUNC_Private, {{"bIsLoading", "bool", InParam}}}}},
	};
	// Adds up the rows so that the total can be compared with a fixed number, which catches a row
	// or a whole class dropped from the table.
	int32 Count = 0;
	for (const auto& [Class, Functions] : Cases)
	{
		SCOPED_TRACE(Class);
		ExpectFunctions(ViewerClass(Class), Functions);
		Count += int32(Functions.size());
	}
	// The table has 113 functions. The lighting rig adds GetDisplayName and its five functions for
	// adding lights, which another test covers, and 113 + 6 = 119.
	EXPECT_EQ(Count + 6, 119) << "with the rig's six, the module's reflected functions";

	// Constness that Blueprints pass by value is kept for the editor to show.
	for (const auto& [Class, Function] :
		{std::pair{"KilnAssetViewer", "SelectAssetViewDataSource"}, {"KilnAssetViewInputModeBPLibrary", "SetInputMode_Control"},
			{"KilnAssetViewScreenshotSystem", "CaptureScreen"}, {"KilnAssetViewCamera", "ZoomFit"}})
	{
		// Walks to the last parameter, the one whose constness is checked in each of the four
		// functions. This works because none of them returns a value; a return value would come
		// after the parameters.
		TFieldIterator<FProperty> Last(FunctionOf(ViewerClass(Class), Function));
		const FProperty* Const = *Last;
		// The iterator tests false once it is past the end, so the latest valid property is
		// remembered at each step.
		for (; Last; ++Last) Const = *Last;
		EXPECT_TRUE(Const->HasMetaData("NativeConst")) << Function;
	}
	// An instanced component in, an instanced component out.
	UFunction* Add = FunctionOf(ViewerClass("KilnAssetViewCompositeSkeletalMeshComponent"), "AddSkeletalMesh");
	EXPECT_TRUE(PropertyOf(Add, "ParentSkeletalMesh")->HasAllPropertyFlags(CPF_InstancedReference));
	EXPECT_FALSE(PropertyOf(Add, "ParentSkeletalMesh")->HasAnyPropertyFlags(CPF_ExportObject));
	// The result also has CPF_ExportObject, which the parameter must not have: together the two
	// flags are those of an instanced component reference, while the parent passed in is merely
	// referred to.
	EXPECT_TRUE(Add->GetReturnProperty()->HasAllPropertyFlags(CPF_InstancedReference | CPF_ExportObject));
	EXPECT_EQ(Add->GetReturnProperty()->GetMetaData("EditInline").View(), "true");
}

// Calls functions through reflection with arguments filled in beforehand, then looks for changes
// in the arguments or in the object. The seeds differ from the defaults, because an untouched zero
// could not be told from a newly written one.
TEST_F(KilnAssetViewerTest, OutputsAndSettersLeaveWhatTheyAreGivenAsItWas)
{
	// The controller class is abstract, so a subclass is made to have an object to call.
	UObject* Controller = NewObject<UObject>(nullptr, MakeScriptClass(ViewerClass("KilnAssetViewController")));
	FParameterRecord Bounds(FunctionOf(ViewerClass("KilnAssetViewController"), "CalculateBounds"));
	Bounds.Param<TArray<FString>>("InCameraTargets").Add(FString("Head"));
	Bounds.Param<FVector>("OutCenterOfMass") = FVector(1.0, 2.0, 3.0);
	Bounds.Param<FBox>("OutBounds") = FBox(FVector(-1.0, -1.0, -1.0), FVector(1.0, 1.0, 1.0));
	Bounds.Call(Controller);
	// Both outputs must come back as they were seeded, so a caller has to initialise them before
	// the call and cannot count on their being written.
	EXPECT_EQ(Bounds.Param<FVector>("OutCenterOfMass"), FVector(1.0, 2.0, 3.0));
	EXPECT_TRUE(Bounds.Param<FBox>("OutBounds") == FBox(FVector(-1.0, -1.0, -1.0), FVector(1.0, 1.0, 1.0)));
	EXPECT_EQ(Bounds.Param<TArray<FString>>("InCameraTargets").Num(), 1);

	FParameterRecord Options(FunctionOf(ViewerClass("KilnAssetViewController"), "GetCameraTargetOptions"));
	Options.Param<TArray<FString>>("OutCameraTargetOptions").Add(FString("Hands"));
	Options.Call(Controller);
	// Still one entry: the function neither empties the array nor appends to it.
	EXPECT_EQ(Options.Param<TArray<FString>>("OutCameraTargetOptions").Num(), 1);

	FParameterRecord Names(FunctionOf(ViewerClass("KilnAssetViewScreenshotSystem"), "GetBufferVisualizationMaterialNames"));
	Names.Param<TArray<FString>>("InOutBufferVisualizationMaterialNames").Add(FString("BaseColor"));
	// A static function has no instance to work on, and reflected calls to one go through the
	// class default object.
	Names.CallOnDefaultObject();
	EXPECT_EQ(Names.Param<TArray<FString>>("InOutBufferVisualizationMaterialNames").Num(), 1);

	// The input modes take no player controller at all without complaint.
	for (const char* Mode : {"SetInputMode_Control", "SetInputMode_UI"})
	{
		// PlayerController is not filled in, so it is null in the record, and the call has to
		// return without following it.
		FParameterRecord Switch(FunctionOf(ViewerClass("KilnAssetViewInputModeBPLibrary"), Mode));
		Switch.Param<bool>("bFlushInput") = true;
		Switch.CallOnDefaultObject();
		EXPECT_EQ(Switch.Param<UObject*>("PlayerController"), nullptr) << Mode;
	}

	// The socket's transform is the identity, unit scale and all, not zeroed memory.
	FParameterRecord Transform(FunctionOf(ViewerClass("KilnAssetViewSocket"), "GetAssetTransform"));
	// Overwrites the scale with zero before the call, so that a unit scale afterwards must come
	// from the function. The comparison with the identity covers rotation, translation and scale
	// together.
	Transform.Param<FTransform>("ReturnValue").Scale3D = FVector();
	Transform.Call(NewObject<UObject>(nullptr, ViewerClass("KilnAssetViewSocket")));
	EXPECT_TRUE(Transform.Param<FTransform>("ReturnValue").Equals(FTransform::Identity()));

	// Setters and selections leave every field of the object they are called on alone.
	const struct
	{
		const char* Class;
		// The functions sampled take numbers, switches and strings, and TogglePlay takes nothing.
		const char* Function;
	} Calls[] = {
		{"KilnAssetViewCamera", "SetZoom"},
		{"KilnAssetViewCamera", "SetUseAutoFocus"},
		{"KilnAssetViewSocket", "SetAutoRotateSpeed"},
		{"KilnAssetViewSocket", "SetAutoRotateEnabled"},
		{"KilnAssetEnvironmentSystem", "SetHDRIBackdropVisible"},
		{"KilnAssetEnvironmentSystem", "SelectEnvironment"},
		{"KilnAssetViewCameraSequenceSystem", "SetPlaybackPosition"},
		{"KilnAssetViewCameraSequenceSystem", "SetIsLooping"},
		{"KilnAssetViewerAnimationSystem", "TogglePlay"},
		{"KilnAssetViewScreenshotSystem", "SetBufferVisualizationMaterialEnabled"},
		{"KilnWatermarkComponent", "SetWatermarkHidden"},
	};
	for (const auto& Call : Calls)
	{
		SCOPED_TRACE(std::string(Call.Class) + "." + Call.Function);
		UClass* Class = ViewerClass(Call.Class);
		UObject* Target = NewObject<UObject>(nullptr, Class);
		FParameterRecord Record(FunctionOf(Class, Call.Function));
		// Iterating a function yields its parameters. Each gets a value other than its default,
		// written at the property's own offset in the record, so that a function that stored it
		// would change the object. For TogglePlay the loop has nothing to do.
		for (TFieldIterator<FProperty> It(Record.GetFunction()); It; ++It)
		{
			SetNonDefault(*It, It->ContainerPtrToValuePtr<void>(Record.Get()), Target);
		}
		// The fields themselves: a saved form leaves the transient ones out.
		const std::vector<std::string> Before = AllValues(Target);
		Record.Call(Target);
		// Both lists come from the same object, before and after the call, so the check needs no
		// knowledge of the defaults that each class starts with.
		EXPECT_EQ(AllValues(Target), Before);
	}
}
