// What HeaderTool generates, compiled with a module's own code and loaded as the editor loads it.
#include "FunctionParams.h"
#include "FunctionTestSupport.h"
#include "ParameterNamesProbe.h"
#include "AlignedProbe.h"
#include "AuthoredFormsProbe.h"
#include "AuthoredMacrosProbe.h"
#include "BuildDefinedProbe.h"
#include "CompilerOnlyIncludeProbe.h"
#include "ConstructorsProbe.h"
#include "DerivedProbeKey.h"
#include "HashedProbeHolder.h"
#include "PushedMacroProbe.h"
#include "TemplateHashedProbe.h"
#include "ModuleTest.h"
#include "SerializationTestSupport.h"
#include "UObject/Package.h"

using namespace ReflectionTest;

using HeaderToolFixturesTest = TModuleTest<"HeaderToolFixtures">;

namespace
{
	// An object of Class with its int32 property Name set to Value, saved and
	// loaded into a new object: the value that one holds.
	int32 ReloadedValue(UClass* Class, const char* Name, int32 Value)
	{
		UObject* Object = NewObject<UObject>(GetTransientPackage(), Class);
		ValueOf<int32>(Class, Object, Name) = Value;
		UObject* Reloaded = NewObject<UObject>(GetTransientPackage(), Class);
		LoadObject(Reloaded, SaveObject(Object));
		return ValueOf<int32>(Class, Reloaded, Name);
	}

	FHashedProbeKey Key(int32 Id)
	{
		FHashedProbeKey Made;
		Made.Id = Id;
		return Made;
	}
}

// The module names its own types after the registration tables and still builds
// (OwnNames.cpp, FunctionParams.h): every type registers.
TEST_F(HeaderToolFixturesTest, TypesNamedAfterTheRegistrationTablesRegister)
{
	ExpectGameModule("HeaderToolFixtures", {.Classes = 14, .Structures = 20, .Enumerations = 4, .DelegateSignatures = 4, .Interfaces = 2});
	ExpectOwnProperties(Types().Struct("FunctionParams"), {{"Count", "int32", PublicMember, ""}});
	EXPECT_TRUE(Types().Class("OwnNamesProbe")->ImplementsInterface(Types().Interface("OwnNamesProbeInterface")));
}

TEST_F(HeaderToolFixturesTest, AHashWrittenAfterTheBodyIsTheRegistrysHash)
{
	const UScriptStruct* KeyStruct = Types().Struct("HashedProbeKey");
	ASSERT_TRUE(KeyStruct->GetCppStructOps()->HasGetTypeHash());
	for (const int32 Id : {1, 7, -3})
	{
		const FHashedProbeKey Probe = Key(Id);
		EXPECT_EQ(KeyStruct->GetStructTypeHash(&Probe), GetTypeHash(Probe)) << Id;
	}
	EXPECT_NE(GetTypeHash(Key(1)), GetTypeHash(Key(2)));
	const UScriptStruct* Unhashed = Types().Struct("OwnNamesProbeValue");
	const FStructValue Value(Unhashed);
	EXPECT_FALSE(Unhashed->GetCppStructOps()->HasGetTypeHash()) << "the fallback is not a hash of the structure's own";
	EXPECT_EQ(Unhashed->GetStructTypeHash(Value.Get()), 0u) << "a structure without a hash of its own keeps the fallback";
}

// The hash that C++ finds without the generated fallback, a base's hidden friend
// or an author's constrained template, is the one C++ and the registry call.
TEST_F(HeaderToolFixturesTest, AHashThatCppFindsWithoutTheFallbackIsTheRegistrysHash)
{
	const auto ExpectHashedById = [this](const char* Name, auto Make) {
		const UScriptStruct* Struct = Types().Struct(Name);
		ASSERT_TRUE(Struct->GetCppStructOps()->HasGetTypeHash()) << Name;
		for (const int32 Id : {1, 7, -3})
		{
			const auto Probe = Make(Id);
			EXPECT_EQ(Struct->GetStructTypeHash(&Probe), GetTypeHash(Probe)) << Name << " " << Id;
		}
		EXPECT_NE(GetTypeHash(Make(1)), GetTypeHash(Make(2))) << Name;
		EXPECT_NE(uint32(GetTypeHash(Make(1))), 0u) << Name;
	};
	ExpectHashedById("DerivedProbeKey", [](int32 Id) {
		FDerivedProbeKey Key;
		Key.Id = Id;
		return Key;
	});
	ExpectHashedById("TemplateHashedProbe", [](int32 Id) {
		FTemplateHashedProbe Probe;
		Probe.ProbeId = Id;
		return Probe;
	});
}

