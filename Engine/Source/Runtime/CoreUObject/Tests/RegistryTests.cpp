/*
 * Loads a fixture module and checks what its registration left in the registry: packages, classes,
 * structures, enumerations, functions and default objects, found again by path or short name. The
 * tests built on the fixture class share the process-wide registry, so those that make named
 * objects also have to remove them. Later tests go from lookup to use, building an instance,
 * reading an enumeration through an exported function and running functions through ProcessEvent.
 * The last ones feed the registry damaged counts and ask the module manager for a missing and a
 * present module.
 */
#include "CapturedErrors.h"
#include "ExportTestSupport.h"
#include "FixtureModule.h"
#include "RegistryTestSupport.h"
#include "StructUtils/InstancedStruct.h"
#include "UObject/CodeGen.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

class RegistryTest : public ::testing::Test
{
protected:
	// Runs before each test of this fixture, so a test picked out by a filter or run in another
	// order still finds the fixture's types.
	void SetUp() override { LoadFixtureModule(); }
};

TEST_F(RegistryTest, FindsEveryTypeByPathUnderItsPackage)
{
	UPackage* Package = FindChecked<UPackage>("/Script/CoreUObjectFixtures");
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
	EXPECT_NE(Package->BodyHash, 0u);
	for (const char* Path : {"/Script/CoreUObjectFixtures.FixtureObject", "/Script/CoreUObjectFixtures.FixtureBase"})
	{
		UClass* Class = FindChecked<UClass>(Path);
		ASSERT_TRUE(Class);
		EXPECT_EQ(Class->GetOuter(), Package);
		EXPECT_EQ(Class->GetPathName(), Path);
	}
	EXPECT_TRUE(FindChecked<UScriptStruct>("/Script/CoreUObjectFixtures.FixtureRow"));
	EXPECT_TRUE(FindChecked<UEnum>("/Script/CoreUObjectFixtures.EFixtureColor"));
	// The path itself is good, as the structure lookup above shows, so the null here comes from
	// the type asked for and not from a missing object.
	EXPECT_EQ(FindObject<UClass>(nullptr, "/Script/CoreUObjectFixtures.FixtureRow"), nullptr) << "a structure is not a class";
	EXPECT_EQ(FindObject<UClass>(nullptr, "/Script/CoreUObjectFixtures.Missing"), nullptr);
	EXPECT_EQ(FindObject<UClass>(nullptr, "/Script/NoSuchPackage.FixtureObject"), nullptr);
}

// A short name finds the one object it names, a package by its last path segment
// included; when two share it, the lookup says so and picks none.
TEST_F(RegistryTest, ShortNamesFindOnlyWhatTheyNameUnambiguously)
{
	UClass* Class = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureObject");
	// Declared before the packages are made, so its destructor also clears them when a check fails
	// midway. It looks the packages up by path at that time, and a path that was never created is
	// skipped.
	const FTestPackages Made({"/Game/ShortNames/First", "/Game/ShortNames/Second"});
	UPackage* First = CreatePackage("/Game/ShortNames/First");
	UPackage* Second = CreatePackage("/Game/ShortNames/Second");
	UObject* Single = StaticConstructObject_Internal(Class, First, "ShortSingle");
	// A name has to be unique only within its outer, so both packages can hold a ShortTwin.
	for (UPackage* Package : {First, Second}) StaticConstructObject_Internal(Class, Package, "ShortTwin");
	// Shares its name with the last segment of /Game/ShortNames/Second. Asked for with no class,
	// "Second" then fits both this object and that package; asked for as a UPackage, it fits the
	// package alone.
	StaticConstructObject_Internal(Class, First, "Second");

	EXPECT_EQ(StaticFindFirstObject(nullptr, "ShortSingle"), Single);
	EXPECT_EQ(StaticFindFirstObject(nullptr, "shortsingle"), Single) << "names ignore case";
	EXPECT_EQ(StaticFindFirstObject(UClass::StaticClass(), "FixtureObject"), Class);
	EXPECT_EQ(StaticFindFirstObject(UClass::StaticClass(), "ShortSingle"), nullptr) << "not a class";
	EXPECT_EQ(StaticFindFirstObject(nullptr, "NoSuchShortName"), nullptr);
	EXPECT_EQ(StaticFindFirstObject(UPackage::StaticClass(), "Second"), Second);
	EXPECT_EQ(StaticFindFirstObject(nullptr, "First"), First);

	for (const char* Ambiguous : {"ShortTwin", "Second"})
	{
		// Capturing has to start before the lookup that reports the error, and a new capture for
		// each name keeps the first report from satisfying the second check.
		FCapturedErrors Captured;
		EXPECT_EQ(StaticFindFirstObject(nullptr, Ambiguous), nullptr) << Ambiguous;
		const std::string Error = Captured.End();
		EXPECT_NE(Error.find("ambiguous"), std::string::npos) << Error;
		// Both paths must appear for either name. For "Second" the first match is the object
		// inside /Game/ShortNames/First and the other is the package /Game/ShortNames/Second
		// itself.
		EXPECT_NE(Error.find("/Game/ShortNames/First"), std::string::npos) << Error;
		EXPECT_NE(Error.find("/Game/ShortNames/Second"), std::string::npos) << Error;
	}
}

