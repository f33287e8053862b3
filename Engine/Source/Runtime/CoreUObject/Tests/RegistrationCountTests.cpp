// Registration sizes the memory of a batch of libraries from the counts that
// HeaderTool wrote into each, once it has checked them against the property
// tables the library lists. These libraries are made here, as a library's
// static initialisers would queue them: one structure of one int row per
// package, and a delegate signature of the package with one int parameter
// (made with the package), with counts and a list of tables that each test
// chooses.

#include "FixtureModule.h"
#include "UObject/CodeGen.h"

using UECodeGen_Private::EPropertyGenFlags;

namespace
{
	struct FCountedRows
	{
		int32 Value = 0;
	};

	constexpr char CountedRowsStrings[] = "\0Value\0CountedRows\0CountedRows__DelegateSignature";
	constexpr UECodeGen_Private::FPropertyParams CountedRowsProperties[] = {
		{.Name = 1, .Kind = EPropertyGenFlags::Int, .Offset = int32(STRUCT_OFFSET(FCountedRows, Value))}};
	// The structure's and the signature's.
	constexpr FPropertyTableRows CountedRowsTables[] = {{CountedRowsProperties, 1}, {CountedRowsProperties, 1}};

	// The library whose counts a test chooses, and a sound one that may share its batch.
	constexpr const char* PackageNames[] = {"/Script/CountedRowTests", "/Script/SoundCountedRowTests"};

	template <int Library>
	struct TCountedRowsLibrary
	{
		static UPackage* ConstructPackage()
		{
			static UPackage* Package = nullptr;
			static constexpr UECodeGen_Private::FFunctionFunc Signatures[] = {&ConstructSignature};
			static constexpr UECodeGen_Private::FPackageParams Params = {
				.NameUTF8 = PackageNames[Library], .SingletonFuncs = Signatures, .NumSingletons = 1};
			UECodeGen_Private::ConstructUPackage(Package, Params);
			return Package;
		}

		static UFunction* ConstructSignature()
		{
			static constexpr UECodeGen_Private::FFunctionParams Params = {.OuterPackageFunc = &ConstructPackage,
				.Strings = CountedRowsStrings,
				.Name = 19,
				.Properties = CountedRowsProperties,
				.NumProperties = 1,
				.ParmsSize = sizeof(FCountedRows),
				.FunctionFlags = FUNC_Delegate,
				.bIsDelegateSignature = true};
			static UFunction* Signature = nullptr;
			return UECodeGen_Private::ConstructUFunction(Signature, Params);
		}

		static UScriptStruct* ConstructStruct()
		{
			static constexpr UECodeGen_Private::FStructParams Params = {.OuterFunc = &ConstructPackage,
				.Strings = CountedRowsStrings,
				.Name = 7,
				.Properties = CountedRowsProperties,
				.NumProperties = 1,
				.SizeOf = sizeof(FCountedRows),
				.AlignOf = alignof(FCountedRows)};
			static UScriptStruct* Struct = nullptr;
			return UECodeGen_Private::ConstructUScriptStruct(Struct, Params);
		}

		// Queues the package, counting Count records of Kind among NumProperties,
		// and its structure.
		static void Queue(uint32 Count, uint32 NumProperties, EPropertyGenFlags Kind, bool bListsTables)
		{
			static FPropertyKindCount Kinds[1];
			Kinds[0] = {Kind, Count};
			static FPackageRegisterCompiledInInfo Package;
			Package = {&ConstructPackage, 0, 0,
				{.NumStructs = 1, .NumProperties = NumProperties, .PropertyKinds = Kinds, .NumPropertyKinds = 1},
				bListsTables ? CountedRowsTables : nullptr, bListsTables ? 2u : 0u};
			static constexpr FStructRegisterCompiledInInfo Struct = {
				&ConstructStruct, nullptr, TEXT("CountedRows"), sizeof(FCountedRows), 0};
			RegisterCompiledInInfo(PackageNames[Library], Package);
			RegisterCompiledInInfo(PackageNames[Library], nullptr, 0, &Struct, 1, nullptr, 0);
		}

		static bool IsRegistered()
		{
			const UScriptStruct* Struct = FindObject<UScriptStruct>(nullptr, std::string(PackageNames[Library]) + ".CountedRows");
			return Struct && CastField<FIntProperty>(Struct->FindPropertyByName("Value"));
		}
	};
	using FDamagedLibrary = TCountedRowsLibrary<0>;
	using FSoundLibrary = TCountedRowsLibrary<1>;

	// The whole of what a test's child process writes: Line, as it is.
	std::string WholeLog(std::string_view Line)
	{
		std::string Pattern = "^";
		for (const char Char : Line)
		{
			if (std::string_view(".^$|()[]{}*+?\\").find(Char) != std::string_view::npos) Pattern += '\\';
			Pattern += Char;
		}
		return Pattern + "\n$";
	}
}

// Each test registers in a process of its own, as each library registers once.
TEST(RegistrationCountTest, CountsOfTheTablesListedSizeTheRecords)
{
	EXPECT_EXIT(
		{
			ProcessNewlyLoadedUObjects();
			FSoundLibrary::Queue(2, 2, EPropertyGenFlags::Int, true);
			const FString Refused = ProcessNewlyLoadedUObjects();
			std::exit(FSoundLibrary::IsRegistered() && Refused.IsEmpty() ? 0 : 1);
		},
		testing::ExitedWithCode(0), "^$");
}