// The constructor fills the set and the map in C++; reflection finds those keys
// and adds others that C++ finds: both hash alike.
TEST_F(HeaderToolFixturesTest, SetsAndMapsKeyedByTheStructureAgreeBetweenCppAndReflection)
{
	UClass* Class = Types().Class("HashedProbeHolder");
	UHashedProbeHolder* Holder = static_cast<UHashedProbeHolder*>(NewObject<UObject>(GetTransientPackage(), Class));
	ASSERT_EQ(Holder->Keys.Num(), 3);

	FSetProperty* Keys = CastField<FSetProperty>(Class->FindPropertyByName("Keys"));
	ASSERT_TRUE(Keys);
	FScriptSetHelper Set(Keys, Keys->ContainerPtrToValuePtr(Holder));
	for (const int32 Id : {1, 2, 3})
	{
		const FHashedProbeKey Probe = Key(Id);
		EXPECT_GE(Set.FindElementIndex(&Probe), 0) << Id;
	}
	const FHashedProbeKey Added = Key(4);
	Set.AddElement(&Added);
	EXPECT_TRUE(Holder->Keys.Contains(Added));

	FMapProperty* Counts = CastField<FMapProperty>(Class->FindPropertyByName("Counts"));
	ASSERT_TRUE(Counts);
	FScriptMapHelper Map(Counts, Counts->ContainerPtrToValuePtr(Holder));
	const FHashedProbeKey Second = Key(2);
	const int32 Found = Map.FindMapIndexWithKey(&Second);
	ASSERT_GE(Found, 0);
	EXPECT_EQ(*reinterpret_cast<int32*>(Map.GetValuePtr(Found)), 20);
	*reinterpret_cast<int32*>(Map.FindOrAdd(&Added)) = 40;
	ASSERT_TRUE(Holder->Counts.Find(Added));
	EXPECT_EQ(*Holder->Counts.Find(Added), 40);
	EXPECT_EQ(Holder->Counts.Num(), 4);
	Holder->ConditionalBeginDestroy();
}

// Parameters named as generated code names its own: each value reaches the
// body through the thunk and the event's wrapper in its place.
TEST_F(HeaderToolFixturesTest, ParametersNamedAsGeneratedLocalsKeepTheirPlaces)
{
	UParameterNamesProbe* Probe = static_cast<UParameterNamesProbe*>(NewObject<UObject>(GetTransientPackage(), Types().Class("ParameterNamesProbe")));
	FParameterRecord Record(FunctionOf(Probe->GetClass(), "Combine"));
	Record.Param<int32>("_Result") = 1;
	Record.Param<int32>("Out_X") = 2;
	Record.Param<int32>("X") = 3;
	Record.Param<int32>("Out_XTemp") = 4;
	Record.Call(Probe);
	EXPECT_EQ(Record.Param<int32>("ReturnValue"), 1234);
	EXPECT_EQ(Record.Param<int32>("X"), 7);
	FParameterRecord Weighed(FunctionOf(Probe->GetClass(), "WeighThroughWrapper"));
	Weighed.Param<int32>("Left") = 5;
	Weighed.Param<int32>("Right") = 6;
	Weighed.Call(Probe);
	EXPECT_EQ(Weighed.Param<int32>("ReturnValue"), 56);

	const FProperty* Aligned = Probe->GetClass()->FindPropertyByName("Aligned");
	ASSERT_TRUE(Aligned);
	EXPECT_EQ(Aligned->GetOffset_ForInternal(), int32(offsetof(UParameterNamesProbe, Aligned)));
	EXPECT_EQ(Aligned->GetOffset_ForInternal() % 16, 0);
	Probe->ConditionalBeginDestroy();
}

// Headers that the compiler takes, as it reads them: line splices joined, brackets
// that macros open, attributes in a type's head, names a letter away from a
// reflection macro, the generated include written another way, and includes in
// branches that only the compiler reads. Each registers every member.
TEST_F(HeaderToolFixturesTest, LegalHeadersRegisterEveryMember)
{
	ExpectOwnProperties(Types().Class("SplicedProbe"), {{"Spliced", "int32", PublicMember, ""}});
	ExpectFunction(Types().Class("SplicedProbe"),
		{"Called", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "int32", ReturnParam}}});
	ExpectOwnProperties(
		Types().Struct("MacroBracketsProbe"), {{"First", "int32", PublicMember, ""}, {"Second", "int32", PublicMember, ""}});
	ExpectOwnProperties(Types().Struct("AlignedProbe"), {{"Value", "int32", PublicMember, ""}});
	EXPECT_EQ(Types().Struct("AlignedProbe")->GetCppStructOps()->GetAlignment(), 16);
	ExpectOwnProperties(Types().Struct("LegalNamesProbe"), {{"Count", "int32", PublicMember, ""}});
	ExpectOwnProperties(Types().Struct("CompilerOnlyIncludeProbe"),
		{{"Aligned", "FAlignedProbe", PublicMember, ""}, {"Names", "FLegalNamesProbe", PublicMember, ""},
			{"Brackets", "FMacroBracketsProbe", PublicMember, ""}});
}

