// The engine's component chain, lights, reflection captures, collision shapes and
// material expressions as far as module types build on them.
#include "Engine/EngineTypes.h"
#include "Materials/MaterialExpressionCustomOutput.h"
#include "Materials/MaterialExpressionIO.h"
#include "TypeTestSupport.h"

using namespace ReflectionTest;

TEST(EngineRenderingClasses, ComponentsKeepTheHiddenCategoriesAndFlagsOfTheirChain)
{
	LoadModule("Engine");
	// One row per class. Super must be the direct parent, HideCategories is the complete text
	// after inheritance, and Flags lists just those flags that the mask in the loop lets through.
	struct FComponentCase
	{
		const char* Path;
		const char* Super;
		const char* HideCategories;
		EClassFlags Flags;
	};
	// The category text is compared as one string, so order and repeats count. A class puts its
	// own list before what it inherits: SpringArmComponent adds Mobility to the parent's "Trigger
	// PhysicsVolume", and BoxComponent repeats the four names that ShapeComponent already starts
	// with. Inherited names can also drop out, as PrimitiveComponent keeps none of
	// SceneComponent's.
	const FComponentCase Cases[] = {
		{"/Script/Engine.ActorComponent", "/Script/CoreUObject.Object", "", CLASS_Abstract | CLASS_DefaultToInstanced},
		{"/Script/Engine.SceneComponent", "/Script/Engine.ActorComponent", "Trigger PhysicsVolume", CLASS_DefaultToInstanced},
		{"/Script/Engine.PrimitiveComponent", "/Script/Engine.SceneComponent", "VirtualTexture", CLASS_Abstract | CLASS_DefaultToInstanced},
		{"/Script/Engine.MeshComponent", "/Script/Engine.PrimitiveComponent", "Trigger", CLASS_Abstract | CLASS_DefaultToInstanced},
		{"/Script/Engine.StaticMeshComponent", "/Script/Engine.MeshComponent", "Object Activation Components|Activation Trigger",
			CLASS_EditInlineNew | CLASS_DefaultToInstanced},
		{"/Script/Engine.SplineMeshComponent", "/Script/Engine.StaticMeshComponent",
			"Physics Object Activation Components|Activation Trigger", CLASS_EditInlineNew | CLASS_DefaultToInstanced},
		{"/Script/Engine.SkeletalMeshComponent", "/Script/Engine.SkinnedMeshComponent", "Object Mesh|SkeletalAsset Object Mobility Trigger",
			CLASS_EditInlineNew | CLASS_DefaultToInstanced},
		{"/Script/Engine.SplineComponent", "/Script/Engine.PrimitiveComponent",
			"Physics Collision Lighting Rendering Mobile Trigger VirtualTexture", CLASS_DefaultToInstanced},
		{"/Script/Engine.DecalComponent", "/Script/Engine.SceneComponent", "Trigger PhysicsVolume", CLASS_DefaultToInstanced},
		{"/Script/Engine.ShapeComponent", "/Script/Engine.PrimitiveComponent",
			"Object LOD Lighting TextureStreaming Activation Components|Activation Trigger VirtualTexture",
			CLASS_Abstract | CLASS_DefaultToInstanced},
		{"/Script/Engine.BoxComponent", "/Script/Engine.ShapeComponent",
			"Object LOD Lighting TextureStreaming Object LOD Lighting TextureStreaming Activation Components|Activation Trigger "
			"VirtualTexture",
			CLASS_EditInlineNew | CLASS_DefaultToInstanced},
		{"/Script/Engine.CapsuleComponent", "/Script/Engine.ShapeComponent",
			"Object LOD Lighting TextureStreaming Object LOD Lighting TextureStreaming Activation Components|Activation Trigger "
			"VirtualTexture",
			CLASS_EditInlineNew | CLASS_DefaultToInstanced},
		{"/Script/Engine.SphereComponent", "/Script/Engine.ShapeComponent",
			"Object LOD Lighting TextureStreaming Object LOD Lighting TextureStreaming Activation Components|Activation Trigger "
			"VirtualTexture",
			CLASS_EditInlineNew | CLASS_DefaultToInstanced},
		{"/Script/Engine.DrawSphereComponent", "/Script/Engine.SphereComponent",
			"Object LOD Lighting TextureStreaming Object LOD Lighting TextureStreaming Activation Components|Activation Trigger "
			"VirtualTexture",
			CLASS_EditInlineNew | CLASS_DefaultToInstanced},
		{"/Script/Engine.LightComponent", "/Script/Engine.SceneComponent", "Trigger PhysicsVolume",
			CLASS_Abstract | CLASS_DefaultToInstanced},
		{"/Script/Engine.ReflectionCaptureComponent", "/Script/Engine.SceneComponent", "Trigger PhysicsVolume",
			CLASS_Abstract | CLASS_DefaultToInstanced},
		{"/Script/Engine.SpringArmComponent", "/Script/Engine.SceneComponent", "Mobility Trigger PhysicsVolume", CLASS_DefaultToInstanced},
		{"/Script/Engine.CameraComponent", "/Script/Engine.SceneComponent", "Trigger PhysicsVolume", CLASS_DefaultToInstanced},
		{"/Script/Engine.BillboardComponent", "/Script/Engine.PrimitiveComponent",
			"Object Activation Components|Activation Physics Collision Lighting Mesh PhysicsVolume Mobility VirtualTexture Trigger",
			CLASS_EditInlineNew | CLASS_DefaultToInstanced},
	};
	for (const FComponentCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Path);
		UClass* Class = Find<UClass>(Case.Path);
		// A missing class ends the test here, because the checks below use the pointer; later rows
		// are then not checked.
		ASSERT_TRUE(Class);
		EXPECT_EQ(Class->GetSuperClass()->GetPathName(), Case.Super);
		EXPECT_EQ(Class->GetMetaData("HideCategories"), Case.HideCategories);
		// With the mask, a flag absent from a row must really be unset: SceneComponent fails if it
		// takes CLASS_Abstract from ActorComponent. Flags outside the mask do not matter here.
		EXPECT_EQ(Class->ClassFlags & (CLASS_Abstract | CLASS_EditInlineNew | CLASS_DefaultToInstanced), Case.Flags);
		EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_HasInstancedReference)) << "as every component";
		// The same for each row, so it is not a column: the components inherit the Engine config
		// name from their base.
		EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
	}

	EXPECT_TRUE(Find<UClass>("/Script/Engine.BillboardComponent")->HasAnyClassFlags(CLASS_CollapseCategories));
	for (const char* Spawnable :
		{"/Script/Engine.SpringArmComponent", "/Script/Engine.CameraComponent", "/Script/Engine.BillboardComponent"})
	{
		// The presence of the key is what counts, so its value is not compared.
		EXPECT_TRUE(Find<UClass>(Spawnable)->HasMetaData("BlueprintSpawnableComponent")) << Spawnable;
	}
	ExpectEnumerators(Find<UEnum>("/Script/Engine.ECameraProjectionMode"), {{"Perspective", 0}, {"Orthographic", 1}});

	// This is the actor placed in a level, not the ReflectionCaptureComponent of the table, so its
	// parent is Actor and it is checked apart.
	UClass* Capture = Find<UClass>("/Script/Engine.ReflectionCapture");
	ASSERT_TRUE(Capture);
	EXPECT_EQ(Capture->GetSuperClass()->GetPathName(), "/Script/Engine.Actor");
	EXPECT_TRUE(Capture->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_FALSE(Find<UClass>("/Script/Engine.CurveFloat")->HasAnyClassFlags(CLASS_Abstract)) << "curves are assets";
}

