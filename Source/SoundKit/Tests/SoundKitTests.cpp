// The spline audio emitter as the editor sees it: its three parts, made by its
// constructor and attached to nothing, and its two getters.
#include "GameFramework/Actor.h"
#include "ModuleTest.h"

using namespace ReflectionTest;

using SoundKitTest = TModuleTest<"SoundKit">;

TEST_F(SoundKitTest, PackageHoldsTheEmitterActor)
{
	ExpectGameModule("SoundKit", {.Classes = 1});
	UClass* Emitter = Types().Class("SplineAudioEmitterActor");
	ExpectExportedBlueprintClass(Emitter, "/Script/Engine.Actor");
	ExpectFunction(Emitter, {"GetEmitterComponent", BlueprintCallable | FUNC_Public, {{"ReturnValue", "UAkComponent*", ReturnParam}}});
	ExpectFunction(Emitter, {"GetSplineComponent", BlueprintCallable | FUNC_Public, {{"ReturnValue", "USplineComponent*", ReturnParam}}});
}

// The class default object and every actor own a "Root", "the Spline" and "Emitter";
// none of them is the actor's root.
TEST_F(SoundKitTest, TheEmitterOwnsItsThreeComponentsWithoutARoot)
{
	UClass* Emitter = Types().Class("SplineAudioEmitterActor");
	const struct
	{
		const char* Property;
		const char* Name;
		const char* Class;
	} Parts[] = {
		{"_root", "Root", "/Script/Engine.SceneComponent"},
		{"_theSpline", "the Spline", "/Script/Engine.SplineComponent"},
		{"_emitter", "Emitter", "/Script/AkAudio.AkComponent"},
	};
	for (const char* Field : {"_root", "_theSpline", "_emitter"})
	{
		ExpectPropertyFlags(Emitter, {{Field, EditAnywhereBlueprintReadWrite | Instanced | ProtectedMember | CPF_Protected}});
	}
	for (AActor* Actor : {Emitter->GetDefaultObject<AActor>(), NewObject<AActor>(nullptr, Emitter)})
	{
		SCOPED_TRACE(*Actor->GetPathName());
		for (const auto& Part : Parts)
		{
			UObject* Held = ValueOf<UObject*>(Actor, Part.Property);
			ASSERT_TRUE(Held) << Part.Property;
			EXPECT_EQ(Held->GetOuter(), Actor);
			EXPECT_EQ(Held->GetFName(), FName(Part.Name));
			EXPECT_EQ(Held->GetClass()->GetPathName().View(), Part.Class);
		}
		EXPECT_EQ(Actor->GetRootComponent(), nullptr);
	}
}
