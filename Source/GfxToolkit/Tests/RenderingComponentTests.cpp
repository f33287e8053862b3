// Capture spawners, the cull-distance volume, the light timeline, outlines,
// clipping and frustum components, the library and the custom-colour expressions.
#include "Components/ActorComponent.h"
#include "Materials/MaterialExpressionCustomOutput.h"
#include "ModuleTest.h"
#include "PerPlatformProperties.h"
#include <limits>

using namespace ReflectionTest;

namespace
{
	// Checks what the GfxToolkit module shows to the engine's reflection system, and what its
	// functions do when called through it. A typical test looks up a class by name, compares its
	// flags, metadata, properties and defaults with a table, then creates an object, calls
	// functions with ordinary and extreme arguments and confirms that the stored values did not
	// move. The flag constants and the two helpers in the anonymous namespace are shared by the
	// tests, while each object is created and destroyed within one test. The last test leaves
	// reflection aside and looks at the symbols of the shared library itself.
	constexpr EFunctionFlags MemberCallable = FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable;
	// Derived from MemberCallable, so a static function is expected to differ from a member
	// function by FUNC_Static alone. A change to MemberCallable reaches this constant and
	// CosmeticCallable as well.
	constexpr EFunctionFlags StaticCallable = MemberCallable | FUNC_Static;
	constexpr EFunctionFlags CosmeticCallable = MemberCallable | FUNC_BlueprintCosmetic;
	constexpr EPropertyFlags EditPublic = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;
	// Carries no access specifier on purpose of reuse: each use adds the public, protected or
	// private CPF_NativeAccessSpecifier flag that fits the property.
	constexpr EPropertyFlags InstanceOnlyTransient = CPF_Edit | CPF_BlueprintVisible | CPF_DisableEditOnTemplate | CPF_Transient;
	// The order matters. Tests pass these in turn to one object and look at it once at the end, so
	// the last value is the one a storing setter would leave behind. NaN in last place cannot be
	// mistaken for a default, whereas 0.0 would match ContributionFactor.
	const float AnyFloats[] = {-1.0f, 0.0f, 1.0e9f, std::numeric_limits<float>::quiet_NaN()};
	// The text form of a zero FVector, as the default tables expect it for CaptureOffset and
	// InfluenceBox.
	const char* const Zero = R"({"X":0.0,"Y":0.0,"Z":0.0})";


	// A component class of the module: exported whole, Blueprintable, spawnable from
	// Blueprints, instanced per actor and configured like its engine base.
	void ExpectComponentClass(UClass* Class, std::string_view SuperPath, const char* HideCategories, bool bOwnEditInlineNew = false)
	{
		// A failed ASSERT_TRUE returns from this helper only. The calling test still runs on with
		// its next statement.
		ASSERT_TRUE(Class);
		// Several classes pass through these same lines, so the class name is attached to each
		// failure reported below.
		SCOPED_TRACE(*Class->GetName());
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), SuperPath);
		// HasAllClassFlags needs the three flags together, while the HasAnyClassFlags check on the
		// unwanted ones fails as soon as a single one of them is set.
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_RequiredAPI | CLASS_DefaultToInstanced));
		// Compared for equality rather than tested for truth, so the flag is an error both when it
		// is missing from a class that should have it and when it turns up on one that should not.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_EditInlineNew), bOwnEditInlineNew);
		EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract | CLASS_MinimalAPI | CLASS_Transient));
		EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
		EXPECT_EQ(Class->GetMetaData("HideCategories").View(), HideCategories);
		EXPECT_TRUE(Class->HasMetaData("BlueprintSpawnableComponent"));
		EXPECT_EQ(Class->GetMetaData("BlueprintType").View(), "true");
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		// Passing false keeps GetDefaultObject from creating the object on demand, so this holds
		// only if the class default object has already been built.
		EXPECT_TRUE(Class->GetDefaultObject(false));
	}

	// A reference to a component: instanced and edited inline, as the engine derives
	// for component classes whether or not the declaration says Instanced.
	void ExpectInstancedReference(const UStruct* Owner, const char* Name)
	{
		// Takes a UStruct, so members of script structs such as LightUpdate can be checked the
		// same way as members of classes.
		const FProperty* Property = FindProperty(Owner, Name);
		ASSERT_TRUE(Property);
		// In a container the instanced flag is expected on the element, not on the container. For
		// the array SpawnedReflectionCaptureComponents the check moves to Inner, for the set
		// _ignoredPrimitives to ElementProp, and a plain reference such as PreviewInfluenceBox is
		// checked directly.
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property)) Property = Array->Inner;
		if (const FSetProperty* Set = CastField<FSetProperty>(Property)) Property = Set->ElementProp;
		EXPECT_TRUE(Property->HasAllPropertyFlags(CPF_InstancedReference)) << Name;
		// Looked up again by name because Property may by now point at the element, and the
		// EditInline metadata is read from the declared property itself.
		EXPECT_EQ(FindProperty(Owner, Name)->GetMetaData("EditInline").View(), "true") << Name;
	}
}

using GfxRenderingTest = TModuleTest<"GfxToolkit">;

