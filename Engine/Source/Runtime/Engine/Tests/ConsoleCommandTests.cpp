// Console commands: Exec functions reached by a command line through a player's
// controller, its cheat manager and the manager's extensions.
#include "EngineFixtureModule.h"
#include "Engine/World.h"
#include "FixtureConsole.h"
#include "GameFramework/CheatManager.h"
#include "GameFramework/PlayerController.h"

// Gives each test a fresh controller in a world of its own, with a cheat manager holding one
// extension, so that a command can travel the whole route from ProcessConsoleExec to an Exec
// function.
class ConsoleCommands : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// Comes first because the fixture classes created below belong to the module it loads.
		LoadEngineFixtures();
		Controller = NewObject<UWorld>()->SpawnActor<APlayerController>();
		Controller->CheatManager = NewObject<UCheatManager>(Controller);
		// Each object is made inside the one that uses it: the cheat manager in the controller,
		// the extension in the cheat manager.
		Extension = NewFixture<UFixtureCheatExtension>("FixtureCheatExtension", Controller->CheatManager);
		Controller->CheatManager->AddCheatManagerExtension(Extension);
	}

	APlayerController* Controller = nullptr;
	UFixtureCheatExtension* Extension = nullptr;
};

// Being handled and succeeding are separate results. A known command with bad arguments returns
// true and fills Error; an unknown one returns false and leaves Error empty, so that a caller can
// tell the two apart.
TEST_F(ConsoleCommands, CommandLinesReachTheExecFunctionsOfExtensions)
{
	// Each row gives a command and the state it must leave behind. "FIXTURE_SetLevel 0x10 1" reads
	// the level as hexadecimal, giving 16, and the mode by its number, giving Angry. 99999999999
	// does not fit an int32 and is refused rather than cut short.
	const struct
	{
		const char* Command;
		bool bHandled;
		const char* Error; // empty when the call runs
		int32 Level;
		EFixtureCheatMode Mode;
		const char* Label;
	} Cases[] = {
		{"FIXTURE_SetLevel 3 Angry", true, "", 3, EFixtureCheatMode::Angry, ""},
		{"  fixture_setlevel 4", true, "", 4, EFixtureCheatMode::Calm, ""}, // names ignore case; missing arguments keep defaults
		{"FIXTURE_SetLevel 0x10 1", true, "", 16, EFixtureCheatMode::Angry, ""},
		{"FIXTURE_SetLabel \"two words\"", true, "", 0, EFixtureCheatMode::Calm, "two words"},
		{"FIXTURE_SetLevel x", true, "FIXTURE_SetLevel: 'x' is not a valid int32 for parameter NewLevel", 0, EFixtureCheatMode::Calm, ""},
		{"FIXTURE_SetLevel 99999999999", true, "FIXTURE_SetLevel: '99999999999' is not a valid int32 for parameter NewLevel", 0,
			EFixtureCheatMode::Calm, ""},
		{"FIXTURE_SetLevel 1 Furious", true, "FIXTURE_SetLevel: 'Furious' is not a valid EFixtureCheatMode for parameter NewMode", 0,
			EFixtureCheatMode::Calm, ""},
		// A number stands for the declared entry of that value: 2 is only the engine's
		// EFixtureCheatMode_MAX, and no entry has 255.
		{"FIXTURE_SetLevel 1 2", true, "FIXTURE_SetLevel: '2' is not a valid EFixtureCheatMode for parameter NewMode", 0,
			EFixtureCheatMode::Calm, ""},
		{"FIXTURE_SetLevel 1 255", true, "FIXTURE_SetLevel: '255' is not a valid EFixtureCheatMode for parameter NewMode", 0,
			EFixtureCheatMode::Calm, ""},
		{"FIXTURE_SetLevel 1 Calm more", true, "FIXTURE_SetLevel takes 2 arguments, 3 given", 0, EFixtureCheatMode::Calm, ""},
		{"FIXTURE_SetLabel \"open", true, "FIXTURE_SetLabel: unterminated quote", 0, EFixtureCheatMode::Calm, ""},
		{"FIXTURE_NotACommand", false, "", 0, EFixtureCheatMode::Calm, ""}, // callable, but not Exec
		{"NoSuchCommand 1", false, "", 0, EFixtureCheatMode::Calm, ""},
	};
	for (const auto& Case : Cases)
	{
		// The extension is shared by all rows, so it is reset before each one. Rows whose call
		// must not run expect exactly these values, which shows that a bad second argument does
		// not let the first one through.
		Extension->Level = 0;
		Extension->Mode = EFixtureCheatMode::Calm;
		Extension->Label = FString();
		Extension->Calls = 0;
		FString Error;
		EXPECT_EQ(Controller->ProcessConsoleExec(Case.Command, Error), Case.bHandled) << Case.Command;
		EXPECT_EQ(Error, FString(Case.Error)) << Case.Command;
		// The body runs only for a handled command without an error: "FIXTURE_SetLevel x" is
		// handled, yet Calls must stay 0.
		const bool bRan = Case.bHandled && Error.IsEmpty();
		EXPECT_EQ(Extension->Calls, bRan ? 1 : 0) << Case.Command;
		EXPECT_EQ(Extension->Level, Case.Level) << Case.Command;
		EXPECT_EQ(Extension->Mode, Case.Mode) << Case.Command;
		EXPECT_EQ(Extension->Label, FString(Case.Label)) << Case.Command;
	}
}

