/*
 * Checks the InputTrace module through reflection: which types it registers, what the settings
 * class declares, and what the module exports. One table of settings drives most of the work,
 * supplying both the expected properties and the expected defaults, which are then compared with
 * the class and again with a newly made object. The debug subsystem declares nothing of its own,
 * so it is tested only for being empty and for existing once per game instance.
 */
#include "ModuleTest.h"
#include "SubsystemTestSupport.h"

using namespace ReflectionTest;

class InputTraceTest : public TModuleTest<"InputTrace">
{
protected:
	static UClass* Settings() { return Types().Class("InputFlowSettings"); }
	static UClass* Subsystem() { return Types().Class("InputDebugSubsystem"); }
};

TEST_F(InputTraceTest, RegistersTheSettingsTheSubsystemAndTheNavigationResult)
{
	// Two classes, the settings and the subsystem, and one enumeration; no structures are listed
	// because the module declares none.
	ExpectDefaultModule("InputTrace", {.Classes = 2, .Enumerations = 1});
	ExpectExportedBlueprintClass(Settings(), "/Script/DeveloperSettings.DeveloperSettings");
	ExpectExportedBlueprintClass(Subsystem(), "/Script/Engine.GameInstanceSubsystem");
	// ChildProperties lists a class's own properties and Children its functions, so both being
	// null means the subsystem adds nothing reflected to its base.
	EXPECT_EQ(Subsystem()->ChildProperties, nullptr);
	EXPECT_EQ(Subsystem()->Children, nullptr);
	EXPECT_EQ(Settings()->Children, nullptr) << "Blueprints reach the settings through their properties only";
	ExpectEnumerators(Types().Enum("ENavSimResult"), {{"Normal", 0}, {"Explicit", 1}, {"Handled", 2}, {"Stopped", 3}});
}

// Private editable properties that no configuration file sets: the class keeps the
// "Engine" configuration name it inherits, declares no section of its own, and a
// new object starts from the constructor's values, focus alone being watched.
TEST_F(InputTraceTest, SettingsLiveOnTheObjectAndWatchOnlyFocusAtFirst)
{
	// Flags and category are not stored per row, because all the settings share them; the loop
	// below fills them in.
	struct FSetting
	{
		const char* Name;
		const char* CppType;
		const char* Default;
	};
	// Rows follow the declaration order in the header. Only bCaptureFocus, bShowFocusHighlight and
	// bShowNavLabels are true among the booleans.
	const FSetting Expected[] = {
		{"bCaptureClicks", "bool", "false"},
		{"bCaptureKeyEvents", "bool", "false"},
		{"bCaptureHover", "bool", "false"},
		{"bCaptureMouseMove", "bool", "false"},
		{"bCaptureAnalog", "bool", "false"},
		{"bCaptureFocus", "bool", "true"},
		{"bShowHandledEvents", "bool", "false"},
		{"bEnableOverlay", "bool", "false"},
		{"bShowFocusHighlight", "bool", "true"},
		{"bShowHitTestGrid", "bool", "false"},
		{"bShowLogPanel", "bool", "false"},
		{"bShowDashboardPanel", "bool", "false"},
		{"bShowHierarchyPanel", "bool", "false"},
		{"bShowEnhancedInputPanel", "bool", "false"},
		{"bShowMVVMInspectorPanel", "bool", "false"},
		{"OverlayScale", "float", "1.0"},
		{"bEnableNavSimulation", "bool", "false"},
		{"NavigationSearchDepth", "int32", "1"},
		{"NavigationSimPollInterval", "float", "0.5"},
		{"bShowNavLabels", "bool", "true"},
		{"bShowRejection_UserIndex", "bool", "false"},
		{"bShowRejection_Intersection", "bool", "false"},
		{"bShowRejection_Distance", "bool", "false"},
		{"bShowRejection_Descendant", "bool", "false"},
		{"bShowRejection_Disabled", "bool", "false"},
		{"bShowRejection_Focus", "bool", "false"},
	};
	std::vector<FExpectedProperty> Properties;
	std::vector<FExpectedValue> Defaults;
	for (const FSetting& Setting : Expected)
	{
		Properties.push_back({Setting.Name, Setting.CppType, EditAnywhereBlueprintReadWrite | PrivateMember, "InputFlowSettings", true});
		Defaults.push_back({Setting.Name, Setting.Default});
		const FProperty* Property = PropertyOf(Settings(), Setting.Name);
		// CastField gives null for the float and int32 settings, so the check inside applies to
		// booleans only.
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			// A native bool owns its whole byte; a bitfield such as uint8 bFlag : 1 would share
			// one and fail here.
			EXPECT_TRUE(Bool->IsNativeBool()) << Setting.Name << " is a full byte";
		}
		// The count catches additions: a ClampMin on OverlayScale, for example, would make it 4.
		EXPECT_EQ(Property->MetaData.GetNum(), 3) << Setting.Name << ": its category, private access and header; no clamp";
	}
	ExpectOwnProperties(Settings(), Properties);
	ExpectDefaults(Settings(), Defaults);

	// The engine reads a configuration file only into what is declared configured: the class is
	// not, and no property it holds, its bases' included, so a file that names them sets nothing.
	EXPECT_FALSE(Settings()->HasAnyClassFlags(
		CLASS_Config | CLASS_DefaultConfig | CLASS_PerObjectConfig | CLASS_GlobalUserConfig | CLASS_ProjectUserConfig));
	EXPECT_EQ(Settings()->ClassConfigName, FName("Engine"));
	// The iterator also walks inherited properties by default, which is how the base classes are
	// covered.
	for (TFieldIterator<FProperty> It(Settings()); It; ++It)
	{
		EXPECT_FALSE(It->HasAnyPropertyFlags(CPF_Config | CPF_GlobalConfig)) << *It->GetName() << " is read from a configuration file";
	}

	// A new object holds the constructor's values, whatever another object was given.
	UObject* Edited = NewObject<UObject>(nullptr, Settings());
	// Both values move away from their defaults, false to true and 1.0 to 2.0, so any state shared
	// between objects would show up in the next one made.
	ValueOf<bool>(Edited, "bCaptureClicks") = true;
	ValueOf<float>(Edited, "OverlayScale") = 2.0f;
	// Reuses the list already checked against the class, so a new object has to match it in every
	// setting, not just the two edited.
	ExpectValues(NewObject<UObject>(nullptr, Settings()), Defaults);
}

TEST_F(InputTraceTest, EveryGameInstanceMakesItsOwnDebugSubsystem)
{
	ExpectOnePerGameInstance(Subsystem());
}

TEST_F(InputTraceTest, ExportsBothClassesAndTheEnumerationAccessor)
{
	// Besides the constructors and class accessors, the list holds the two functions through which
	// other modules reach the ENavSimResult enumeration.
	ExpectExports("InputTrace",
		{
			"UInputFlowSettings::UInputFlowSettings()",
			"UInputFlowSettings::GetPrivateStaticClass()",
			"UInputDebugSubsystem::UInputDebugSubsystem()",
			"UInputDebugSubsystem::GetPrivateStaticClass()",
			"UEnum* StaticEnum<ENavSimResult>()",
			"Z_Construct_UEnum_InputTrace_ENavSimResult()",
		});
}