// Works from the base class down: class traits first, then the properties each class adds, then
// the defaults. The two variants must name the spawner as their superclass, which is why its
// properties do not appear again in their own tables.
TEST_F(GfxRenderingTest, ReflectionCaptureSpawnersHoldCaptureSettingsAndTransientSpawnedLists)
{
	UClass* Spawner = Types().Class("VELReflectionCaptureSpawnerComponent");
	UClass* Box = Types().Class("VELBoxReflectionCaptureSpawnerComponent");
	UClass* Sphere = Types().Class("VELSphereReflectionCaptureSpawnerComponent");
	ExpectComponentClass(Spawner, "/Script/Engine.SceneComponent", "Trigger PhysicsVolume");
	ExpectComponentClass(Box, "/Script/GfxToolkit.VELReflectionCaptureSpawnerComponent", "Trigger PhysicsVolume");
	ExpectComponentClass(Sphere, "/Script/GfxToolkit.VELReflectionCaptureSpawnerComponent", "Trigger PhysicsVolume");

	const char* Category = "VELReflectionCaptureSpawnerComponent";
	// The spawned lists are protected, unlike the preview shapes of the variants, which combine
	// the same transient flags with public access.
	constexpr EPropertyFlags SpawnedList = InstanceOnlyTransient | CPF_NativeAccessSpecifierProtected;
	ExpectOwnProperties(Spawner, {
		{"ReflectionSourceType", "EReflectionSourceType", EditPublic, Category},
		{"Cubemap", "UTextureCube*", EditPublic, Category},
		{"SourceCubemapAngle", "float", EditPublic, Category},
		{"Brightness", "float", EditPublic, Category},
		{"ContributionFactor", "float", EditPublic, Category},
		{"IBLMultiplicator", "float", EditPublic, Category},
		{"bCanBeTinted", "bool", EditPublic, Category},
		{"CaptureOffset", "FVector", EditPublic, Category},
		{"SpawnedReflectionCaptures", "TArray<AReflectionCapture*>", SpawnedList, Category},
		{"SpawnedReflectionCaptureComponents", "TArray<UReflectionCaptureComponent*>", SpawnedList, Category},
	});
	ExpectOwnProperties(Box, {
		{"InfluenceBox", "FVector", EditPublic, "VELBoxReflectionCaptureSpawnerComponent"},
		{"BoxTransitionDistance", "float", EditPublic, "VELBoxReflectionCaptureSpawnerComponent"},
		{"PreviewInfluenceBox", "UBoxComponent*", InstanceOnlyTransient | CPF_NativeAccessSpecifierPublic, "VELBoxReflectionCaptureSpawnerComponent"},
		{"PreviewCaptureBox", "UBoxComponent*", InstanceOnlyTransient | CPF_NativeAccessSpecifierPublic, "VELBoxReflectionCaptureSpawnerComponent"},
	});
	ExpectOwnProperties(Sphere, {
		{"InfluenceRadius", "float", EditPublic, "VELSphereReflectionCaptureSpawnerComponent"},
		{"PreviewInfluenceRadius", "UDrawSphereComponent*", InstanceOnlyTransient | CPF_NativeAccessSpecifierPublic, "VELSphereReflectionCaptureSpawnerComponent"},
	});
	ExpectInstancedReference(Spawner, "SpawnedReflectionCaptureComponents");
	ExpectInstancedReference(Box, "PreviewInfluenceBox");
	ExpectInstancedReference(Box, "PreviewCaptureBox");
	ExpectInstancedReference(Sphere, "PreviewInfluenceRadius");
	EXPECT_FALSE(FindProperty<FArrayProperty>(Spawner, "SpawnedReflectionCaptures")->Inner->HasAnyPropertyFlags(CPF_InstancedReference)) << "actors are not instanced";
	// The enum has to occupy a single byte, so its underlying type cannot be widened without
	// failing here.
	EXPECT_EQ(FindProperty<FEnumProperty>(Spawner, "ReflectionSourceType")->ElementSize, 1);
	// A native bool is a whole bool member. A one-bit bitfield would also reflect as a bool
	// property but would fail this check.
	EXPECT_TRUE(FindProperty<FBoolProperty>(Spawner, "bCanBeTinted")->IsNativeBool());

	// Each variant's defaults on top of the base's, with nothing spawned and no preview shapes.
	for (UClass* Class : {Spawner, Box, Sphere})
	{
		// Run for the variants as well as the base, so a variant whose constructor altered an
		// inherited default, say Brightness, would be caught. What the variants add is checked
		// after the loop.
		ExpectDefaults(Class, {
			{"ReflectionSourceType", R"("EReflectionSourceType::CapturedScene")"},
			{"Cubemap", "null"},
			{"SourceCubemapAngle", "0.0"},
			{"Brightness", "1.0"},
			{"ContributionFactor", "0.0"},
			{"IBLMultiplicator", "1.0"},
			{"bCanBeTinted", "true"},
			{"CaptureOffset", Zero},
			{"SpawnedReflectionCaptures", "[]"},
			{"SpawnedReflectionCaptureComponents", "[]"},
		});
	}
	// Box and sphere start differently: the box has zero extent with a transition distance of 100,
	// while the sphere already has a radius of 3000.
	ExpectDefaults(Box, {{"InfluenceBox", Zero}, {"BoxTransitionDistance", "100.0"}, {"PreviewInfluenceBox", "null"}, {"PreviewCaptureBox", "null"}});
	ExpectDefaults(Sphere, {{"InfluenceRadius", "3000.0"}, {"PreviewInfluenceRadius", "null"}});
}

// Calls each setter by reflection with every entry of AnyFloats, 3 times 4 or 12 calls on one
// object, and compares the three values with their defaults afterwards.
TEST_F(GfxRenderingTest, CaptureSettersLeaveEveryStoredValueAlone)
{
	UClass* Spawner = Types().Class("VELReflectionCaptureSpawnerComponent");
	// One row per setter, so the signature check and the calls below use the same function and
	// parameter names. The names must match the reflected ones exactly, including the lower-case
	// first letter in brightnessNew.
	const struct
	{
		const char* Function;
		const char* Param;
		const char* Property;
	} Setters[] = {
		{"SetBrightness", "brightnessNew", "Brightness"},
		{"SetContributionFactor", "contributionFactorNew", "ContributionFactor"},
		{"SetIBLMultiplicator", "IBLMultiplicatorNew", "IBLMultiplicator"},
	};
	for (const auto& Setter : Setters) ExpectFunction(Spawner, {Setter.Function, MemberCallable, {{Setter.Param, "float", InParam}}});
	// The whole list is compared, so a function added to the spawner fails here until it is
	// listed.
	EXPECT_EQ(FunctionNames(Spawner), (TArray<FString>{"SetBrightness", "SetContributionFactor", "SetIBLMultiplicator"}));
	// Children heads the list of functions a class declares itself. Null means the variants add
	// none and override none, so the setters reach them by inheritance alone.
	EXPECT_EQ(Types().Class("VELBoxReflectionCaptureSpawnerComponent")->Children, nullptr);
	EXPECT_EQ(Types().Class("VELSphereReflectionCaptureSpawnerComponent")->Children, nullptr);

	// Called on a placed box spawner, which inherits the setters.
	UObject* Placed = NewObject<UObject>(nullptr, Types().Class("VELBoxReflectionCaptureSpawnerComponent"));
	for (const auto& Setter : Setters)
	{
		for (float Value : AnyFloats)
		{
			// The function is found on the base class yet called on a box spawner, which works
			// because the box derives from it. A fresh record for every call keeps one argument
			// from leaking into the next.
			FParameterRecord Call(Spawner->FindFunctionByName(Setter.Function));
			Call.Param<float>(Setter.Param) = Value;
			Call.Call(Placed);
		}
	}
	// By now each setter was last given NaN, so a setter that simply stored its argument would
	// show NaN here instead of 1.0, 0.0 or 1.0.
	ExpectValues(Placed, {{"Brightness", "1.0"}, {"ContributionFactor", "0.0"}, {"IBLMultiplicator", "1.0"}});
	Placed->ConditionalBeginDestroy();
}

