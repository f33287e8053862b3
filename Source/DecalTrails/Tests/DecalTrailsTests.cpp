/*
 * Checks the DecalTrails module through Unreal's reflection data instead of including its headers.
 * Classes are looked up by name, then their flags, properties, defaults, subobjects and functions
 * are compared with tables written out here. Later tests also create splines and call their
 * functions through reflected parameter records. Because names and values are spelled out,
 * renaming, reordering or retuning a property in the headers means updating these tables as well.
 */
#include "Components/SplineComponent.h"
#include "ModuleTest.h"

using namespace ReflectionTest;

namespace
{
	// Takes the reflected name, which has no U prefix: UDecalSplineComponent is looked up as
	// "DecalSplineComponent".
	UClass* ClassNamed(const char* Name)
	{
		return Types("DecalTrails").Class(Name);
	}

	// Counts the points of a curve property without knowing its C++ type, so both the vector and
	// the float curve can go through it. Name must be a struct property of the object that has an
	// array called Points.
	int32 NumPoints(const UObject* Curves, const char* Name)
	{
		const FStructProperty* Curve = FindProperty<FStructProperty>(Curves->GetClass(), Name);
		const FArrayProperty* Points = FindProperty<FArrayProperty>(Curve->Struct, "Points");
		// Two offsets are applied in turn: the inner call goes from the object to the curve
		// struct, the outer one from the struct to its Points array. The helper then reads the
		// array's length through the property's own element type.
		return FScriptArrayHelper(Points, Points->ContainerPtrToValuePtr<void>(Curve->ContainerPtrToValuePtr<void>(Curves))).Num();
	}
}

using DecalTrailsTest = TModuleTest<"DecalTrails">;

// Pins the set of reflected types, their base classes and their class flags.
TEST_F(DecalTrailsTest, RegistersFourExportedClassesAndTwoStructures)
{
	// The counts cover the four classes and two structures of the module, so adding or removing a
	// reflected type changes this line.
	ExpectGameModule("DecalTrails", {.Classes = 4, .Structures = 2});
	ExpectExportedBlueprintClass(ClassNamed("DecalSplineComponent"), "/Script/Engine.SplineComponent");
	ExpectExportedBlueprintClass(ClassNamed("DecalSplineMetadata"), "/Script/Engine.SplineMetadata");
	ExpectExportedBlueprintClass(ClassNamed("DecalSplinePresetDataAsset"), "/Script/Engine.DataAsset");
	ExpectExportedBlueprintClass(ClassNamed("DecalDistanceFadeComponent"), "/Script/Engine.ActorComponent");

	UClass* Spline = ClassNamed("DecalSplineComponent");
	// The spline's own UCLASS line names no hidden categories, so this list comes down from its
	// base classes and can change with them.
	EXPECT_EQ(Spline->GetMetaData("HideCategories").View(), "Physics Collision Lighting Rendering Mobile Trigger VirtualTexture");
	struct FClassFlagsCase
	{
		const char* Name;
		bool bSpawnable;
		EClassFlags Flags; // among EditInlineNew and DefaultToInstanced
	};
	// Neither component header asks for DefaultToInstanced; both inherit it from the engine's
	// component base. EditInlineNew on the preset comes from its own UCLASS line, and the metadata
	// class has neither flag.
	for (const FClassFlagsCase& Case : {FClassFlagsCase{"DecalSplineComponent", true, CLASS_DefaultToInstanced},
			 FClassFlagsCase{"DecalDistanceFadeComponent", true, CLASS_DefaultToInstanced},
			 FClassFlagsCase{"DecalSplineMetadata", false, CLASS_None},
			 FClassFlagsCase{"DecalSplinePresetDataAsset", false, CLASS_EditInlineNew}})
	{
		UClass* Class = ClassNamed(Case.Name);
		EXPECT_EQ(Class->HasMetaData("BlueprintSpawnableComponent"), Case.bSpawnable) << Case.Name;
		// The mask drops the other class flags, so the comparison is about these two alone.
		// CLASS_None therefore means that neither is set, not that the class has no flags.
		EXPECT_EQ(Class->ClassFlags & (CLASS_EditInlineNew | CLASS_DefaultToInstanced), Case.Flags) << Case.Name;
	}

	for (const char* Name : {"DecalSplineCurveDefaults", "DecalSplineSegmentParameters"}) { ExpectBlueprintStruct(Types().Struct(Name)); }
	// A null ChildProperties means the structure has no reflected properties at all.
	EXPECT_EQ(Types().Struct("DecalSplineSegmentParameters")->ChildProperties, nullptr);
}