TEST(EngineRenderingClasses, LightUnitsAndReflectionSourcesStartAtTheirDefault)
{
	LoadModule("Engine");
	// Names and numbers are checked together, so an entry inserted in the middle fails: Lumens
	// must stay 2. The entry at 0, Unitless here and CapturedScene below, is what a zeroed
	// property holds.
	ExpectEnumerators(Find<UEnum>("/Script/Engine.ELightUnits"), {{"Unitless", 0}, {"Candelas", 1}, {"Lumens", 2}, {"EV", 3}, {"Nits", 4}});
	ExpectEnumerators(Find<UEnum>("/Script/Engine.EReflectionSourceType"), {{"CapturedScene", 0}, {"SpecifiedCubemap", 1}});
}

TEST(EngineRenderingClasses, NewValuesAreLitByTheFirstChannelAndConnectNothing)
{
	LoadModule("Engine");
	FStructValue Channels(Find<UScriptStruct>("/Script/Engine.LightingChannels"));
	// Zeroed memory would leave this false, so the check also shows that making the value through
	// reflection runs the structure's C++ defaults.
	EXPECT_TRUE(Channels.As<FLightingChannels>()->bChannel0);
	EXPECT_FALSE(Channels.As<FLightingChannels>()->bChannel1);
	EXPECT_FALSE(Channels.As<FLightingChannels>()->bChannel2);

	FStructValue Input(Find<UScriptStruct>("/Script/Engine.ExpressionInput"));
	const FExpressionInput* Empty = Input.As<FExpressionInput>();
	EXPECT_EQ(Empty->Expression, nullptr);
	EXPECT_EQ(Empty->OutputIndex, 0);
	EXPECT_TRUE(Empty->InputName.IsNone());
	// The five masks combined give 0 only if each is 0, so one comparison covers them. Together
	// with the null Expression this is an input connected to nothing.
	EXPECT_EQ(Empty->Mask | Empty->MaskR | Empty->MaskG | Empty->MaskB | Empty->MaskA, 0);
}

