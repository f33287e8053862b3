// A module library whose registration the registry refuses: its package holds
// a structure and a class of one name, queued as static initialisers queue a
// library's types.
#include "Modules/ModuleManager.h"
#include "HandMadeClass.h"

namespace
{
	// Only its size and alignment are used, by the structure's parameters and its queue entry; the
	// clash comes from the registered name, not from this C++ name.
	struct FClashing
	{
		int32 Value = 0;
	};

	class UClashing : public UObject
	{
	public:
		using UObject::UObject;

		static UClass* StaticClass()
		{
			static UClass* Class = nullptr;
			// Returns what the helper gives rather than Class, which can still be null while the
			// library registers.
			return HandMadeStaticClass<UClashing>(Class, TEXT("/Script/CoreUObjectRefusedFixture"), TEXT("Clash"));
		}
	};

	constexpr char Strings[] = "\0Clash";
	// Offset 1 skips the leading terminator in Strings, so the name read from there is "Clash",
	// the same one StaticClass passes for the class.
	constexpr UECodeGen_Private::FStringOffset ClashName = 1;

	UPackage* ConstructPackage()
	{
		static UPackage* Package = nullptr;
		static constexpr UECodeGen_Private::FPackageParams Params = {.NameUTF8 = "/Script/CoreUObjectRefusedFixture"};
		UECodeGen_Private::ConstructUPackage(Package, Params);
		return Package;
	}

	UClass* ConstructClass()
	{
		// No name is set here: the class gets its name and package path from StaticClass, while
		// the structure's parameters carry both themselves.
		static constexpr UECodeGen_Private::FClassParams Params = {
			.ClassNoRegisterFunc = &UClashing::StaticClass, .Strings = Strings, .SuperFunc = &UObject::StaticClass};
		static UClass* Class = nullptr;
		return UECodeGen_Private::ConstructUClass(Class, Params);
	}

	UScriptStruct* ConstructStruct()
	{
		static constexpr UECodeGen_Private::FStructParams Params = {.OuterFunc = &ConstructPackage,
			.Strings = Strings,
			.Name = ClashName,
			.SizeOf = sizeof(FClashing),
			.AlignOf = alignof(FClashing)};
		static UScriptStruct* Struct = nullptr;
		return UECodeGen_Private::ConstructUScriptStruct(Struct, Params);
	}

	const FPackageRegisterCompiledInInfo PackageInfo = {&ConstructPackage, 0, 0, {.NumClasses = 1, .NumStructs = 1}};
	const FClassRegisterCompiledInInfo ClassInfo = {&ConstructClass, &UClashing::StaticClass, TEXT("Clash"), sizeof(UClashing), 0};
	const FStructRegisterCompiledInInfo StructInfo = {&ConstructStruct, nullptr, TEXT("Clash"), sizeof(FClashing), 0};

	// Initialising this constant queues the types as the library loads: the package first, then
	// one class and one structure together, matching the counts in PackageInfo.
	const bool bQueued = [] {
		RegisterCompiledInInfo(TEXT("/Script/CoreUObjectRefusedFixture"), PackageInfo);
		RegisterCompiledInInfo(TEXT("/Script/CoreUObjectRefusedFixture"), &ClassInfo, 1, &StructInfo, 1, nullptr, 0);
		return true;
	}();
}

// What the library that needs this one calls, so that the loader opens both.
extern "C" DLLEXPORT int RefusedFixtureIsLinked()
{
	return 1;
}

IMPLEMENT_MODULE(FDefaultModuleImpl, CoreUObjectRefusedFixture)
