// Names and paths come from callers, and the runtime's messages echo them: a
// control character among them, printed as it is, would drive the terminal or
// start a line that seems the log's own.

#include "CapturedErrors.h"
#include "FixtureModule.h"
#include "RegistryTestSupport.h"
#include "UObject/Package.h"
#include <functional>

using namespace std::string_literals;

namespace
{
	struct FHostileName
	{
		std::string Text;
		// How messages show it.
		std::string Shown;
	};

	// Names that objects and packages may carry.
	const FHostileName NameableNames[] = {
		{"\x1b[31mRED\x1b[0m", "\\x1B[31mRED\\x1B[0m"},
		{"line\r\nLogUObject Error forged line", "line\\x0D\\x0ALogUObject Error forged line"},
		{"bell\x07 del\x7f c1\xc2\x9b"
		 "2J",
			"bell\\x07 del\\x7F c1\\xC2\\x9B2J"},
	};
	// Names that every object name refuses (a NUL, a ':'); the refusal shows the whole name.
	const FHostileName RefusedNames[] = {
		{"nul\0tail"s, "nul\\x00tail"},
		{"\x1b[31mRED\x1b[0m\r\nLogUObject: Error: forged line", "\\x1B[31mRED\\x1B[0m\\x0D\\x0ALogUObject: Error: forged line"},
	};

	// What Run writes to the standard error.
	std::string LogOf(const std::function<void()>& Run)
	{
		FCapturedErrors Captured;
		Run();
		return Captured.End();
	}

	// The log holds lines of printable text only, Lines of them, and shows the name escaped.
	void ExpectPrintableLog(const std::string& Log, const FHostileName& Name, int32 Lines, const char* EntryPoint)
	{
		SCOPED_TRACE(testing::Message() << EntryPoint << " with " << Name.Shown);
		EXPECT_EQ(std::count(Log.begin(), Log.end(), '\n'), Lines) << Log;
		const auto IsControl = [](char Char) { return (uint8(Char) < 0x20 && Char != '\n') || uint8(Char) == 0x7f; };
		const size_t Control = size_t(std::find_if(Log.begin(), Log.end(), IsControl) - Log.begin());
		EXPECT_EQ(Control, Log.size()) << "a control byte at " << Control << " of " << Log;
		EXPECT_EQ(Log.find("\xc2\x9b"), std::string::npos) << Log;
		EXPECT_NE(Log.find(Name.Shown), std::string::npos) << Log;
	}

	UPackage* HostilePackages()
	{
		static UPackage* Package = CreatePackage("/Engine/HostileNames");
		return Package;
	}

	UObject* NewFixtureObject(UObject* Outer, FName Name = NAME_None)
	{
		return NewObject<UObject>(Outer, FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureObject"), Name);
	}
}

// Refusals of a name echo it whole, a NUL included.
TEST(HostileNameMessages, RefusalsShowTheNameEscaped)
{
	LoadFixtureModule();
	const struct
	{
		const char* EntryPoint;
		std::function<void(const std::string&)> Run;
	} EntryPoints[] = {
		{"CreatePackage", [](const std::string& Name) { EXPECT_FALSE(CreatePackage("/" + Name + "/")); }},
		{"NewObject", [](const std::string& Name) { EXPECT_FALSE(NewFixtureObject(HostilePackages(), FName(Name + "."))); }},
		{"LoadModule", [](const std::string& Name) { EXPECT_FALSE(FModuleManager::Get().LoadModule(FName(Name))); }},
	};
	std::vector<FHostileName> Names(std::begin(NameableNames), std::end(NameableNames));
	Names.insert(Names.end(), std::begin(RefusedNames), std::end(RefusedNames));
	for (const FHostileName& Name : Names)
	{
		for (const auto& Entry : EntryPoints)
		{
			ExpectPrintableLog(LogOf([&] { Entry.Run(Name.Text); }), Name, 1, Entry.EntryPoint);
		}
	}
}

// Objects and packages may carry such names: later messages show them escaped in
// the paths they echo.
TEST(HostileNameMessages, PathsOfObjectsShowTheirNamesEscaped)
{
	LoadFixtureModule();
	int32 Round = 0;
	FTestPackages Made({});
	for (const FHostileName& Name : NameableNames)
	{
		Made.Add("/Engine/Hostile" + std::to_string(++Round) + "/" + Name.Text);
		UPackage* Package = CreatePackage("/Engine/Hostile" + std::to_string(Round) + "/" + Name.Text);
		ASSERT_TRUE(Package);
		UObject* Object = NewFixtureObject(Package, FName(Name.Text));
		ASSERT_TRUE(Object);
		ExpectPrintableLog(LogOf([&] { EXPECT_FALSE(NewFixtureObject(Package, FName(Name.Text))); }), Name, 1, "NewObject of a name taken");
		ExpectPrintableLog(
			LogOf([&] { EXPECT_FALSE(DuplicateObject(Object, Package, FName(Name.Text))); }), Name, 1, "DuplicateObject onto a name taken");
		UObject* Twin = NewFixtureObject(HostilePackages(), FName(Name.Text));
		ASSERT_TRUE(Twin);
		ExpectPrintableLog(LogOf([&] { EXPECT_FALSE(StaticFindFirstObject(nullptr, Name.Text)); }), Name, 1, "an ambiguous short name");
		Twin->ConditionalBeginDestroy();
	}
}

// A failed check echoes what it names escaped too.
TEST(HostileNameMessagesDeathTest, FailedChecksShowTheNameEscaped)
{
	LoadFixtureModule();
	UObject* Object = NewFixtureObject(HostilePackages());
	EXPECT_DEATH(Object->FindFunctionChecked(FName(NameableNames[1].Text)),
		"Failed to find function line\\\\x0D\\\\x0ALogUObject Error forged line in");
}