// Each table follows the declaration order of its header, so moving a property there means moving
// its row here.
TEST_F(DecalTrailsTest, DeclaresEveryPropertyInOrderWithItsFlags)
{
	const char* Category = "DecalSplineComponent";
	// The rows give name, type, flags and category. The final true appears just on the two private
	// properties, which are also the two declared with AllowPrivateAccess.
	ExpectOwnProperties(ClassNamed("DecalSplineComponent"),
		{
			{"DecalSplineCurveDefaults", "FDecalSplineCurveDefaults", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"DecalMaterial", "UMaterialInterface*", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"DecalPreset", "UDecalSplinePresetDataAsset*", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"DecalDistanceFade", "UDecalDistanceFadeComponent*", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"bParameterOverrideEnabled", "bool", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"TrailStretchOverride", "float", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"TrailWidthOverride", "float", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"TrailTextureOffsetOverride", "float", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"FadeInSpeedOverride", "float", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"FadeOutSpeedOverride", "float", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"NoiseMaskStrengthOverride", "float", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"RoughnessOverride", "float", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"bColourTintEnabledOverride", "bool", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"ColourTintOverride", "FLinearColor", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"ColourBrightnessOverride", "float", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"SortOrderOverride", "int32", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"bProjectDecalAlongZAxisOverride", "bool", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"DecalMargin", "float", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"Decals", "TArray<UDecalComponent*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category, true},
			{"DecalSplineMetadata", "UDecalSplineMetadata*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
		});
	// The curve types appear under their own names, not as templates, since each is a reflected
	// struct.
	ExpectOwnProperties(ClassNamed("DecalSplineMetadata"),
		{
			{"NormalVector", "FInterpCurveVector", EditAnywhereBlueprintReadWrite | PublicMember, "DecalSplineMetadata"},
			{"TrailWidth", "FInterpCurveFloat", EditAnywhereBlueprintReadWrite | PublicMember, "DecalSplineMetadata"},
		});
	// Both caches are private, transient and editable on instances only, while the fade distance
	// can also be edited on class defaults.
	ExpectOwnProperties(ClassNamed("DecalDistanceFadeComponent"),
		{
			{"DecalFadeDistance", "float", EditAnywhereBlueprintReadWrite | PublicMember, "DecalDistanceFadeComponent"},
			{"_cachedDecalCollection", "TArray<UDecalComponent*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"DecalDistanceFadeComponent", true},
			{"_cachedPlayerController", "TWeakObjectPtr<AVELPlayerController>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"DecalDistanceFadeComponent", true},
		});
	// The type text in the table doesn't say which module the controller comes from, so the class
	// path is checked separately. Reflected paths leave out the A prefix of AVELPlayerController.
	EXPECT_EQ(CastField<FWeakObjectProperty>(FindProperty(ClassNamed("DecalDistanceFadeComponent"), "_cachedPlayerController"))
				  ->PropertyClass->GetPathName(),
		"/Script/Velmora.VELPlayerController");
	const char* Preset = "DecalSplinePresetDataAsset";
	// Preset serves as both the class name and the category here, since the two strings are the
	// same.
	ExpectOwnProperties(ClassNamed(Preset),
		{
			{"BaseTexture", "UTexture2D*", EditAnywhereBlueprintReadWrite | PublicMember, Preset},
			{"NormalTexture", "UTexture2D*", EditAnywhereBlueprintReadWrite | PublicMember, Preset},
			{"NoiseTexture", "UTexture2D*", EditAnywhereBlueprintReadWrite | PublicMember, Preset},
			{"bColourTintEnabled", "bool", EditAnywhereBlueprintReadWrite | PublicMember, Preset},
			{"ColourTint", "FLinearColor", EditAnywhereBlueprintReadWrite | PublicMember, Preset},
			{"Roughness", "float", EditAnywhereBlueprintReadWrite | PublicMember, Preset},
			{"ColourBrightness", "float", EditAnywhereBlueprintReadWrite | PublicMember, Preset},
			{"TrailStretch", "float", EditAnywhereBlueprintReadWrite | PublicMember, Preset},
			{"TrailWidth", "float", EditAnywhereBlueprintReadWrite | PublicMember, Preset},
			{"TrailTextureOffset", "float", EditAnywhereBlueprintReadWrite | PublicMember, Preset},
			{"FadeInSpeed", "float", EditAnywhereBlueprintReadWrite | PublicMember, Preset},
			{"FadeOutSpeed", "float", EditAnywhereBlueprintReadWrite | PublicMember, Preset},
			{"NoiseMaskStrength", "float", EditAnywhereBlueprintReadWrite | PublicMember, Preset},
			{"SortOrder", "int32", EditAnywhereBlueprintReadWrite | PublicMember, Preset},
			{"bProjectDecalAlongZAxis", "bool", EditAnywhereBlueprintReadWrite | PublicMember, Preset},
		});
	// DecalSplineSegmentParameters needs no table, as the first test expects it to have no
	// properties.
	ExpectOwnProperties(Types().Struct("DecalSplineCurveDefaults"),
		{
			{"DefaultDecalNormal", "FVector", EditAnywhereBlueprintReadWrite | PublicMember, "DecalSplineCurveDefaults"},
			{"DefaultDecalTrailWidth", "float", EditAnywhereBlueprintReadWrite | PublicMember, "DecalSplineCurveDefaults"},
		});
}

// Separates owned objects, which are edited in place, from plain references, and checks how the
// switches are stored.
TEST_F(DecalTrailsTest, InstancedReferencesEditInlineAndBoolsAreNative)
{
	struct FInstancedCase
	{
		const char* Class;
		const char* Property;
		bool bInstanced;
	};
	// The last two rows are the counterexamples: DecalSplineMetadata is a default subobject and
	// DecalPreset a shared asset, yet neither property is declared Instanced.
	for (const FInstancedCase& Case :
		{FInstancedCase{"DecalSplineComponent", "DecalDistanceFade", true}, FInstancedCase{"DecalSplineComponent", "Decals", true},
			FInstancedCase{"DecalDistanceFadeComponent", "_cachedDecalCollection", true},
			FInstancedCase{"DecalSplineComponent", "DecalSplineMetadata", false},
			FInstancedCase{"DecalSplineComponent", "DecalPreset", false}})
	{
		SCOPED_TRACE(Case.Property);
		const FProperty* Property = FindProperty(ClassNamed(Case.Class), Case.Property);
		// The header tool adds EditInline by itself for an Instanced property, which is why the
		// headers don't mention it.
		EXPECT_EQ(Property->GetMetaData("EditInline").View(), Case.bInstanced ? "true" : "");
		// A single pointer carries CPF_InstancedReference, while an array of such pointers carries
		// CPF_ContainsInstancedReference. Testing for either lets DecalDistanceFade and the Decals
		// array share one check.
		EXPECT_EQ(Property->HasAnyPropertyFlags(CPF_InstancedReference | CPF_ContainsInstancedReference), Case.bInstanced);
	}
	// A plain bool is native and takes its own storage; a one-bit bitfield would report false
	// here. Changing these members to bitfields would alter the class layout and fail this check.
	for (const char* Name : {"bParameterOverrideEnabled", "bColourTintEnabledOverride", "bProjectDecalAlongZAxisOverride"})
	{
		EXPECT_TRUE(FindProperty<FBoolProperty>(ClassNamed("DecalSplineComponent"), Name)->IsNativeBool()) << Name;
	}
}

// Reads defaults from the class and structure defaults, so the values set by the constructors are
// what is compared.
TEST_F(DecalTrailsTest, PresetAndOverridesShareTheirDefaultsButRoughness)
{
	// All four channels are zero, alpha included; both tint properties are expected to start this
	// way.
	const char* const TransparentBlack = R"({"R":0.0,"G":0.0,"B":0.0,"A":0.0})";
	// The first twelve rows are the look settings, and the last three are textures that start
	// unset.
	ExpectDefaults(ClassNamed("DecalSplinePresetDataAsset"),
		{
			{"TrailStretch", "8.0"},
			{"TrailWidth", "100.0"},
			{"TrailTextureOffset", "0.0"},
			{"FadeInSpeed", "0.2"},
			{"FadeOutSpeed", "0.2"},
			{"NoiseMaskStrength", "0.5"},
			{"Roughness", "0.2"},
			{"ColourBrightness", "1.0"},
			{"SortOrder", "0"},
			{"bColourTintEnabled", "false"},
			{"bProjectDecalAlongZAxis", "false"},
			{"ColourTint", TransparentBlack},
			{"BaseTexture", "null"},
			{"NormalTexture", "null"},
			{"NoiseTexture", "null"},
		});
	// The first twelve rows repeat the preset's settings with the Override suffix and in the same
	// order, which makes the two tables easy to compare. They differ in one value, 0.5 against 0.2
	// for roughness. The remaining rows have no twin in the preset.
	ExpectDefaults(ClassNamed("DecalSplineComponent"),
		{
			{"TrailStretchOverride", "8.0"},
			{"TrailWidthOverride", "100.0"},
			{"TrailTextureOffsetOverride", "0.0"},
			{"FadeInSpeedOverride", "0.2"},
			{"FadeOutSpeedOverride", "0.2"},
			{"NoiseMaskStrengthOverride", "0.5"},
			{"RoughnessOverride", "0.5"},
			{"ColourBrightnessOverride", "1.0"},
			{"SortOrderOverride", "0"},
			{"bColourTintEnabledOverride", "false"},
			{"bProjectDecalAlongZAxisOverride", "false"},
			{"ColourTintOverride", TransparentBlack},
			{"DecalMargin", "20.0"},
			{"DecalMaterial", "null"},
			{"DecalPreset", "null"},
			{"bParameterOverrideEnabled", "false"},
		});
	// Checked again below on the copies that splines own, where a spline constructor could have
	// replaced it.
	ExpectDefaults(ClassNamed("DecalDistanceFadeComponent"), {{"DecalFadeDistance", "5000.0"}});
	// The default normal is the zero vector, which has no direction, and the default width is 0.0.
	// Code that lays out a trail from these has to supply real values first.
	ExpectDefaults(Types().Struct("DecalSplineCurveDefaults"),
		{{"DefaultDecalNormal", R"({"X":0.0,"Y":0.0,"Z":0.0})"}, {"DefaultDecalTrailWidth", "0.0"}});
}

// Compares the class default object with two fresh splines to show that the subobjects are created
// per spline and not shared.
TEST_F(DecalTrailsTest, EverySplineGetsItsOwnFadeAndMetadataSubobjects)
{
	UClass* SplineClass = ClassNamed("DecalSplineComponent");
	// The class default object holds the template subobjects from which those of new splines take
	// their values.
	UObject* Default = SplineClass->GetDefaultObject();
	UObject* First = NewObject<UObject>(nullptr, SplineClass);
	UObject* Second = NewObject<UObject>(nullptr, SplineClass);
	struct FSubobjectCase
	{
		const char* Property;
		const char* Class;
	};
	for (const FSubobjectCase& Case :
		{FSubobjectCase{"DecalDistanceFade", "DecalDistanceFadeComponent"}, FSubobjectCase{"DecalSplineMetadata", "DecalSplineMetadata"}})
	{
		SCOPED_TRACE(Case.Property);
		UObject* Template = ValueOf<UObject*>(Default, Case.Property);
		// Stops the test on null, because the following lines dereference the pointer.
		ASSERT_TRUE(Template);
		// IsTemplate also looks at the outer objects, so a subobject of the class default object
		// counts as a template.
		EXPECT_TRUE(Template->IsTemplate());
		for (UObject* Spline : {Default, First, Second})
		{
			UObject* Subobject = ValueOf<UObject*>(Spline, Case.Property);
			ASSERT_TRUE(Subobject);
			EXPECT_EQ(Subobject->GetClass(), ClassNamed(Case.Class));
			// The subobject's name equals the property's name. Saved data finds default subobjects
			// by name, so renaming one can cut existing assets off from their values.
			EXPECT_EQ(Subobject->GetFName(), FName(Case.Property));
			// The outer must be the spline itself; a subobject still pointing at the template
			// would have the default object as its outer.
			EXPECT_EQ(Subobject->GetOuter(), Spline);
			EXPECT_TRUE(Subobject->HasAnyFlags(RF_DefaultSubObject));
			// The subobjects must not be transient, or their edited values would be left out when
			// the spline is saved.
			EXPECT_FALSE(Subobject->HasAnyFlags(RF_Transient));
		}
		// The loop above looks at one spline at a time, so this direct comparison states outright
		// that the two have separate objects.
		EXPECT_NE(ValueOf<UObject*>(First, Case.Property), ValueOf<UObject*>(Second, Case.Property));
	}
	// One fresh spline beside the default object is enough here, to show that the values reach an
	// instance as well as the template.
	for (UObject* Spline : {Default, First})
	{
		ExpectValues(ValueOf<UObject*>(Spline, "DecalDistanceFade"), {{"DecalFadeDistance", "5000.0"}});
		UObject* Metadata = ValueOf<UObject*>(Spline, "DecalSplineMetadata");
		// Zero points means that the spline's constructor doesn't seed the curves, even though a
		// new spline component normally begins with points of its own.
		EXPECT_EQ(NumPoints(Metadata, "NormalVector"), 0);
		EXPECT_EQ(NumPoints(Metadata, "TrailWidth"), 0);
	}
	// The spline keeps its plain metadata accessor, so spline edits never reach the curves.
	EXPECT_EQ(static_cast<USplineComponent*>(First)->GetSplinePointsMetadata(), nullptr);
	// Starts the teardown of both splines here instead of waiting for garbage collection.
	First->ConditionalBeginDestroy();
	Second->ConditionalBeginDestroy();
}

// First compares the signatures with the headers, then calls each function and checks that the
// preset, the decal list and the curves stay as they were. Giving one of these functions an effect
// on that state means changing the expectations here.
TEST_F(DecalTrailsTest, TrailFunctionsChangeNothing)
{
	UClass* SplineClass = ClassNamed("DecalSplineComponent");
	EXPECT_EQ(FunctionNames(SplineClass),
		(TArray<FString>{"AddDecalSplinePoint", "CreateDecalTrail", "DeleteDecalTrail", "RebuildDecalTrail", "SetDecalPreset"}));
	// FUNC_HasOutParms comes from the two vectors passed by reference, since reflection marks
	// reference parameters that way even when they are const.
	ExpectFunction(SplineClass,
		{"AddDecalSplinePoint", BlueprintCallable | FUNC_Public | FUNC_HasOutParms | FUNC_HasDefaults,
			{{"Position", "FVector", ConstRefParam}, {"CoordinateSpace", "TEnumAsByte<ESplineCoordinateSpace::Type>", ConstParam},
				{"bUpdateSpline", "bool", ConstParam}, {"InNormalVector", "FVector", ConstRefParam},
				{"InTrailWidth", "float", ConstParam}}});
	// Each of the five parameters is declared const in the header, which the header tool records
	// as NativeConst.
	for (TFieldIterator<FProperty> It(SplineClass->FindFunctionByName("AddDecalSplinePoint")); It; ++It)
	{
		EXPECT_TRUE(It->HasMetaData("NativeConst")) << *It->GetName();
	}
	// TEnumAsByte is reflected as a byte property that remembers its enum, so the enum is read
	// from the property.
	EXPECT_EQ(CastField<FByteProperty>(FindProperty(SplineClass->FindFunctionByName("AddDecalSplinePoint"), "CoordinateSpace"))->Enum,
		Types("Engine").Enum("ESplineCoordinateSpace"));
	for (const char* Name : {"CreateDecalTrail", "DeleteDecalTrail", "RebuildDecalTrail"})
		ExpectFunction(SplineClass, {Name, BlueprintCallable | FUNC_Public, {}});
	// NewDecalPreset is a plain pointer without const, hence InParam and no NativeConst check.
	ExpectFunction(
		SplineClass, {"SetDecalPreset", BlueprintCallable | FUNC_Public, {{"NewDecalPreset", "UDecalSplinePresetDataAsset*", InParam}}});

	UObject* Spline = NewObject<UObject>(nullptr, SplineClass);
	UObject* Preset = NewObject<UObject>(nullptr, ClassNamed("DecalSplinePresetDataAsset"));
	// The cast gives both list elements the type UObject*, which the list needs for its type to be
	// deduced. The real preset comes first, so a call that stored it would show up in the check
	// below.
	for (UObject* NewPreset : {Preset, static_cast<UObject*>(nullptr)})
	{
		// The record is built anew on each pass, so no argument carries over from the previous
		// call.
		FParameterRecord Call(SplineClass->FindFunctionByName("SetDecalPreset"));
		Call.Param<UObject*>("NewDecalPreset") = NewPreset;
		Call.Call(Spline);
		ExpectValues(Spline, {{"DecalPreset", "null"}});
	}
	// Runs the call with and without the spline update, since either path could touch the curves.
	for (bool bUpdateSpline : {false, true})
	{
		FParameterRecord Call(SplineClass->FindFunctionByName("AddDecalSplinePoint"));
		Call.Param<FVector>("Position") = FVector(1, 2, 3);
		// The enum parameter is a byte in the record, so it is written as uint8; 1 is
		// ESplineCoordinateSpace::World.
		Call.Param<uint8>("CoordinateSpace") = 1;
		Call.Param<bool>("bUpdateSpline") = bUpdateSpline;
		Call.Param<FVector>("InNormalVector") = FVector(0, 0, 1);
		Call.Param<float>("InTrailWidth") = 50.0f;
		Call.Call(Spline);
	}
	// These functions take no parameters, so a temporary record is enough for each call.
	for (const char* Name : {"CreateDecalTrail", "RebuildDecalTrail", "DeleteDecalTrail"})
		FParameterRecord(SplineClass->FindFunctionByName(Name)).Call(Spline);
	// The checks come after all the calls, so they cover the added points as well as the three
	// trail functions.
	ExpectValues(Spline, {{"Decals", "[]"}, {"DecalPreset", "null"}});
	UObject* Metadata = ValueOf<UObject*>(Spline, "DecalSplineMetadata");
	// Two points were passed in above, each with a normal and a width of 50, and both curves must
	// still be empty.
	EXPECT_EQ(NumPoints(Metadata, "NormalVector"), 0);
	EXPECT_EQ(NumPoints(Metadata, "TrailWidth"), 0);
	Spline->ConditionalBeginDestroy();
	Preset->ConditionalBeginDestroy();
}

TEST_F(DecalTrailsTest, ExportsTheClassesAndStructures)
{
	// Constructors stand for three of the types; the segment structure is represented by its
	// StaticStruct function instead. Dropping the API macro from one of these types would take its
	// symbol off the module's exports.
	ExpectExports("DecalTrails",
		{
			"UDecalSplineComponent::UDecalSplineComponent()",
			"UDecalDistanceFadeComponent::UDecalDistanceFadeComponent()",
			"FDecalSplineCurveDefaults::FDecalSplineCurveDefaults()",
			"FDecalSplineSegmentParameters::StaticStruct()",
		});
}