// Covers the volume and the struct its array holds. The class default has an empty array and so
// says nothing about a pair, which is why an element is added to a real object further down.
TEST_F(GfxRenderingTest, CullDistanceVolumeIsAnEnabledBoundedBoxWithNoPairs)
{
	UClass* Volume = Types().Class("VELCullDistanceVolumeComponent");
	// The one component class in these tests that is expected to carry CLASS_EditInlineNew, hence
	// the extra argument.
	ExpectComponentClass(Volume, "/Script/Engine.SceneComponent", "Trigger PhysicsVolume", true);
	EXPECT_EQ(Volume->Children, nullptr) << "declares no function";
	ExpectOwnProperties(Volume, {
		{"CullDistances", "TArray<FVELCullDistanceSizePair>", EditPublic, "VELCullDistanceVolumeComponent"},
		{"InfluenceBox", "FVector", EditPublic, "VELCullDistanceVolumeComponent"},
		{"Enabled", "bool", EditPublic, "VELCullDistanceVolumeComponent"},
		{"Unbound", "bool", EditPublic, "VELCullDistanceVolumeComponent"},
		{"_previewInfluenceBox", "UBoxComponent*", InstanceOnlyTransient | CPF_NativeAccessSpecifierPrivate, "VELCullDistanceVolumeComponent", true},
	});
	ExpectInstancedReference(Volume, "_previewInfluenceBox");
	EXPECT_TRUE(FindProperty<FBoolProperty>(Volume, "Enabled")->IsNativeBool());
	EXPECT_TRUE(FindProperty<FBoolProperty>(Volume, "Unbound")->IsNativeBool());

	ExpectDefaults(Volume, {{"CullDistances", "[]"}, {"InfluenceBox", Zero}, {"Enabled", "true"}, {"Unbound", "false"}, {"_previewInfluenceBox", "null"}});

	// A pair added in the editor: zero size and distance, no platform overrides, edited only in the details panel.
	UScriptStruct* Pair = Types().Struct("VELCullDistanceSizePair");
	ExpectBlueprintStruct(Pair);
	// EditPublic does not fit these members: it includes CPF_BlueprintVisible, and they are
	// expected to have CPF_Edit without it.
	ExpectOwnProperties(Pair, {
		{"Size", "FPerPlatformFloat", CPF_Edit | CPF_NativeAccessSpecifierPublic, "VELCullDistanceSizePair"},
		{"CullDistance", "FPerPlatformFloat", CPF_Edit | CPF_NativeAccessSpecifierPublic, "VELCullDistanceSizePair"},
	});
	FArrayProperty* Pairs = FindProperty<FArrayProperty>(Volume, "CullDistances");
	UObject* Placed = NewObject<UObject>(nullptr, Volume);
	// The helper edits the array inside Placed in place, using only the reflected type, because
	// the pair struct is not named as a C++ type here.
	FScriptArrayHelper Added(Pairs, Pairs->ContainerPtrToValuePtr<void>(Placed));
	// AddValue appends a default-constructed pair and returns its index, 0 in this empty array,
	// and GetRawPtr turns that into an address. Reading the pair as an array of FPerPlatformFloat
	// relies on its layout: Size at offset 0 and CullDistance directly behind it. A member of
	// another type placed before or between them would break this read. The pointer is good only
	// while the array does not grow again.
	const auto* Values = static_cast<const FPerPlatformFloat*>(static_cast<void*>(Added.GetRawPtr(Added.AddValue())));
	for (int32 Member : {0, 1})
	{
		// Member 0 is Size and member 1 is CullDistance.
		EXPECT_EQ(Values[Member].Default, 0.0f);
		EXPECT_TRUE(Values[Member].PerPlatform.IsEmpty());
	}
	Placed->ConditionalBeginDestroy();
}

