// A library whose types register under one name (a structure beside a class,
// two functions of a class named apart only by case) is refused by the
// registry. HeaderTool refuses such headers, so these libraries are made here
// by hand, as a library's static initialisers would queue them: the package
// /Script/ProbeKit, the class Probe with the functions its case names, and a
// structure Probe when the case has one.

#include "FixtureModule.h"
#include "RegistryTestSupport.h"
#include "UObject/CodeGen.h"

namespace
{
	struct FProbeKitStruct
	{
		int32 Value = 0;
	};

	class UProbeKitClass : public UObject
	{
	public:
		using UObject::UObject;

		static UClass* StaticClass()
		{
			static UClass* Class = nullptr;
			return HandMadeStaticClass<UProbeKitClass>(Class, TEXT("/Script/ProbeKit"), TEXT("Probe"));
		}
	};

	constexpr char ProbeKitStrings[] = "\0Probe\0Get\0get\0Set";
	constexpr UECodeGen_Private::FStringOffset ProbeName = 1, GetName = 7, LowerGetName = 11, SetName = 15;

	UPackage* ConstructProbeKit()
	{
		static UPackage* Package = nullptr;
		static constexpr UECodeGen_Private::FPackageParams Params = {.NameUTF8 = "/Script/ProbeKit"};
		UECodeGen_Private::ConstructUPackage(Package, Params);
		return Package;
	}

	template <UECodeGen_Private::FStringOffset Name>
	UFunction* ConstructProbeFunction()
	{
		static constexpr UECodeGen_Private::FFunctionParams Params = {
			.OuterClassFunc = &UProbeKitClass::StaticClass, .Strings = ProbeKitStrings, .Name = Name, .FunctionFlags = FUNC_Public};
		static UFunction* Function = nullptr;
		return UECodeGen_Private::ConstructUFunction(Function, Params);
	}

	// The class's functions: Get and Set, or Get and get.
	template <bool bTwoGets>
	UClass* ConstructProbeClass()
	{
		static constexpr UECodeGen_Private::FClassFunctionLinkInfo Functions[] = {
			{&ConstructProbeFunction<GetName>}, {&ConstructProbeFunction<bTwoGets ? LowerGetName : SetName>}};
		static constexpr UECodeGen_Private::FClassParams Params = {.ClassNoRegisterFunc = &UProbeKitClass::StaticClass,
			.Strings = ProbeKitStrings,
			.SuperFunc = &UObject::StaticClass,
			.Functions = Functions,
			.NumFunctions = 2};
		static UClass* Class = nullptr;
		return UECodeGen_Private::ConstructUClass(Class, Params);
	}

	UScriptStruct* ConstructProbeStruct()
	{
		static constexpr UECodeGen_Private::FStructParams Params = {.OuterFunc = &ConstructProbeKit,
			.Strings = ProbeKitStrings,
			.Name = ProbeName,
			.SizeOf = sizeof(FProbeKitStruct),
			.AlignOf = alignof(FProbeKitStruct)};
		static UScriptStruct* Struct = nullptr;
		return UECodeGen_Private::ConstructUScriptStruct(Struct, Params);
	}

	// Queues the library: with the structure Probe, or with a class whose functions are Get and get.
	void QueueProbeKit(bool bStruct)
	{
		static FPackageRegisterCompiledInInfo Package = {&ConstructProbeKit, 0, 0, {.NumClasses = 1, .NumStructs = bStruct ? 1u : 0u}};
		static const FClassRegisterCompiledInInfo Class = {bStruct ? &ConstructProbeClass<false> : &ConstructProbeClass<true>,
			&UProbeKitClass::StaticClass, TEXT("Probe"), sizeof(UProbeKitClass), 0};
		static constexpr FStructRegisterCompiledInInfo Struct = {&ConstructProbeStruct, nullptr, TEXT("Probe"), sizeof(FProbeKitStruct), 0};
		RegisterCompiledInInfo("/Script/ProbeKit", Package);
		RegisterCompiledInInfo("/Script/ProbeKit", &Class, 1, &Struct, bStruct ? 1 : 0, nullptr, 0);
	}
}

