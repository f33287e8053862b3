// The lobby ambiance calls as the editor sees them: two static calls whose
// parameters keep their order, types and constness.
#include "ModuleTest.h"

using namespace ReflectionTest;

using AmbianceKitTest = TModuleTest<"AmbianceKit">;

// Compares the reflected signatures with the header, parameter by parameter. Blueprint nodes bind
// to these names and types, so renaming or retyping a parameter affects existing graphs.
TEST_F(AmbianceKitTest, TheLobbyCallsTakeTheirParametersInOrder)
{
	ExpectGameModule("AmbianceKit", {.Classes = 1});
	UClass* Management = Types().Class("LobbyAmbiancesManagement");
	ExpectExportedBlueprintClass(Management, "/Script/CoreUObject.Object");
	const char* Asset = "UAmbianceManagerDataAsset*";
	// Parameters passed by const value are expected as ConstParam, while the plain pointers are
	// InParam. Dropping a const in the header therefore fails here.
	ExpectFunction(Management,
		{"ManageAmbianceForLobby", BlueprintCallable | FUNC_Static | FUNC_Public,
			{
				{"ambianceManager", "UVURovaradoDuzuzor*", InParam},
				{"bOverrideTransition", "bool", ConstParam},
				{"transitionDuration", "float", ConstParam},
				{"gameplayTag", "FGameplayTag", ConstParam},
				{"currentState", "EVELCameraViewType", ConstParam},
				{"newState", "EVELCameraViewType", ConstParam},
				{"shopAmbiance", Asset, InParam},
				{"collectionsAmbiance", Asset, InParam},
				{"archiveAmbiance", Asset, InParam},
				{"razoPreviewAmbiance", Asset, InParam},
				{"prestigeAmbiance", Asset, InParam},
			}});
	ExpectFunction(Management,
		{"SetOfferingState", BlueprintCallable | FUNC_Static | FUNC_Public,
			{{"ambianceManager", "UVURovaradoDuzuzor*", InParam}, {"isEnable", "bool", InParam}}});
	// Matches the full list of names, so an added function fails the test as well as a missing
	// one.
	EXPECT_EQ(FunctionNames(Management), (TArray<FString>{"ManageAmbianceForLobby", "SetOfferingState"}));
}

// The signature above uses types from two other modules, and this test looks each of them up in
// the module that registers it.
TEST_F(AmbianceKitTest, TheGameTypesItNamesAreRegistered)
{
	EXPECT_EQ(Types("GraphicsExtras").Class("VURovaradoDuzuzor")->GetSuperClass(), UObject::StaticClass());
	EXPECT_TRUE(Types("GraphicsExtras").Class("AmbianceManagerDataAsset"));
	UEnum* View = Types("Velmora").Enum("EVELCameraViewType");
	EXPECT_EQ(View->CppForm, UEnum::ECppForm::EnumClass);
	// An enum class parameter is an FEnumProperty that wraps a numeric property. The size of that
	// inner property is the enum's storage, and 1 byte matches an enum based on uint8.
	EXPECT_EQ(
		CastField<FEnumProperty>(PropertyOf(FunctionOf(Types().Class("LobbyAmbiancesManagement"), "ManageAmbianceForLobby"), "newState"))
			->GetUnderlyingProperty()
			->ElementSize,
		1);
}