// Checks the component, the two structs its lists hold and the signature of its finish event. The
// structs are inspected on their own because both lists are empty by default and so show nothing
// about their elements.
TEST_F(GfxRenderingTest, LightTimelineDrivesTransientListsOfLightsAndMaterialParameters)
{
	UClass* Timeline = Types().Class("LightIntensityTimelineComponent");
	ExpectComponentClass(Timeline, "/Script/Engine.ActorComponent", "");
	const char* Category = "LightIntensityTimelineComponent";
	constexpr EPropertyFlags Listed = InstanceOnlyTransient | CPF_NativeAccessSpecifierPublic;
	ExpectOwnProperties(Timeline, {
		{"lights", "TArray<FLightUpdate>", Listed, Category},
		{"materialHelpers", "TArray<FLightMaterialUpdate>", Listed, Category},
		{"intensityCurve", "UCurveFloat*", EditPublic, Category},
		{"randomizeStart", "bool", EditPublic, Category},
		{"randomizeLength", "bool", EditPublic, Category},
		{"minLength", "float", EditPublic, Category},
		{"maxLength", "float", EditPublic, Category},
		{"normalizeCurve", "bool", EditPublic, Category},
		{"startTicking", "bool", EditPublic, Category},
		{"inputLightUnit", "ELightUnits", EditPublic, Category},
		{"OnTimelineFinished", "FOnLightTimelineFinished", CPF_NativeAccessSpecifierPublic, Category},
	});
	// The table above gives only the access flag for this event, so the flag that lets Blueprints
	// bind to it is tested separately.
	EXPECT_TRUE(FindProperty(Timeline, "OnTimelineFinished")->HasAllPropertyFlags(CPF_BlueprintAssignable));
	EXPECT_EQ(FindProperty<FEnumProperty>(Timeline, "inputLightUnit")->ElementSize, 1);
	for (const char* Name : {"randomizeStart", "randomizeLength", "normalizeCurve", "startTicking"})
	{
		EXPECT_TRUE(FindProperty<FBoolProperty>(Timeline, Name)->IsNativeBool()) << Name;
	}

	ExpectDefaults(Timeline, {
		{"lights", "[]"},
		{"materialHelpers", "[]"},
		{"intensityCurve", "null"},
		{"randomizeStart", "true"},
		{"randomizeLength", "false"},
		{"minLength", "0.5"},
		{"maxLength", "2.0"},
		{"normalizeCurve", "false"},
		{"startTicking", "true"},
		{"inputLightUnit", R"("ELightUnits::Unitless")"},
	});
	// The event has no row in the table of defaults, so the delegate is read straight from the
	// class default object and asked whether anything is bound.
	EXPECT_FALSE(ValueOf<FMulticastScriptDelegate>(Timeline->GetDefaultObject(), "OnTimelineFinished").IsBound());
	// Compares pointers, so the property must refer to the very function object registered for the
	// delegate, not merely to one with the same signature.
	EXPECT_EQ(FindProperty<FMulticastDelegateProperty>(Timeline, "OnTimelineFinished")->SignatureFunction,
		Types().Delegate("OnLightTimelineFinished"));

	UScriptStruct* Light = Types().Struct("LightUpdate");
	UScriptStruct* Material = Types().Struct("LightMaterialUpdate");
	ExpectBlueprintStruct(Light);
	ExpectBlueprintStruct(Material);
	ExpectOwnProperties(Light, {
		{"light", "ULightComponent*", EditPublic, "LightUpdate"},
		{"multiplier", "float", EditPublic, "LightUpdate"},
	});
	ExpectOwnProperties(Material, {
		{"material", "UMaterialHelper*", EditPublic, "LightMaterialUpdate"},
		{"propertyName", "FName", EditPublic, "LightMaterialUpdate"},
		{"multiplier", "float", EditPublic, "LightMaterialUpdate"},
	});
	// These references live in structs, not in a component, and still have to be marked as
	// instanced.
	ExpectInstancedReference(Light, "light");
	ExpectInstancedReference(Material, "material");
	ExpectDefaults(Light, {{"light", "null"}, {"multiplier", "0.0"}});
	ExpectDefaults(Material, {{"material", "null"}, {"propertyName", R"("None")"}, {"multiplier", "0.0"}});

	UFunction* Finished = Types().Delegate("OnLightTimelineFinished");
	EXPECT_EQ(UE::FunctionFlagNames(Finished->FunctionFlags), UE::FunctionFlagNames(FUNC_MulticastDelegate | FUNC_Public | FUNC_Delegate));
	// The event passes no arguments, so a listener learns only that a timeline finished and not
	// which one.
	EXPECT_EQ(Finished->NumParms, 0);
}