// The load fails with a reason that names the library and the name at fault,
// now and when asked again; the process goes on: the class that registered is
// whole, the refused type left nothing behind, and later loads work.
TEST(RegistrationRefusal, ALibraryWhoseTypesShareANameFailsItsLoad)
{
	const struct
	{
		const char* Case;
		bool bStruct;
		const char* Refused;
	} Cases[] = {
		{"a structure and a class named Probe", true, "ScriptStruct 'Probe' inside /Script/ProbeKit"},
		{"functions Get and get", false, "Function 'get' inside /Script/ProbeKit.Probe"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Case);
		const std::string Reason = "Module 'Core': CoreUObjectTests: the registry refuses " + std::string(Case.Refused) +
			": the outer already holds an object of that name";
		EXPECT_EXIT(
			{
				WatchChildProcess("loading a library whose registration is refused");
				ProcessNewlyLoadedUObjects();
				// Queued as a library that the module's library brings along would queue it.
				QueueProbeKit(Case.bStruct);
				FString First;
				FString Again;
				const bool bLoaded = FModuleManager::Get().LoadModuleWithFailureReason("Core", First) != nullptr;
				const bool bLoadedAgain = FModuleManager::Get().LoadModuleWithFailureReason("Core", Again) != nullptr;
				std::string Wrong;
				if (bLoaded || bLoadedAgain || First != Reason.c_str() || Again != Reason.c_str())
					Wrong += "the load's reason: " + std::string(*First) + " / " + std::string(*Again) + "\n";
				UClass* Class = FindObject<UClass>(nullptr, "/Script/ProbeKit.Probe");
				if (!Class || Class != UProbeKitClass::StaticClass() || !Class->GetDefaultObject(false) ||
					!Class->FindFunctionByName("Get"))
					Wrong += "the class is not whole\n";
				int32 Functions = 0;
				for (UField* Field = Class ? Class->Children : nullptr; Field; Field = Field->Next) ++Functions;
				if (Functions != (Case.bStruct ? 2 : 1)) Wrong += "the class holds " + std::to_string(Functions) + " functions\n";
				if (CountInside(ConstructProbeKit()) != 2) Wrong += "the package holds more than the class and its default object\n";
				FString Later;
				if (!FModuleManager::Get().LoadModuleWithFailureReason("CoreUObjectFixtures", Later)) Wrong += "a later load failed\n";
				std::fprintf(stderr, "%s", Wrong.c_str());
				std::exit(Wrong.empty() ? 0 : 1);
			},
			testing::ExitedWithCode(0), "");
	}
}

// A refusal is the refused library's, whichever load brought it in: a module
// that needs the library loads, the library's own module fails for good with
// the registry's reason, in either order.
TEST(RegistrationRefusal, ARefusalIsChargedToTheLibraryAtFault)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	for (const bool bNeedingFirst : {true, false})
	{
		SCOPED_TRACE(bNeedingFirst ? "the module that needs the library first" : "the library's module first");
		const auto Loads = [bNeedingFirst] {
			FModuleManager::Get().AddModuleSearchPath(VELMORA_REFUSAL_FIXTURES);
			std::string Wrong;
			FString Needing, Refused, Again;
			const auto LoadNeeding = [&] {
				if (!FModuleManager::Get().LoadModuleWithFailureReason("CoreUObjectNeedsRefusedFixture", Needing))
					Wrong += "the module that needs the library failed: " + std::string(*Needing) + "\n";
			};
			if (bNeedingFirst) LoadNeeding();
			if (FModuleManager::Get().LoadModuleWithFailureReason("CoreUObjectRefusedFixture", Refused))
				Wrong += "the refused library loaded\n";
			if (!bNeedingFirst) LoadNeeding();
			if (FModuleManager::Get().LoadModuleWithFailureReason("CoreUObjectRefusedFixture", Again))
				Wrong += "it loaded when asked again\n";
			const std::string Expected = "Module 'CoreUObjectRefusedFixture': libUnrealEditor-CoreUObjectRefusedFixture.so: the registry "
										 "refuses ScriptStruct 'Clash' inside /Script/CoreUObjectRefusedFixture: the outer already "
										 "holds an object of that name";
			if (Refused != Again || std::string(*Refused) != Expected)
				Wrong += "the reasons: " + std::string(*Refused) + " / " + std::string(*Again) + "\n";
			return Wrong;
		};
		EXPECT_EXIT(
			{
				WatchChildProcess("loads of a library whose registration is refused");
				const std::string Wrong = Loads();
				std::fprintf(stderr, "%s", Wrong.c_str());
				std::exit(Wrong.empty() ? 0 : 1);
			},
			testing::ExitedWithCode(0), "");
	}
}

// A StaticClass written by hand that gives no class while its library
// registers (it returns its static, set once the batch is whole) is refused,
// naming the class, rather than registered silently without its default object.
TEST(RegistrationRefusal, AStaticClassThatGivesNoClassWhileItsLibraryRegistersIsRefused)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			WatchChildProcess("the load of a library whose StaticClass gives no class");
			FModuleManager::Get().AddModuleSearchPath(VELMORA_REFUSAL_FIXTURES);
			FCapturedErrors Captured;
			FString Reason;
			const bool bLoaded = FModuleManager::Get().LoadModuleWithFailureReason("CoreUObjectNullGetterFixture", Reason) != nullptr;
			const std::string Errors = Captured.End();
			const std::string Expected = "libUnrealEditor-CoreUObjectNullGetterFixture.so: the StaticClass of NullGetter gives no class "
										 "while its library registers: it must return what GetPrivateStaticClassBody returns";
			std::string Wrong;
			if (bLoaded) Wrong += "the library loaded\n";
			if (!std::string_view(*Reason).ends_with(Expected)) Wrong += "the reason: " + std::string(*Reason) + "\n";
			if (Errors.find(Expected) == std::string::npos) Wrong += "the errors: " + Errors + "\n";
			std::fprintf(stderr, "%s", Wrong.c_str());
			std::exit(Wrong.empty() ? 0 : 1);
		},
		testing::ExitedWithCode(0), "");
}