// Deprecations, standard attributes, an alignment behind a macro, a macro of the
// author's a letter away from a reflection macro and names written from the
// file's scope (AuthoredFormsProbe.h): each builds, warns nowhere but at the
// author's own uses, and registers as C++ declares it.
TEST_F(HeaderToolFixturesTest, AuthoredFormsBuildAndRegister)
{
	ExpectEnumerators(Types().Enum("EAuthoredKind"), {{"A", 0}, {"B", 1}, {"C", 2}});
	ExpectEnumerators(Types().Enum("EAuthoredOldKind"), {{"Old", 0}});
	ExpectOwnProperties(Types().Struct("AuthoredOldValue"), {{"X", "int32", PublicMember, ""}});
	ExpectOwnProperties(Types().Struct("AuthoredValue"),
		{{"A", "int32", PublicMember, ""}, {"B", "int32", PublicMember, ""}, {"C", "int32", PublicMember, ""}});
	EXPECT_EQ(Types().Struct("AuthoredValue")->GetCppStructOps()->GetAlignment(), 16);
	EXPECT_NE(Types().Class("AuthoredOldProbe")->GetDefaultObject(), nullptr);
	EXPECT_TRUE(Types().Interface("AuthoredOldInterface")->HasAnyClassFlags(CLASS_Interface));

	// "::FOnAuthoredHit" is the file's one-parameter delegate, not the class's own.
	const UClass* Probe = Types().Class("AuthoredFormsProbe");
	const auto Signature = [Probe](const char* Name) {
		return CastField<FDelegateProperty>(Probe->FindPropertyByName(Name))->SignatureFunction;
	};
	EXPECT_EQ(Signature("FileHit"), Find<UFunction>("/Script/HeaderToolFixtures.OnAuthoredHit__DelegateSignature"));
	EXPECT_EQ(Signature("OwnHit"), Find<UFunction>("/Script/HeaderToolFixtures.AuthoredFormsProbe.OnAuthoredHit__DelegateSignature"));
	ExpectParams(Signature("FileHit"), {{"Damage", "int32", InParam}});
	ExpectParams(Probe->FindFunctionByName("Take"), {{"Hit", "FOnAuthoredHit", InParam}, {"Value", "int32", InParam}});
	EXPECT_NE(Probe->FindPropertyByName("Old"), nullptr);
	EXPECT_NE(Probe->FindFunctionByName("Get"), nullptr);

	// A function of its base's exact name overrides it, in C++ and in the registry.
	const UClass* Derived = Types().Class("AuthoredDerivedProbe");
	EXPECT_EQ(Derived->FindFunctionByName("GetCount")->GetOuter(), Derived);
}

// A deprecated member of a structure whose constructor and copy the compiler
// writes, and of a class: each builds, registers, and saves and loads its value.
TEST_F(HeaderToolFixturesTest, DeprecatedMembersSaveAndLoad)
{
	UScriptStruct* Retiring = Types().Struct("AuthoredRetiring");
	ExpectOwnProperties(Retiring, {{"X", "int32", PublicMember, ""}, {"Y", "int32", PublicMember, ""}});
	FStructValue Saved(Retiring);
	ValueOf<int32>(Retiring, Saved.Get(), "X") = 7;
	FStructValue Loaded(Retiring);
	LoadStruct(Retiring, Loaded.Get(), SaveStruct(Retiring, Saved.Get()));
	EXPECT_EQ(ValueOf<int32>(Retiring, Loaded.Get(), "X"), 7);
	EXPECT_EQ(ValueOf<int32>(Retiring, Loaded.Get(), "Y"), 1);

	UClass* Probe = Types().Class("AuthoredRetiringProbe");
	ExpectOwnProperties(Probe, {{"X", "int32", PublicMember, ""}, {"Value", "FAuthoredRetiring", PublicMember, ""}});
	ExpectDefaults(Probe, {{"X", "2"}, {"Value", R"({"X":0,"Y":1})"}});
	EXPECT_EQ(ReloadedValue(Probe, "X", 9), 9);
}