// Checks the signatures first, then calls every listed function on one object. The single
// comparison at the end therefore covers the combined effect of all the calls.
TEST_F(GfxRenderingTest, LightTimelineCallsAreCosmeticAndChangeNothing)
{
	UClass* Timeline = Types().Class("LightIntensityTimelineComponent");
	// The order of the rows counts. Their names are collected in the loop below and compared as a
	// list with what FunctionNames returns, so a new function has to be inserted at the matching
	// place, here alphabetical.
	const std::vector<FExpectedFunction> Expected = {
		{"AddLight", CosmeticCallable, {{"light", "ULightComponent*", InParam}, {"multiplier", "float", InParam}}},
		{"AddMaterialHelper", CosmeticCallable, {{"matHelper", "UMaterialHelper*", InParam}, {"propName", "FName", InParam}, {"multiplier", "float", InParam}}},
		{"DeactivateTick", CosmeticCallable, {}},
		{"RegisterForTick", CosmeticCallable, {}},
		{"Reset", CosmeticCallable, {}},
		{"SetLightCurve", CosmeticCallable, {{"lightcurve", "UCurveFloat*", InParam}}},
		{"SetLightToMaxValue", CosmeticCallable, {}},
		{"SetMaxLength", CosmeticCallable, {{"newMaxValue", "float", InParam}}},
		{"SetMinLength", CosmeticCallable, {{"newMinValue", "float", InParam}}},
		{"SetRandomizeLength", CosmeticCallable, {{"isRandom", "bool", InParam}}},
	};
	TArray<FString> Names;
	for (const FExpectedFunction& Function : Expected)
	{
		ExpectFunction(Timeline, Function);
		Names.Add(Function.Name);
	}
	EXPECT_EQ(FunctionNames(Timeline), Names);
	for (const char* Name : {"AddLight", "AddMaterialHelper"})
	{
		// ChildProperties heads the parameter list, so this is the first parameter: light for
		// AddLight and matHelper for AddMaterialHelper. Putting another parameter in front would
		// make the check look at the wrong one.
		const FProperty* Component = Timeline->FindFunctionByName(Name)->ChildProperties;
		EXPECT_EQ(Component->GetMetaData("EditInline").View(), "true") << Name << " takes a component";
		EXPECT_TRUE(Component->HasAllPropertyFlags(CPF_InstancedReference)) << Name;
	}

	// Every call with null, None, inverted or negative arguments: lists, lengths, curve and tick stay as they were.
	UObject* Placed = NewObject<UObject>(nullptr, Timeline);
	UObject* Curve = NewObject<UObject>(nullptr, Types("Engine").Class("CurveFloat"));
	UObject* Helper = NewObject<UObject>(nullptr, Types().Class("MaterialHelper"));
	// Taken before any call and compared at the end, so the test does not depend on whether a new
	// component starts out active. The cast is valid because the class derives from
	// UActorComponent.
	const bool bWasActive = static_cast<UActorComponent*>(Placed)->IsActive();
	// The maximum is the negated minimum, giving the pairs -1 and 1, 0 and 0, then 5 and -5. The
	// last pair is inverted and differs from the defaults 0.5 and 2.0, so stored lengths would be
	// visible afterwards.
	for (float Value : {-1.0f, 0.0f, 5.0f})
	{
		FParameterRecord Minimum(Timeline->FindFunctionByName("SetMinLength"));
		Minimum.Param<float>("newMinValue") = Value;
		Minimum.Call(Placed);
		FParameterRecord Maximum(Timeline->FindFunctionByName("SetMaxLength"));
		Maximum.Param<float>("newMaxValue") = -Value;
		Maximum.Call(Placed);
	}
	FParameterRecord AddLight(Timeline->FindFunctionByName("AddLight"));
	AddLight.Param<float>("multiplier") = 2.0f;
	AddLight.Call(Placed);
	// The first round passes null with the name None, the second a real helper with a real name,
	// so the list has to stay empty even for a well-formed call. The cast on nullptr is needed
	// because the braced list must have one element type.
	for (UObject* Argument : {static_cast<UObject*>(nullptr), Helper})
	{
		FParameterRecord AddHelper(Timeline->FindFunctionByName("AddMaterialHelper"));
		AddHelper.Param<UObject*>("matHelper") = Argument;
		AddHelper.Param<FName>("propName") = Argument ? FName("Intensity") : FName();
		AddHelper.Param<float>("multiplier") = 2.0f;
		AddHelper.Call(Placed);
	}
	for (bool bRandom : {true, false})
	{
		FParameterRecord Call(Timeline->FindFunctionByName("SetRandomizeLength"));
		Call.Param<bool>("isRandom") = bRandom;
		Call.Call(Placed);
	}
	FParameterRecord SetCurve(Timeline->FindFunctionByName("SetLightCurve"));
	// A real curve object is passed, so finding intensityCurve still null afterwards shows that
	// the call did not store it.
	SetCurve.Param<UObject*>("lightcurve") = Curve;
	SetCurve.Call(Placed);
	// These four take no parameters, so an empty record is enough to call them.
	for (const char* Name : {"RegisterForTick", "DeactivateTick", "Reset", "SetLightToMaxValue"})
	{
		FParameterRecord Call(Timeline->FindFunctionByName(Name));
		Call.Call(Placed);
	}
	ExpectValues(Placed, {{"lights", "[]"}, {"materialHelpers", "[]"}, {"intensityCurve", "null"}, {"randomizeLength", "false"}, {"minLength", "0.5"}, {"maxLength", "2.0"}});
	EXPECT_EQ(static_cast<UActorComponent*>(Placed)->IsActive(), bWasActive);
	for (UObject* Object : {Placed, Curve, Helper}) Object->ConditionalBeginDestroy();
}

// Covers two separate groups: the outline component with its cloned materials and meshes, then the
// render strategies with their command lists. Each group is checked by reflection first and by
// calls afterwards.
TEST_F(GfxRenderingTest, OutlinesKeepTransientClonesAndBatchCommands)
{
	UClass* Outline = Types().Class("OuterlineComponent");
	ExpectComponentClass(Outline, "/Script/Engine.SceneComponent", "Trigger PhysicsVolume");
	// Used again for the private lists of the stencil strategy further down, so a change here
	// affects both classes.
	constexpr EPropertyFlags PrivateTransient = InstanceOnlyTransient | CPF_NativeAccessSpecifierPrivate;
	ExpectOwnProperties(Outline, {
		{"CloneCustomDepthMaterial", "UMaterialInterface*", CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierProtected, "OuterlineComponent"},
		{"CloneTranslucentMaterial", "UMaterialInterface*", CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierProtected, "OuterlineComponent"},
		{"_cloneCustomDepthMaterialDynamic", "UMaterialInstanceDynamic*", PrivateTransient, "OuterlineComponent", true},
		{"_cloneTranslucentMaterialDynamic", "UMaterialInstanceDynamic*", PrivateTransient, "OuterlineComponent", true},
		{"_customDepthSkeletalMesh", "USkeletalMeshComponent*", PrivateTransient, "OuterlineComponent", true},
		{"_overlaySkeletalMesh", "USkeletalMeshComponent*", PrivateTransient, "OuterlineComponent", true},
	});
	ExpectInstancedReference(Outline, "_customDepthSkeletalMesh");
	ExpectInstancedReference(Outline, "_overlaySkeletalMesh");
	ExpectFunction(Outline, {"SetIntensity", MemberCallable, {{"intensity", "float", InParam}}});

	UObject* Placed = NewObject<UObject>(nullptr, Outline);
	for (float Value : AnyFloats)
	{
		FParameterRecord Call(Outline->FindFunctionByName("SetIntensity"));
		Call.Param<float>("intensity") = Value;
		Call.Call(Placed);
	}
	// None of the component's own properties holds an intensity, so the evidence is indirect:
	// after four calls, no material instance or mesh may have been created or assigned.
	ExpectValues(Placed, {
		{"CloneCustomDepthMaterial", "null"},
		{"CloneTranslucentMaterial", "null"},
		{"_cloneCustomDepthMaterialDynamic", "null"},
		{"_cloneTranslucentMaterialDynamic", "null"},
		{"_customDepthSkeletalMesh", "null"},
		{"_overlaySkeletalMesh", "null"},
	});
	Placed->ConditionalBeginDestroy();

	UClass* Base = Types().Class("BaseOutlineRenderStrategy");
	UClass* Stencil = Types().Class("StencilOutlineRenderStrategy");
	// The strategies derive from UObject rather than from a component, so the component helper
	// with its spawnable and instanced checks does not apply to them.
	ExpectExportedBlueprintClass(Base, "/Script/CoreUObject.Object");
	ExpectExportedBlueprintClass(Stencil, "/Script/GfxToolkit.BaseOutlineRenderStrategy");
	EXPECT_FALSE(Base->HasAnyClassFlags(CLASS_EditInlineNew));
	ExpectOwnProperties(Base, {
		{"_batchCommands", "TArray<UBatchMeshCommands*>", InstanceOnlyTransient | CPF_NativeAccessSpecifierProtected, "BaseOutlineRenderStrategy"},
	});
	ExpectOwnProperties(Stencil, {
		{"_replacementMaterials", "TArray<UMaterialInterface*>", PrivateTransient, "StencilOutlineRenderStrategy", true},
		{"_translucentCopies", "TArray<UBatchMeshCommands*>", PrivateTransient, "StencilOutlineRenderStrategy", true},
	});
	ExpectInstancedReference(Base, "_batchCommands");
	ExpectInstancedReference(Stencil, "_translucentCopies");
	// Materials are shared assets and are referenced plainly, in contrast to the batch commands in
	// the neighbouring list, whose elements must be instanced.
	EXPECT_FALSE(FindProperty<FArrayProperty>(Stencil, "_replacementMaterials")->Inner->HasAnyPropertyFlags(CPF_InstancedReference));
	ExpectFunction(Stencil, {"EnableCopyStencilToCustomStencil", StaticCallable, {{"enabled", "bool", InParam}}});
	EXPECT_EQ(Base->Children, nullptr);

	// Created before the static calls, so it would show any effect they had on an existing
	// strategy. Being of the derived class, it also carries the base's _batchCommands.
	UObject* Strategy = NewObject<UObject>(nullptr, Stencil);
	for (bool bEnabled : {true, false})
	{
		FParameterRecord Call(Stencil->FindFunctionByName("EnableCopyStencilToCustomStencil"));
		Call.Param<bool>("enabled") = bEnabled;
		// The function is static and needs no particular instance, so the class default object
		// serves as the target.
		Call.CallOnDefaultObject();
	}
	ExpectValues(Strategy, {{"_batchCommands", "[]"}, {"_replacementMaterials", "[]"}, {"_translucentCopies", "[]"}});
	Strategy->ConditionalBeginDestroy();
}