// Counts that are not HeaderTool's (a damaged library), even where they add up,
// are refused before anything is sized by them, naming the library with the
// reason, once: the reason goes to the caller too; the process lives on and
// the types register from their tables.
TEST(RegistrationCountTest, DamagedCountsAreRefusedWithTheirReason)
{
	constexpr uint32 TooMany = (1u << 24) + 1;
	const struct
	{
		uint32 Count;
		uint32 NumProperties;
		EPropertyGenFlags Kind;
		const char* Reason;
	} Cases[] = {
		{3, 3, EPropertyGenFlags::Int, "counts 3 IntProperty records where its tables hold 2"},
		{0, 0, EPropertyGenFlags::Int, "counts 0 IntProperty records where its tables hold 2"},
		{2, 2, EPropertyGenFlags::Float, "counts 0 IntProperty records where its tables hold 2"},
		{TooMany, TooMany, EPropertyGenFlags::Int, "counts 16777217 properties, more than registration takes of one library (16777216)"},
		{0xFF000001u, 1, EPropertyGenFlags::Int, "counts its 1 properties by kinds that add up to 4278190081"},
		{1, 0xFF000001u, EPropertyGenFlags::Int, "counts its 4278190081 properties by kinds that add up to 1"},
		{1, 1, EPropertyGenFlags(0xEE), "counts properties of a kind 238 that there is not"},
	};
	for (const auto& Case : Cases)
	{
		const std::string Refusal =
			"CoreUObjectTests: the registration of /Script/CountedRowTests " + std::string(Case.Reason) + "; its counts are damaged";
		EXPECT_EXIT(
			{
				ProcessNewlyLoadedUObjects();
				FDamagedLibrary::Queue(Case.Count, Case.NumProperties, Case.Kind, true);
				const FString Refused = ProcessNewlyLoadedUObjects();
				std::exit(FDamagedLibrary::IsRegistered() && Refused == Refusal.c_str() ? 0 : 1);
			},
			testing::ExitedWithCode(0), WholeLog("LogRegistration: Error: " + Refusal));
	}
}

// A damaged library in a batch leaves the others their room.
TEST(RegistrationCountTest, ADamagedLibraryLeavesTheOthersOfItsBatchAlone)
{
	EXPECT_EXIT(
		{
			ProcessNewlyLoadedUObjects();
			FSoundLibrary::Queue(2, 2, EPropertyGenFlags::Int, true);
			FDamagedLibrary::Queue(3, 3, EPropertyGenFlags::Int, true);
			ProcessNewlyLoadedUObjects();
			std::exit(FSoundLibrary::IsRegistered() && FDamagedLibrary::IsRegistered() ? 0 : 1);
		},
		testing::ExitedWithCode(0),
		WholeLog("LogRegistration: Error: CoreUObjectTests: the registration of /Script/CountedRowTests counts 3 IntProperty records "
				 "where its tables hold 2; its counts are damaged"));
}

// A library loaded with a damaged one fails to load with the damaged one's
// reason, whenever it is asked for again too.
TEST(RegistrationCountTest, ALoadWithADamagedLibraryFailsWithItsReason)
{
	EXPECT_EXIT(
		{
			ProcessNewlyLoadedUObjects();
			// Queued as a library that the module's library brings along would queue it.
			FDamagedLibrary::Queue(3, 3, EPropertyGenFlags::Int, true);
			FString Reason;
			FString Again;
			const bool bLoaded = FModuleManager::Get().LoadModuleWithFailureReason("Core", Reason) != nullptr;
			const bool bLoadedAgain = FModuleManager::Get().LoadModuleWithFailureReason("Core", Again) != nullptr;
			std::fprintf(stderr, "%d %d %s\n%s\n", bLoaded, bLoadedAgain, *Reason, *Again);
			std::exit(0);
		},
		testing::ExitedWithCode(0),
		"\n0 0 Module 'Core': CoreUObjectTests: the registration of /Script/CountedRowTests counts 3 IntProperty records where its "
		"tables hold 2; its counts are damaged\nModule 'Core': CoreUObjectTests: the registration of /Script/CountedRowTests counts 3 "
		"IntProperty records where its tables hold 2; its counts are damaged\n$");
}

// Counts that agree with the tables listed, where the library leaves out a table
// its types are built from: what registration made is not what the tables list.
TEST(RegistrationCountTest, TablesLeftOutOfTheListAreReportedWithTheLibraries)
{
	EXPECT_EXIT(
		{
			ProcessNewlyLoadedUObjects();
			FDamagedLibrary::Queue(0, 0, EPropertyGenFlags::Int, false);
			ProcessNewlyLoadedUObjects();
			std::exit(FDamagedLibrary::IsRegistered() ? 0 : 1);
		},
		testing::ExitedWithCode(0),
		"^LogRegistration: Error: The tables of /Script/CountedRowTests \\(CoreUObjectTests\\) list 0 bytes of property records; "
		"registration made [1-9][0-9]*; a library is damaged\n$");
}
