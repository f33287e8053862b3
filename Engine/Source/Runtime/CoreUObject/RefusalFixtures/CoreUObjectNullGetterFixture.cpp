// A module library with a class whose StaticClass, written by hand, returns
// its static rather than what GetPrivateStaticClassBody gives: while its
// library registers, the static is not set yet (the batch sets it once whole).
#include "Modules/ModuleManager.h"
#include "HandMadeClass.h"

namespace
{
	class UNullGetter : public UObject
	{
	public:
		using UObject::UObject;

		static UClass* StaticClass()
		{
			static UClass* Class = nullptr;
			HandMadeStaticClass<UNullGetter>(Class, TEXT("/Script/CoreUObjectNullGetterFixture"), TEXT("NullGetter"));
			return Class;
		}
	};

	UPackage* ConstructPackage()
	{
		static UPackage* Package = nullptr;
		static constexpr UECodeGen_Private::FPackageParams Params = {.NameUTF8 = "/Script/CoreUObjectNullGetterFixture"};
		UECodeGen_Private::ConstructUPackage(Package, Params);
		return Package;
	}

	UClass* ConstructClass()
	{
		static constexpr UECodeGen_Private::FClassParams Params = {
			.ClassNoRegisterFunc = &UNullGetter::StaticClass, .Strings = "", .SuperFunc = &UObject::StaticClass};
		static UClass* Class = nullptr;
		return UECodeGen_Private::ConstructUClass(Class, Params);
	}

	const FPackageRegisterCompiledInInfo PackageInfo = {&ConstructPackage, 0, 0, {.NumClasses = 1}};
	const FClassRegisterCompiledInInfo ClassInfo = {&ConstructClass, &UNullGetter::StaticClass, TEXT("NullGetter"), sizeof(UNullGetter), 0};

	// As generated code queues them: the classes, then the package.
	const bool bQueued = [] {
		RegisterCompiledInInfo(TEXT("/Script/CoreUObjectNullGetterFixture"), &ClassInfo, 1, nullptr, 0, nullptr, 0);
		RegisterCompiledInInfo(TEXT("/Script/CoreUObjectNullGetterFixture"), PackageInfo);
		return true;
	}();
}

IMPLEMENT_MODULE(FDefaultModuleImpl, CoreUObjectNullGetterFixture)