// Gathers the types that need only a few checks each. Only ClippableProviderComponent and
// AlternatingColor declare properties, so only they get a property table.
TEST_F(GfxRenderingTest, SmallRenderingTypesHoldTheirDefaults)
{
	ExpectComponentClass(Types().Class("ClippableProviderComponent"), "/Script/Engine.ActorComponent", "");
	ExpectComponentClass(Types().Class("InFrustumComponent"), "/Script/Engine.ActorComponent", "");
	ExpectExportedBlueprintClass(Types().Class("GfxToolkit"), "/Script/Engine.BlueprintFunctionLibrary");
	// ChildProperties is null when a class declares no property of its own. GfxToolkit is left out
	// of the matching check on functions below, because it declares ActivateVFX.
	for (const char* Name : {"InFrustumComponent", "GfxToolkit"}) EXPECT_EQ(Types().Class(Name)->ChildProperties, nullptr) << Name;
	EXPECT_EQ(Types().Class("InFrustumComponent")->Children, nullptr);

	UClass* Clippable = Types().Class("ClippableProviderComponent");
	ExpectOwnProperties(Clippable, {
		{"_ignoredPrimitives", "TSet<UPrimitiveComponent*>", CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPrivate, "ClippableProviderComponent", true},
	});
	// The one set among these references, so the helper reaches the instanced flag through the
	// set's element property.
	ExpectInstancedReference(Clippable, "_ignoredPrimitives");

	// Not exported whole: the class flags say so, and nothing but its construction leaves the library.
	UClass* Alternating = Types().Class("AlternatingColor");
	// Placed in the test body itself, so a missing class ends the test before the lines below
	// dereference it.
	ASSERT_TRUE(Alternating);
	EXPECT_EQ(Alternating->GetSuperClass(), UObject::StaticClass());
	EXPECT_FALSE(Alternating->HasAnyClassFlags(CLASS_RequiredAPI | CLASS_MinimalAPI | CLASS_Abstract));
	EXPECT_EQ(Alternating->GetMetaData("IsBlueprintBase").View(), "true");
	EXPECT_EQ(Alternating->GetMetaData("BlueprintType").View(), "true");
	ExpectOwnProperties(Alternating, {
		{"FirstColor", "FLinearColor", CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPrivate, "AlternatingColor", true},
		{"SecondColor", "FLinearColor", CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPrivate, "AlternatingColor", true},
		{"ColorChangePeriod", "float", CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPrivate, "AlternatingColor", true},
	});
	UObject* Colors = NewObject<UObject>(nullptr, Alternating);
	// Alpha is 0 as well, which sets this apart from FLinearColor::Black, whose alpha is 1.
	const char* const TransparentBlack = R"({"R":0.0,"G":0.0,"B":0.0,"A":0.0})";
	ExpectValues(Colors, {{"FirstColor", TransparentBlack}, {"SecondColor", TransparentBlack}, {"ColorChangePeriod", "1.0"}});
	Colors->ConditionalBeginDestroy();
}

