/*
 * Checks through reflection that the module registers one engine subsystem without members and one
 * enumeration, and which symbol it exports.
 */
#include "ModuleTest.h"
#include "SubsystemTestSupport.h"

using namespace ReflectionTest;

using KilnDataBackendDownloaderTest = TModuleTest<"KilnDataBackendDownloader">;

TEST_F(KilnDataBackendDownloaderTest, RegistersAnEmptyEngineSubsystemAndItsStates)
{
	ExpectGameModule("KilnDataBackendDownloader", {.Classes = 1, .Enumerations = 1});
	UClass* Downloader = Types().Class("KilnDataBackendDownloaderSubsystem");
	ExpectExportedBlueprintClass(Downloader, "/Script/Engine.EngineSubsystem");
	// ChildProperties links the fields and Children the functions; both are null because the class
	// declares neither.
	EXPECT_EQ(Downloader->ChildProperties, nullptr);
	EXPECT_EQ(Downloader->Children, nullptr);
	ExpectOnePerEngine(Downloader);
	ExpectEnumerators(
		Types().Enum("EKilnDataBackendDownloaderState"), {{"Idle", 0}, {"WaitingForDataVersion", 1}, {"WaitingForDataPatch", 2}});
	// Generated code in other modules uses this function to refer to the class, as the back end's
	// pointer to the downloader requires.
	ExpectExports("KilnDataBackendDownloader",
		{
			"Z_Construct_UClass_UKilnDataBackendDownloaderSubsystem_NoRegister()",
		});
}