TEST(EngineRenderingClasses, MaterialExpressionsAreOptionalAndConfiguredApart)
{
	LoadModule("Engine");
	UClass* Expression = Find<UClass>("/Script/Engine.MaterialExpression");
	UClass* CustomOutput = Find<UClass>("/Script/Engine.MaterialExpressionCustomOutput");
	ASSERT_TRUE(Expression && CustomOutput);
	EXPECT_EQ(CustomOutput->GetSuperClass(), Expression);
	// The mask includes CLASS_CollapseCategories although it is not expected here, which checks
	// that the base leaves it unset. The derived class below adds it and keeps the other three.
	EXPECT_EQ(Expression->ClassFlags & (CLASS_Abstract | CLASS_Optional | CLASS_Config | CLASS_CollapseCategories),
		CLASS_Abstract | CLASS_Optional | CLASS_Config);
	EXPECT_EQ(CustomOutput->ClassFlags & (CLASS_Abstract | CLASS_Optional | CLASS_Config | CLASS_CollapseCategories),
		CLASS_Abstract | CLASS_Optional | CLASS_Config | CLASS_CollapseCategories);
	// Expressions have a config name of their own instead of the Engine one that components use,
	// and the derived class inherits it.
	EXPECT_EQ(Expression->ClassConfigName, FName("MaterialExpressions"));
	EXPECT_EQ(CustomOutput->ClassConfigName, FName("MaterialExpressions"));
	EXPECT_EQ(Expression->GetMetaData("HideCategories"), "Object");
	// The derived class hides Object itself and the inherited Object is joined on, so the repeat
	// is expected and must not be trimmed.
	EXPECT_EQ(CustomOutput->GetMetaData("HideCategories"), "Object Object");
}

// GoogleTest runs suites whose names end in DeathTest before the others, so that the process is
// forked before other tests may have started threads.
TEST(EngineRenderingClassesDeathTest, CustomOutputWithoutAFunctionNameStopsCompilation)
{
	LoadModule("Engine");
	// The class is abstract, so no ordinary object of it can be made, but its default object
	// exists and is enough for calling the base functions.
	const auto* Unnamed =
		static_cast<const UMaterialExpressionCustomOutput*>(UMaterialExpressionCustomOutput::StaticClass()->GetDefaultObject());
	// The number of outputs has a usable answer in the base class; the function name below has
	// none, and asking for it ends the process.
	EXPECT_EQ(Unnamed->GetNumOutputs(), 1);
	// The call dies in a child process, so this test program carries on. The text is matched
	// against what the child wrote to stderr.
	EXPECT_DEATH(Unnamed->GetFunctionName(), "MaterialExpressionCustomOutput does not name the function of its custom output");
}