// Checks signatures and parameter metadata, then calls the functions with empty, null and repeated
// entries.
TEST_F(GfxRenderingTest, IgnoredPrimitivesAndEffectsStayAsTheyWere)
{
	UClass* Clippable = Types().Class("ClippableProviderComponent");
	// Both functions take the same parameter, so one description serves both. It uses ConstParam
	// rather than InParam because the array arrives as a const reference.
	const std::vector<FExpectedParam> Primitives = {{"ignoredPrimitives", "TArray<UPrimitiveComponent*>", ConstParam}};
	ExpectFunction(Clippable, {"AddIgnoredPrimitives", MemberCallable, Primitives});
	ExpectFunction(Clippable, {"SetIgnoredPrimitives", MemberCallable, Primitives});
	EXPECT_EQ(FunctionNames(Clippable), (TArray<FString>{"AddIgnoredPrimitives", "SetIgnoredPrimitives"}));
	ExpectFunction(Types().Class("GfxToolkit"), {"ActivateVFX", StaticCallable,
		{{"skeletalMeshComponent", "USkeletalMeshComponent*", InParam}, {"active", "bool", InParam}}});

	for (const char* Name : {"AddIgnoredPrimitives", "SetIgnoredPrimitives"})
	{
		SCOPED_TRACE(Name);
		const FProperty* Param = Clippable->FindFunctionByName(Name)->ChildProperties;
		EXPECT_TRUE(Param->HasMetaData("NativeConst")) << "the native parameter is const";
		EXPECT_EQ(Param->GetMetaData("EditInline").View(), "true");
	}
	EXPECT_EQ(Types().Class("GfxToolkit")->FindFunctionByName("ActivateVFX")->ChildProperties->GetMetaData("EditInline").View(), "true");

	UObject* Component = NewObject<UObject>(nullptr, Clippable);
	UObject* Primitive = NewObject<UObject>(nullptr, Types("Engine").Class("StaticMeshComponent"));
	// An empty array, two nulls and the same primitive twice, so Num is 0, 2 and 2. A set would
	// fold the repeated primitive into one entry, but here even that one entry must not appear.
	const TArray<TArray<UObject*>> Arguments = {{}, {nullptr, nullptr}, {Primitive, Primitive}};
	for (const char* Name : {"AddIgnoredPrimitives", "SetIgnoredPrimitives"})
	{
		for (const TArray<UObject*>& Argument : Arguments)
		{
			// The component is shared by all six calls while the record is new each time. Checking
			// after every call names the exact function and argument that first left something in
			// the set.
			FParameterRecord Call(Clippable->FindFunctionByName(Name));
			Call.Param<TArray<UObject*>>("ignoredPrimitives") = Argument;
			Call.Call(Component);
			EXPECT_EQ(ValueText(Component, "_ignoredPrimitives"), "[]") << Name << " with " << Argument.Num() << " entries";
			// The record still owns the argument after the call, so its count shows whether the
			// callee emptied or extended the array it was given.
			EXPECT_EQ(Call.Param<TArray<UObject*>>("ignoredPrimitives").Num(), Argument.Num()) << "the caller's array is left alone";
		}
	}
	// Two mesh arguments with both flag values make four calls. No state is compared afterwards:
	// the calls only have to return.
	for (UObject* Mesh : {static_cast<UObject*>(nullptr), Primitive})
	{
		for (bool bActive : {false, true})
		{
			FParameterRecord Call(Types().Class("GfxToolkit")->FindFunctionByName("ActivateVFX"));
			Call.Param<UObject*>("skeletalMeshComponent") = Mesh;
			Call.Param<bool>("active") = bActive;
			Call.CallOnDefaultObject();
		}
	}
	Primitive->ConditionalBeginDestroy();
	Component->ConditionalBeginDestroy();
}

// Checks the two expression classes through reflection, then through the virtual functions the
// engine calls on a custom output. The classes share one loop for their traits, while their inputs
// differ and are checked one by one.
TEST_F(GfxRenderingTest, CustomColorExpressionsNameTheirOwnOutputFunctions)
{
	UClass* Output = Types().Class("MaterialExpressionKILNCustomColorOutput");
	UClass* Sampler = Types().Class("MaterialExpressionKILNCustomColorSampler");
	for (UClass* Class : {Output, Sampler})
	{
		ASSERT_TRUE(Class);
		SCOPED_TRACE(*Class->GetName());
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), "/Script/Engine.MaterialExpressionCustomOutput");
		// Masking with six flags and comparing with three tests both sides at once: config,
		// optional and collapsed categories must be set, while abstract and the two API flags must
		// be clear. Flags outside the mask are ignored.
		EXPECT_EQ(Class->ClassFlags & (CLASS_Config | CLASS_Optional | CLASS_CollapseCategories | CLASS_Abstract | CLASS_RequiredAPI | CLASS_MinimalAPI),
			CLASS_Config | CLASS_Optional | CLASS_CollapseCategories);
		EXPECT_EQ(Class->ClassConfigName, FName("MaterialExpressions"));
		// Compared character for character, so the repeated word is part of the expected text.
		EXPECT_EQ(Class->GetMetaData("HideCategories").View(), "Object Object");
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		EXPECT_EQ(Class->Children, nullptr) << "declares no function";
	}
	ExpectOwnProperties(Output, {{"Input", "FExpressionInput", CPF_Edit | CPF_NativeAccessSpecifierPublic, "MaterialExpressionKILNCustomColorOutput"}});
	EXPECT_EQ(Sampler->ChildProperties, nullptr);

	// What material compilation asks of a custom output: each answers without failing, under a name of its own.
	auto* OutputExpression = static_cast<UMaterialExpressionCustomOutput*>(NewObject<UObject>(nullptr, Output));
	auto* SamplerExpression = static_cast<UMaterialExpressionCustomOutput*>(NewObject<UObject>(nullptr, Sampler));
	EXPECT_EQ(OutputExpression->GetFunctionName(), "GetKILNCustomColorOutput");
	EXPECT_EQ(SamplerExpression->GetFunctionName(), "GetKILNCustomColorSampler");
	// The name shown to the user has to be the same text as the function name.
	EXPECT_EQ(OutputExpression->GetDisplayName(), OutputExpression->GetFunctionName());
	EXPECT_EQ(OutputExpression->GetNumOutputs(), 1);
	EXPECT_EQ(SamplerExpression->GetNumOutputs(), 1);

	// The output's one input is its empty Input property; the sampler has none.
	const TArray<FExpressionInput*> Inputs = OutputExpression->GetInputs();
	// Stops the test unless there is exactly one input, because the lines below index element 0.
	ASSERT_EQ(Inputs.Num(), 1);
	// Compares addresses: the returned pointer must lead to the Input member inside this very
	// object. A pointer to a copy would pass the value checks below, but a connection made through
	// it would never reach the property.
	EXPECT_EQ(static_cast<void*>(Inputs[0]), FindProperty(Output, "Input")->ContainerPtrToValuePtr<void>(OutputExpression));
	EXPECT_EQ(Inputs[0]->Expression, nullptr);
	EXPECT_EQ(Inputs[0]->OutputIndex, 0);
	EXPECT_TRUE(Inputs[0]->InputName.IsNone());
	// A mask of 0 means that no channels are picked out of the connected value.
	EXPECT_EQ(Inputs[0]->Mask, 0);
	EXPECT_EQ(SamplerExpression->GetInputs().Num(), 0);
	OutputExpression->ConditionalBeginDestroy();
	SamplerExpression->ConditionalBeginDestroy();
}