TEST_F(ConsoleCommands, ACommandAndABlueprintCallReachTheSameBody)
{
	UFunction* Function = Extension->FindFunctionChecked("FIXTURE_SetLevel");
	EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_Exec | FUNC_BlueprintCallable));
	// ProcessEvent reads the parameters from raw memory, so the fields must keep the order and
	// types of the function's own parameters.
	struct
	{
		int32 NewLevel;
		EFixtureCheatMode NewMode;
	} Parms{5, EFixtureCheatMode::Angry};
	Extension->ProcessEvent(Function, &Parms);
	EXPECT_EQ(Extension->Level, 5);
	EXPECT_EQ(Extension->Calls, 1);

	FString Error;
	EXPECT_TRUE(Extension->CallFunctionByNameWithArguments("FIXTURE_SetLevel 6", Error));
	EXPECT_EQ(Extension->Level, 6);
	// The count goes from 1 to 2 on the same object, so both routes ended in the one function.
	EXPECT_EQ(Extension->Calls, 2);
	EXPECT_EQ(Controller->CheatManager->FindCheatManagerExtension(FindClass("FixtureCheatExtension")), Extension);
}

TEST_F(ConsoleCommands, CommandLinesReachTheExecFunctionsOfTheControllersComponents)
{
	// Making the component inside the controller is what puts it within reach of the player's
	// commands.
	auto* Component = NewFixture<UFixtureCheatComponent>("FixtureCheatComponent", Controller);
	// A component of another actor is not the player's to command.
	auto* Elsewhere = NewFixture<UFixtureCheatComponent>("FixtureCheatComponent", Controller->GetWorld()->SpawnActor<AActor>());
	FString Error;
	EXPECT_TRUE(Controller->ProcessConsoleExec("fixture_ping", Error));
	EXPECT_TRUE(Error.IsEmpty());
	EXPECT_EQ(Component->Calls, 1);
	EXPECT_EQ(Elsewhere->Calls, 0);
	EXPECT_TRUE(Controller->ProcessConsoleExec("FIXTURE_Ping extra", Error));
	EXPECT_EQ(Error, FString("FIXTURE_Ping takes 0 arguments, 1 given"));
	// The surplus argument is reported as an error of a handled command, and the call does not
	// run, so the count stays at 1.
	EXPECT_EQ(Component->Calls, 1);

	// The cheat manager's extensions still come after the components.
	EXPECT_TRUE(Controller->ProcessConsoleExec("FIXTURE_SetLevel 2", Error));
	EXPECT_EQ(Extension->Level, 2);
}