// Instanced structures are declared and never filled: the type registers, and
// every value is the empty one.
TEST_F(RegistryTest, InstancedStructuresRegisterAndStayEmpty)
{
	UScriptStruct* Instanced = FindChecked<UScriptStruct>("/Script/CoreUObject.InstancedStruct");
	EXPECT_EQ(Instanced->ChildProperties, nullptr);
	EXPECT_EQ(Instanced->GetMetaData("BlueprintType"), "true");
	const FInstancedStruct Value;
	EXPECT_EQ(Value.GetScriptStruct(), nullptr);
	EXPECT_FALSE(Value.IsValid());
}

TEST_F(RegistryTest, SupersAreLinkedAndPropertiesFollowTheirOwnersFirst)
{
	UClass* Object = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureObject");
	UClass* Base = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureBase");
	EXPECT_EQ(Object->GetSuperClass(), Base);
	EXPECT_EQ(Base->GetSuperClass(), UObject::StaticClass());
	EXPECT_TRUE(Base->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_FALSE(Object->HasAnyClassFlags(CLASS_Abstract)) << "abstract is not inherited";
	EXPECT_EQ(Object->ClassConfigName, FName("Engine"));
	EXPECT_EQ(Object->ClassWithin, UObject::StaticClass()) << "no within class of its own: any outer";

	// The order matters in this comparison: Count, Rows and Other come from the class itself, and
	// BaseValue follows from its super.
	TArray<FString> Names;
	for (TFieldIterator<FProperty> It(Object); It; ++It) Names.Add(It->GetName());
	EXPECT_EQ(Names, (TArray<FString>{"Count", "Rows", "Other", "BaseValue"}));

	UScriptStruct* Derived = FindChecked<UScriptStruct>("/Script/CoreUObjectFixtures.FixtureDerivedRow");
	EXPECT_EQ(Derived->GetSuperStruct(), FindChecked<UScriptStruct>("/Script/CoreUObjectFixtures.FixtureRow"));
	EXPECT_TRUE(Derived->FindPropertyByName("Tags")) << "inherited properties are found through the super";
	// The chain of a structure's own properties starts at Location; the inherited Tags is reached
	// through the super and is not copied into this chain.
	EXPECT_EQ(Derived->ChildProperties->GetFName(), FName("Location"));
}

TEST_F(RegistryTest, ClassDefaultObjectsHoldConstructorDefaults)
{
	UClass* Class = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureObject");
	// Passing false asks for the default object without creating it, so a null would show that
	// registration had not built one.
	UFixtureObject* Default = static_cast<UFixtureObject*>(Class->GetDefaultObject(false));
	ASSERT_TRUE(Default) << "registration builds the class default object";
	EXPECT_TRUE(Default->HasAnyFlags(RF_ClassDefaultObject));
	EXPECT_EQ(Default->GetClass(), Class);
	EXPECT_EQ(Default->GetPathName(), "/Script/CoreUObjectFixtures.Default__FixtureObject");
	// Reads the value through the registered property rather than the C++ member, so a wrong
	// offset in the registration would show here.
	EXPECT_EQ(CastField<FIntProperty>(Class->FindPropertyByName("Count"))->GetPropertyValue_InContainer(Default), 7);
	EXPECT_EQ(Default->BaseValue, 0.5f);
	EXPECT_EQ(Default->Other, nullptr) << "members the constructor leaves alone stay zero";
	ASSERT_EQ(Default->Rows.Num(), 2);
	EXPECT_EQ(Default->Rows[1].Color, EFixtureColor::Green);

	UClass* Base = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureBase");
	EXPECT_TRUE(Base->GetDefaultObject(false)) << "abstract classes have defaults too";
}

TEST_F(RegistryTest, NewObjectBuildsInstancesButNotOfAbstractClasses)
{
	UClass* Class = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureObject");
	// With a null outer the object lands in the transient package, which is where the lookups
	// below search for it.
	UFixtureObject* Object = static_cast<UFixtureObject*>(StaticConstructObject_Internal(Class, nullptr, "FixtureInstance"));
	ASSERT_TRUE(Object);
	EXPECT_EQ(Object->Count, 7);
	EXPECT_FALSE(Object->HasAnyFlags(RF_ClassDefaultObject));
	EXPECT_EQ(StaticFindObjectFast(Class, GetTransientPackage(), "FixtureInstance"), Object);

	FWeakObjectPtr Weak(Object);
	EXPECT_EQ(Weak.Get(), Object);
	// Object dangles from here on. The checks that follow go through the weak pointer and the
	// name, and the name must be gone from its outer too.
	Object->ConditionalBeginDestroy();
	EXPECT_EQ(Weak.Get(), nullptr) << "a weak reference reads null once its object is gone";
	EXPECT_EQ(StaticFindObjectFast(Class, GetTransientPackage(), "FixtureInstance"), nullptr);

	UClass* Base = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureBase");
	EXPECT_EQ(StaticConstructObject_Internal(Base, nullptr, NAME_None), nullptr);
}

TEST_F(RegistryTest, EnumerationsKeepValuesAndEntryMetadata)
{
	UEnum* Enum = FindChecked<UEnum>("/Script/CoreUObjectFixtures.EFixtureColor");
	EXPECT_EQ(Enum->CppForm, UEnum::ECppForm::EnumClass);
	// The indices run 0 to 3 while the values have gaps: Green is index 1 with value 4, Blue has
	// value 5, and the generated maximum at index 3 is one above that, 6.
	ASSERT_EQ(Enum->NumEnums(), 4) << "three entries and the generated maximum";
	EXPECT_EQ(Enum->GetNameByIndex(1), FName("EFixtureColor::Green"));
	EXPECT_EQ(Enum->GetNameStringByValue(5), "Blue");
	// The short name is enough here, although the stored name carries the EFixtureColor:: prefix.
	EXPECT_EQ(Enum->GetValueByName("Green"), 4);
	EXPECT_EQ(Enum->GetNameStringByIndex(3), "EFixtureColor_MAX");
	EXPECT_EQ(Enum->GetValueByIndex(3), 6);
	// The second argument is the entry's index, not its value; an entry without the key gives an
	// empty string.
	EXPECT_EQ(Enum->GetMetaData("DisplayName", 1), "Verdant");
	EXPECT_TRUE(Enum->GetMetaData("DisplayName", 0).IsEmpty());
}

// A module's StaticEnum answers its registered enumeration, every time.
TEST_F(RegistryTest, StaticEnumAnswersTheRegisteredEnumeration)
{
	using FStaticEnum = UEnum* (*)();
	// The symbol is looked up by its readable signature and comes back untyped, so the cast must
	// match that signature exactly: no parameters, returning UEnum*.
	auto Lookup =
		reinterpret_cast<FStaticEnum>(ReflectionTest::ExportedSymbol("CoreUObjectFixtures", "UEnum* StaticEnum<EFixtureColor>()"));
	ASSERT_TRUE(Lookup);
	EXPECT_EQ(Lookup(), FindChecked<UEnum>("/Script/CoreUObjectFixtures.EFixtureColor"));
	EXPECT_EQ(Lookup(), Lookup());
}

TEST_F(RegistryTest, FunctionsRunThroughTheirThunks)
{
	UClass* Class = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureObject");
	UObject* Default = Class->GetDefaultObject();
	UFunction* Add = Class->FindFunctionByName("Add");
	ASSERT_TRUE(Add);
	EXPECT_TRUE(Add->HasAnyFunctionFlags(FUNC_Native | FUNC_BlueprintCallable));
	// ProcessEvent receives this block as a bare pointer, so its members must match the function's
	// parameters in type and order, with the return value last. Out starts at -1 and ReturnValue
	// at 0, so the 6 and 7 checked below can only have been written by the call.
	struct
	{
		int32 A;
		FString B;
		int32 Out;
		int32 ReturnValue;
	} Parms{3, "abcd", -1, 0};
	Default->ProcessEvent(Add, &Parms);
	EXPECT_EQ(Parms.ReturnValue, 7);
	EXPECT_EQ(Parms.Out, 6) << "an out parameter is written where the caller gave it";

	UFunction* GetNames = Class->FindFunctionByName("GetNames");
	ASSERT_TRUE(GetNames);
	EXPECT_TRUE(GetNames->HasAnyFunctionFlags(FUNC_Static));
	struct
	{
		TArray<FString> ReturnValue;
	} Result;
	// A static function is still run through an object, here the default one. It takes no
	// parameters, so the block holds the return value alone.
	Default->ProcessEvent(GetNames, &Result);
	EXPECT_EQ(Result.ReturnValue, (TArray<FString>{"a", "b"}));
}

// A registration whose count of functions is damaged (its top byte set) asks
// for more room than the registry can hold: the room is refused with the
// library (here the test program) named, and the registration goes on.
TEST_F(RegistryTest, ADamagedCountIsRefusedItsRoom)
{
	// Both counts are 3 with a damaged top byte: 0xFF000003 has the largest value there, and
	// 0x01000003, which is 16,777,219, the smallest that is not zero. Testing both shows that the
	// refusal does not depend on the highest bit.
	static const FPackageRegisterCompiledInInfo Damaged[] = {
		{[] { return CreatePackage("/Engine/DamagedCounts"); }, 0, 0, {.NumFunctions = 0xFF000003u}},
		{[] { return CreatePackage("/Engine/DamagedCountsLow"); }, 0, 0, {.NumFunctions = 0x01000003u}},
	};
	for (const FPackageRegisterCompiledInInfo& Info : Damaged)
	{
		// This queues the registration; the refusal is reported when the queue is processed, so
		// the capture needs to surround only the call to ProcessNewlyLoadedUObjects.
		RegisterCompiledInInfo(TEXT(""), Info);
		FCapturedErrors Captured;
		ProcessNewlyLoadedUObjects();
		const std::string Errors = Captured.End();
		// Calls the same function the registration was given, to get the package whose path the
		// message must name.
		UPackage* Package = Info.OuterRegister();
		const FString Expected =
			FString::Printf("CoreUObjectTests: the registration of %s asks room for %u functions, more than the registry can hold",
				*Package->GetPathName(), Info.Counts.NumFunctions);
		EXPECT_NE(Errors.find(*Expected), std::string::npos) << Errors;
	}
}

TEST(ModuleLoading, MissingModuleFailsWithItsLibraryNamed)
{
	FString Reason;
	EXPECT_EQ(FModuleManager::Get().LoadModuleWithFailureReason("NoSuchModule", Reason), nullptr);
	// The reason gives the library's file name, built from the module's name, and not just the
	// name that was asked for.
	EXPECT_TRUE(Reason.Contains("libUnrealEditor-NoSuchModule.so")) << *Reason;
}

TEST(ModuleLoading, ModuleObjectIsTheDefaultGameModule)
{
	// This suite does not use the RegistryTest fixture, so the module has to be loaded here before
	// GetModule can find it.
	LoadFixtureModule();
	IModuleInterface* Module = FModuleManager::Get().GetModule("CoreUObjectFixtures");
	ASSERT_TRUE(Module);
	EXPECT_TRUE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
}