// Deprecation and alignment behind the authors' macros and in the compiler's
// attribute forms (AuthoredMacrosProbe.h), with constructors of their own: the
// module builds, warning at those constructors only, and every member registers.
TEST_F(HeaderToolFixturesTest, AuthorsMacrosForAttributesBuildAndRegister)
{
	ExpectEnumerators(Types().Enum("EAuthoredMacroKind"), {{"Old", 0}});
	ExpectOwnProperties(Types().Struct("AuthoredMacroValue"), {{"X", "int32", PublicMember, ""}});
	UClass* Probe = Types().Class("AuthoredMacrosProbe");
	ExpectOwnProperties(Probe, {{"Old", "int32", PublicMember, ""}, {"Y", "int32", PublicMember, ""},
		{"Value", "FAuthoredConstructedValue", PublicMember, ""}});
	EXPECT_EQ(Probe->FindPropertyByName("Y")->GetOffset_ForInternal(), int32(offsetof(UAuthoredMacrosProbe, Y)));
	ExpectDefaults(Probe, {{"Old", "2"}, {"Y", "3"}, {"Value", R"({"X":4,"Y":1})"}});
	for (const char* Function : {"GetOld", "GetOlder", "GetY"}) EXPECT_NE(Probe->FindFunctionByName(Function), nullptr) << Function;
	EXPECT_NE(Types().Class("AuthoredMacroOldProbe")->GetDefaultObject(), nullptr);
	EXPECT_EQ(ReloadedValue(Probe, "Old", 9), 9);
	UClass* Marked = Types().Class("AuthoredMarkedProbe");
	ExpectOwnProperties(Marked, {{"Marked", "TArray<int32>", PublicMember, ""}, {"MarkedObject", "UObject*", PublicMember, ""},
		{"MarkedCache", "int32", PublicMember, ""}});
	for (const char* Function : {"GetStatic", "GetVirtual", "GetInline", "GetName", "SetMarked"})
	{
		EXPECT_NE(Marked->FindFunctionByName(Function), nullptr) << Function;
	}
}

// Each constructor that takes nothing, however written, is the one the
// registry calls (ConstructorsProbe.h): the defaults are the author's.
TEST_F(HeaderToolFixturesTest, ConstructorsCallableWithNothingAreTheRegistrys)
{
	ExpectDefaults(Types().Class("DefaultArgumentProbe"), {{"Value", "3"}});
	ExpectDefaults(Types().Class("VoidConstructorProbe"), {{"Value", "4"}});
	ExpectDefaults(Types().Class("CompilerOnlyConstructorProbe"), {{"Value", "5"}});
	for (const auto& [Name, Value] : {std::pair{"CompilerOnlyConstructedValue", 6}, std::pair{"PlacedOnlyValue", 7}})
	{
		const UScriptStruct* Struct = Types().Struct(Name);
		const FStructValue Made(Struct);
		EXPECT_EQ(ValueOf<int32>(Struct, Made.Get(), "Value"), Value) << Name;
	}
}

// The module's build sets what its header, its config header and its
// dependency's header default otherwise (CMakeLists.txt, BuildDefinedProbe.h):
// the members the compiler keeps register, at its offsets.
TEST_F(HeaderToolFixturesTest, TheModulesCompileDefinitionsDecideItsConditions)
{
	const UScriptStruct* Struct = Types().Struct("BuildDefinedProbe");
	ExpectOwnProperties(Struct,
		{{"Kept", "int32", PublicMember, ""}, {"Light", "int32", PublicMember, ""}, {"Flat", "int32", PublicMember, ""},
			{"Heavy", "int32", PublicMember, ""}});
	EXPECT_EQ(Struct->FindPropertyByName("Kept")->GetOffset_ForInternal(), int32(offsetof(FBuildDefinedProbe, Kept)));
	EXPECT_EQ(Struct->FindPropertyByName("Flat")->GetOffset_ForInternal(), int32(offsetof(FBuildDefinedProbe, Flat)));
	FStructValue Saved(Struct);
	ValueOf<int32>(Struct, Saved.Get(), "Kept") = 42;
	FStructValue Loaded(Struct);
	LoadStruct(Struct, Loaded.Get(), SaveStruct(Struct, Saved.Get()));
	EXPECT_EQ(ValueOf<int32>(Struct, Loaded.Get(), "Kept"), 42);
}

// A member under a macro hidden and given back with push_macro and pop_macro
// registers at the compiler's offset; the vendor's macro that the header hides
// for its body stays hidden there (else the body would not compile) and is back after it.
TEST_F(HeaderToolFixturesTest, PushedAndPoppedMacrosDecideAsTheCompilerReadsThem)
{
	const UScriptStruct* Struct = Types().Struct("PushedMacroProbe");
	ExpectOwnProperties(Struct, {{"Wide", "int64", PublicMember, ""}, {"Narrow", "int32", PublicMember, ""}});
	EXPECT_EQ(Struct->FindPropertyByName("Wide")->GetOffset_ForInternal(), int32(offsetof(FPushedMacroProbe, Wide)));
	EXPECT_EQ(Struct->FindPropertyByName("Narrow")->GetOffset_ForInternal(), int32(offsetof(FPushedMacroProbe, Narrow)));
	EXPECT_EQ(PushedProbeWidth(3), 6);
}
