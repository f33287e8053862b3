/*
 * Checks the effect actor and the particle switch library through reflection: their registration,
 * parameters, defaults and exports. The behaviour test calls both switches by name with every mix
 * of flags, on null, active and inactive components, and then reads the components' active flag
 * straight from its property. The switches are static, so they run on the library's default object
 * and no instance is created.
 */
#include "ModuleTest.h"

using namespace ReflectionTest;

class VfxToolkitTest : public TModuleTest<"VfxToolkit">
{
protected:
	static UClass* BaseVFX() { return Types().Class("BaseVFX"); }
	static UClass* Toolkit() { return Types().Class("VfxToolkit"); }
};

TEST_F(VfxToolkitTest, RegistersTheEffectActorAndTheLibrary)
{
	ExpectGameModule("VfxToolkit", {.Classes = 2});
	ExpectExportedBlueprintClass(BaseVFX(), "/Script/Engine.Actor");
	ExpectExportedBlueprintClass(Toolkit(), "/Script/Engine.BlueprintFunctionLibrary");
	// Children heads the list of a class's reflected functions, so null means the actor declares
	// none. ChildProperties below is the same for the library's properties.
	EXPECT_EQ(BaseVFX()->Children, nullptr);
	EXPECT_EQ(Toolkit()->ChildProperties, nullptr);

	ExpectOwnProperties(BaseVFX(), {{"_shouldLoadOnServer", "bool", EditAnywhereBlueprintReadWrite | ProtectedMember, "BaseVFX"}});
	// A native bool fills its own storage. Turning the field into a one-bit bitfield would fail
	// here.
	EXPECT_TRUE(FindProperty<FBoolProperty>(BaseVFX(), "_shouldLoadOnServer")->IsNativeBool());
	// Covers the class default object; the check on a new instance below shows that the value also
	// reaches spawned objects.
	ExpectDefaults(BaseVFX(), {{"_shouldLoadOnServer", "false"}});
	UObject* Actor = NewObject<UObject>(nullptr, BaseVFX());
	ExpectValues(Actor, {{"_shouldLoadOnServer", "false"}});
	Actor->ConditionalBeginDestroy();
}

TEST_F(VfxToolkitTest, SwitchesTakeComponentsEditedInline)
{
	ExpectFunction(Toolkit(),
		{"SetParticleSystemActive", BlueprintCallable | FUNC_Static | FUNC_Public,
			{{"particleSystem", "UFXSystemComponent*", InParam}, {"active", "bool", InParam}, {"reset", "bool", InParam}}});
	ExpectFunction(Toolkit(),
		{"SetParticleSystemsActive", BlueprintCallable | FUNC_Static | FUNC_Public,
			{{"particleSystems", "TSet<UFXSystemComponent*>", InParam}, {"active", "bool", InParam}, {"reset", "bool", InParam}}});
	// Compares the whole array, so an extra function or a different order fails too.
	EXPECT_EQ(FunctionNames(Toolkit()), (TArray<FString>{"SetParticleSystemActive", "SetParticleSystemsActive"}));
	for (const char* Name : {"SetParticleSystemActive", "SetParticleSystemsActive"})
	{
		const UFunction* Function = Toolkit()->FindFunctionByName(Name);
		// ChildProperties points at the first parameter in declaration order, which is the
		// component in one function and the set in the other.
		EXPECT_EQ(Function->ChildProperties->GetMetaData("EditInline"), "true") << Name;
	}
}

TEST_F(VfxToolkitTest, SwitchesLeaveEveryComponentAsItWas)
{
	// Any concrete effect component will do; Niagara's is the one the engine has.
	RequireModule("Niagara");
	UClass* EffectClass = Types("Niagara").Class("NiagaraComponent");
	// The flag is declared on the engine's base component, so the property is looked up there and
	// then applied to the derived objects.
	FBoolProperty* IsActive = FindProperty<FBoolProperty>(Types("Engine").Class("ActorComponent"), "bIsActive");
	UObject* Active = NewObject<UObject>(nullptr, EffectClass);
	UObject* Inactive = NewObject<UObject>(nullptr, EffectClass);
	// One component starts active and the other inactive, so a switch in either direction would
	// show on one of them. Writing the property directly avoids running any activation logic.
	IsActive->SetPropertyValue_InContainer(Active, true);

	UFunction* One = Toolkit()->FindFunctionByName("SetParticleSystemActive");
	UFunction* Many = Toolkit()->FindFunctionByName("SetParticleSystemsActive");
	for (bool bActive : {false, true})
	{
		for (bool bReset : {false, true})
		{
			// Each flag pair makes three single calls, three set calls and one empty-set call, so
			// 7 calls per pair and 28 in all.
			for (UObject* Component : {static_cast<UObject*>(nullptr), Active, Inactive})
			{
				FParameterRecord Single(One);
				Single.Param<UObject*>("particleSystem") = Component;
				Single.Param<bool>("active") = bActive;
				Single.Param<bool>("reset") = bReset;
				Single.CallOnDefaultObject();

				FParameterRecord Set(Many);
				// On the null pass the set holds one null entry, which is a different case from
				// the empty set further down.
				Set.Param<TSet<UObject*>>("particleSystems").Add(Component);
				Set.Param<bool>("active") = bActive;
				Set.Param<bool>("reset") = bReset;
				Set.CallOnDefaultObject();
			}
			// Nothing is added to this record's set, which covers a call with no components.
			FParameterRecord Empty(Many);
			Empty.Param<bool>("active") = bActive;
			Empty.CallOnDefaultObject();

			// Checked inside the loops, so a failure belongs to the flag pair that has just run.
			EXPECT_TRUE(IsActive->GetPropertyValue_InContainer(Active));
			EXPECT_FALSE(IsActive->GetPropertyValue_InContainer(Inactive));
		}
	}
	Active->ConditionalBeginDestroy();
	Inactive->ConditionalBeginDestroy();
}

TEST_F(VfxToolkitTest, ExportsBothClasses)
{
	ExpectExports("VfxToolkit",
		{
			"ABaseVFX::ABaseVFX()",
			"ABaseVFX::GetPrivateStaticClass()",
			"UVfxToolkit::UVfxToolkit()",
			"UVfxToolkit::SetParticleSystemActive(UFXSystemComponent*, bool, bool)",
		});
}