// Tests both directions: the listed symbols must be exported, and three chosen ones must not be
// found.
TEST_F(GfxRenderingTest, ExportsItsClassesButOnlyTheConstructionOfColoursAndExpressions)
{
	// Each row pairs a symbol mangled by the Itanium C++ ABI with its readable form. In
	// _ZN19UInFrustumComponentC1Ev, 19 is the length of the class name, C1 marks the
	// complete-object constructor and v an empty parameter list. Renaming a class or changing a
	// parameter type therefore changes the symbol, and both columns must be updated together.
	ExpectExports("GfxToolkit", {
		{"_ZN37UVELReflectionCaptureSpawnerComponentC1Ev", "UVELReflectionCaptureSpawnerComponent::UVELReflectionCaptureSpawnerComponent()"},
		{"_ZN37UVELReflectionCaptureSpawnerComponent13SetBrightnessEf", "UVELReflectionCaptureSpawnerComponent::SetBrightness(float)"},
		{"_ZN40UVELBoxReflectionCaptureSpawnerComponent21GetPrivateStaticClassEv", "UVELBoxReflectionCaptureSpawnerComponent::GetPrivateStaticClass()"},
		{"_ZN43UVELSphereReflectionCaptureSpawnerComponentC1Ev", "UVELSphereReflectionCaptureSpawnerComponent::UVELSphereReflectionCaptureSpawnerComponent()"},
		{"_ZN31UVELCullDistanceVolumeComponentC1Ev", "UVELCullDistanceVolumeComponent::UVELCullDistanceVolumeComponent()"},
		{"_ZN24FVELCullDistanceSizePair12StaticStructEv", "FVELCullDistanceSizePair::StaticStruct()"},
		{"_ZN32ULightIntensityTimelineComponent8AddLightEP15ULightComponentf", "ULightIntensityTimelineComponent::AddLight(ULightComponent*, float)"},
		{"_ZN12FLightUpdateC1Ev", "FLightUpdate::FLightUpdate()"},
		{"_ZN20FLightMaterialUpdateC1Ev", "FLightMaterialUpdate::FLightMaterialUpdate()"},
		{"_Z40FOnLightTimelineFinished_DelegateWrapperRK24FMulticastScriptDelegate",
			"FOnLightTimelineFinished_DelegateWrapper(FMulticastScriptDelegate const&)"},
		{"_ZN19UOuterlineComponent12SetIntensityEf", "UOuterlineComponent::SetIntensity(float)"},
		{"_ZN29UStencilOutlineRenderStrategy32EnableCopyStencilToCustomStencilEb", "UStencilOutlineRenderStrategy::EnableCopyStencilToCustomStencil(bool)"},
		{"_ZN26UBaseOutlineRenderStrategyC1Ev", "UBaseOutlineRenderStrategy::UBaseOutlineRenderStrategy()"},
		{"_ZN27UClippableProviderComponent20AddIgnoredPrimitivesERK6TArrayIP19UPrimitiveComponentE",
			"UClippableProviderComponent::AddIgnoredPrimitives(TArray<UPrimitiveComponent*> const&)"},
		{"_ZN19UInFrustumComponentC1Ev", "UInFrustumComponent::UInFrustumComponent()"},
		{"_ZN11UGfxToolkit11ActivateVFXEP22USkeletalMeshComponentb", "UGfxToolkit::ActivateVFX(USkeletalMeshComponent*, bool)"},
		{"_ZN17UAlternatingColorC1Ev", "UAlternatingColor::UAlternatingColor()"},
		{"_Z36Z_Construct_UClass_UAlternatingColorv", "Z_Construct_UClass_UAlternatingColor()"},
		{"_ZN40UMaterialExpressionKILNCustomColorOutputC1Ev", "UMaterialExpressionKILNCustomColorOutput::UMaterialExpressionKILNCustomColorOutput()"},
		{"_Z59Z_Construct_UClass_UMaterialExpressionKILNCustomColorOutputv", "Z_Construct_UClass_UMaterialExpressionKILNCustomColorOutput()"},
		{"_ZN41UMaterialExpressionKILNCustomColorSamplerC1Ev", "UMaterialExpressionKILNCustomColorSampler::UMaterialExpressionKILNCustomColorSampler()"},
		{"_Z71Z_Construct_UClass_UMaterialExpressionKILNCustomColorSampler_NoRegisterv",
			"Z_Construct_UClass_UMaterialExpressionKILNCustomColorSampler_NoRegister()"},
	});

	// The rest of those three classes stays inside the library.
	void* Library = dlopen(*FModuleManager::GetLibraryFileName("GfxToolkit"), RTLD_LAZY | RTLD_NOLOAD);
	// RTLD_NOLOAD never loads anything and only returns a handle to a library already in the
	// process. Null here means the module is not loaded under that file name.
	ASSERT_TRUE(Library);
	// One symbol for each of the three classes. GetFunctionName is callable in the expression test
	// although its symbol is hidden, because that call goes through the virtual table and needs no
	// exported name.
	for (const char* Hidden : {"_ZN17UAlternatingColor21GetPrivateStaticClassEv", "_ZNK40UMaterialExpressionKILNCustomColorOutput15GetFunctionNameEv",
			 "_ZN41UMaterialExpressionKILNCustomColorSampler21GetPrivateStaticClassEv"})
	{
		// The mangled name is added to the message because the loop reports from the same line for
		// each symbol.
		EXPECT_EQ(dlsym(Library, Hidden), nullptr) << Hidden;
	}
	// Even with RTLD_NOLOAD, a successful dlopen adds a reference to the library. This gives back
	// that one reference and leaves the module loaded for its other users.
	dlclose(Library);
}
