// The voice-line rule vocabulary as the editor sees it: the node and provider
// classes with their export forms, the decorators' and tasks' defaults and flags,
// the empty node template and the enumerations, the log verbosity's gaps included.
#include "ModuleTest.h"

using namespace ReflectionTest;

using KilnBarkTest = TModuleTest<"KilnBark">;

TEST_F(KilnBarkTest, PackageHoldsEveryTypeOfTheModule)
{
	// The 22 classes are 17 nodes and 5 providers; the structure is the node template, and the
	// enumerations are the number test type and the log verbosity. A type added to the module
	// needs its count raised here, and a class also needs a row in the table of the next test.
	ExpectGameModule("KilnBark", {.Classes = 22, .Structures = 1, .Enumerations = 2});
}

// Providers are exported whole; every node class and the cheat provider export only
// what a subclass in another library needs, their registration functions included.
TEST_F(KilnBarkTest, ClassesKeepTheirBasesAbstractnessAndExportForm)
{
	struct FClassCase
	{
		const char* Name;
		const char* Super;
		bool bAbstract;
		// True when the API macro stands on the class itself, false for MinimalAPI. One field is
		// enough because the two flags checked below must be opposites.
		bool bWhole;
	};
	// Not and Nor name And and Or as their bases, not KVCompositor. The cheat provider is the one
	// provider with false in the last column.
	const FClassCase Cases[] = {
		{"KilnBarkNode", "/Script/CoreUObject.Object", true, false},
		{"KVCompositor", "/Script/KilnBark.KilnBarkNode", true, false},
		{"KVCompositor_And", "/Script/KilnBark.KVCompositor", false, false},
		{"KVCompositor_Not", "/Script/KilnBark.KVCompositor_And", false, false},
		{"KVCompositor_Or", "/Script/KilnBark.KVCompositor", false, false},
		{"KVCompositor_Nor", "/Script/KilnBark.KVCompositor_Or", false, false},
		{"KVDecorator", "/Script/KilnBark.KilnBarkNode", true, false},
		{"KVDecorator_Bool", "/Script/KilnBark.KVDecorator", false, false},
		{"KVDecorator_Number", "/Script/KilnBark.KVDecorator", false, false},
		{"KVDecorator_Random", "/Script/KilnBark.KVDecorator", false, false},
		{"KVDecorator_String", "/Script/KilnBark.KVDecorator", false, false},
		{"KVTask", "/Script/KilnBark.KilnBarkNode", true, false},
		{"KVTask_Branch", "/Script/KilnBark.KVTask", false, false},
		{"KVTask_Log", "/Script/KilnBark.KVTask", false, false},
		{"KVTask_SpawnActor", "/Script/KilnBark.KVTask", false, false},
		{"KVTask_Wait", "/Script/KilnBark.KVTask", false, false},
		{"KVTask_WaitRange", "/Script/KilnBark.KVTask", false, false},
		{"KilnBarkProvider", "/Script/CoreUObject.Object", true, true},
		{"KilnBarkFactProvider", "/Script/KilnBark.KilnBarkProvider", true, true},
		{"KilnBarkQueryProvider", "/Script/KilnBark.KilnBarkProvider", true, true},
		{"KilnBarkRuleProvider", "/Script/KilnBark.KilnBarkProvider", true, true},
		{"KilnBarkCheatProvider", "/Script/KilnBark.KilnBarkProvider", true, false},
	};
	for (const FClassCase& Case : Cases)
	{
		UClass* Class = Types().Class(Case.Name);
		// Adds the class name to a failure message from the rest of this pass, which otherwise
		// would not tell which row failed.
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), Case.Super);
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Abstract), Case.bAbstract);
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_RequiredAPI), Case.bWhole);
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_MinimalAPI), !Case.bWhole);
		// HasAnyClassFlags is true if even one flag of the mask is set, so this line requires all
		// three to be absent.
		EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_EditInlineNew | CLASS_DefaultToInstanced | CLASS_Config));
		EXPECT_EQ(Class->GetMetaData("BlueprintType").View(), "true");
		// This metadata comes from the Blueprintable specifier, as the line above comes from
		// BlueprintType.
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		// Children lists reflected functions; properties are kept apart in ChildProperties, so a
		// class such as KVDecorator_Bool still passes here.
		EXPECT_EQ(Class->Children, nullptr) << "no reflected function";

		// The capture must start before NewObject, or the refusal of an abstract class would be
		// missed. It runs for concrete classes too, and each capture has to be ended before the
		// next pass starts one.
		testing::internal::CaptureStderr();
		UObject* Made = NewObject<UObject>(nullptr, Class);
		const std::string Error = testing::internal::GetCapturedStderr();
		// Creation must fail exactly for the abstract rows: KVTask gives null, KVTask_Wait gives
		// an object.
		EXPECT_EQ(Made == nullptr, Case.bAbstract);
		if (Case.bAbstract)
		{
			EXPECT_NE(Error.find(Class->GetPathName().View()), std::string::npos) << "the refusal names the class: " << Error;
		}
	}
	// The two negating compositors are the compositors they negate; providers and nodes are unrelated.
	EXPECT_TRUE(Types().Class("KVCompositor_Not")->IsChildOf(Types().Class("KVCompositor_And")));
	EXPECT_TRUE(Types().Class("KVCompositor_Nor")->IsChildOf(Types().Class("KVCompositor_Or")));
	// IsChildOf looks only up from the class it is called on, so showing that the two trees are
	// unrelated takes a check in each direction.
	EXPECT_FALSE(Types().Class("KilnBarkProvider")->IsChildOf(Types().Class("KilnBarkNode")));
	EXPECT_FALSE(Types().Class("KilnBarkNode")->IsChildOf(Types().Class("KilnBarkProvider")));
}

// The partly exported classes export their constructors, destructor and registration
// functions, and GetPrivateStaticClass too: StaticClass is inline and calls it, so the
// subclasses in VELBarkAudio need it. What no other library needs stays hidden.
TEST_F(KilnBarkTest, ExportsWhatAnotherModuleDerivesFrom)
{
	// The decorator and task bases are listed with all six symbols that a partly exported class
	// offers. The other types are sampled: a provider exported whole, the cheat provider, the
	// template and one enumeration.
	ExpectExports("KilnBark",
		{
			"UKVDecorator::UKVDecorator()",
			"UKVDecorator::UKVDecorator(FVTableHelper&)",
			"UKVDecorator::~UKVDecorator()",
			"Z_Construct_UClass_UKVDecorator()",
			"Z_Construct_UClass_UKVDecorator_NoRegister()",
			"UKVDecorator::GetPrivateStaticClass()",
			"UKVTask::UKVTask()",
			"UKVTask::UKVTask(FVTableHelper&)",
			"UKVTask::~UKVTask()",
			"Z_Construct_UClass_UKVTask()",
			"Z_Construct_UClass_UKVTask_NoRegister()",
			"UKVTask::GetPrivateStaticClass()",
			"UKilnBarkCheatProvider::GetPrivateStaticClass()",
			"UKilnBarkFactProvider::UKilnBarkFactProvider()",
			"UKilnBarkFactProvider::GetPrivateStaticClass()",
			"Z_Construct_UClass_UKilnBarkFactProvider()",
			"FKilnBarkNodeTemplate::FKilnBarkNodeTemplate()",
			"FKilnBarkNodeTemplate::StaticStruct()",
			"UEnum* StaticEnum<EKilnBarkLogVerbosity>()",
			"Z_Construct_UEnum_KilnBark_EKilnBarkLogVerbosity()",
		});
	// The classes named here are all MinimalAPI. A class exported whole exports its static members
	// too, so the fact provider would not fit this list.
	ExpectNotExported("KilnBark",
		{
			"UKVTask::StaticRegisterNativesUKVTask()",
			"UKVDecorator::StaticRegisterNativesUKVDecorator()",
			"UKilnBarkCheatProvider::StaticRegisterNativesUKilnBarkCheatProvider()",
			"UKVTask::__DefaultConstructor(FObjectInitializer const&)",
		});
}

// Non-zero defaults are exact; what a constructor leaves alone is zero, the spawn
// task's scale included. A decorator's Key is edited in the details panel only.
TEST_F(KilnBarkTest, RuleNodesHoldTheirDefaultsAndFlags)
{
	struct FNodeCase
	{
		const char* Name;
		std::vector<FExpectedValue> Defaults;
		// Log, SpawnActor and Wait leave this list empty and state only their defaults.
		std::vector<FExpectedPropertyFlags> Flags;
	};
	// Defaults are written as JSON text, hence the raw strings: an enumeration appears as its
	// quoted entry name, and an empty template as {}. The first row names Nodes, which And
	// inherits, so the lookup by name has to reach base classes.
	const FNodeCase Cases[] = {
		{"KVCompositor_And", {{"Nodes", "[]"}}, {{"Nodes", EditAnywhereBlueprintReadWrite | PublicMember}}},
		{"KVDecorator_Bool", {{"Key", R"({"TagName":"None"})"}, {"Value", "false"}},
			{{"Key", EditAnywhere | PublicMember}, {"Value", EditAnywhereBlueprintReadWrite | PublicMember}}},
		{"KVDecorator_Number", {{"Key", R"({"TagName":"None"})"}, {"TestType", R"("Equals")"}, {"LValue", "0.0"}, {"RValue", "0.0"}},
			{{"Key", EditAnywhere | PublicMember}, {"TestType", EditAnywhereBlueprintReadWrite | PublicMember},
				{"LValue", EditAnywhereBlueprintReadWrite | PublicMember}, {"RValue", EditAnywhereBlueprintReadWrite | PublicMember}}},
		{"KVDecorator_Random", {{"PassProbability", "50"}}, {{"PassProbability", EditAnywhereBlueprintReadWrite | PublicMember}}},
		{"KVDecorator_String", {{"Key", R"({"TagName":"None"})"}, {"TestType", R"("CaseSensitive")"}, {"Value", R"("")"}},
			{{"Key", EditAnywhere | PublicMember}, {"TestType", EditAnywhereBlueprintReadWrite | PublicMember},
				{"Value", EditAnywhereBlueprintReadWrite | PublicMember}}},
		{"KVTask_Branch", {{"Condition", "{}"}, {"True", "{}"}, {"False", "{}"}},
			{{"Condition", EditAnywhereBlueprintReadWrite | PublicMember}, {"True", EditAnywhereBlueprintReadWrite | PublicMember},
				{"False", EditAnywhereBlueprintReadWrite | PublicMember}}},
		{"KVTask_Log", {{"Verbosity", R"("Log")"}, {"PrintToScreen", "false"}, {"Message", R"("")"}}, {}},
		{"KVTask_SpawnActor",
			{{"Location", R"({"X":0.0,"Y":0.0,"Z":0.0})"}, {"Rotation", R"({"Pitch":0.0,"Yaw":0.0,"Roll":0.0})"},
				{"Scale", R"({"X":0.0,"Y":0.0,"Z":0.0})"}, {"ScaleMethod", R"("MultiplyWithRoot")"},
				{"CollisionHandlingMethod", R"("Undefined")"}, {"ActorClass", "null"}},
			{}},
		{"KVTask_Wait", {{"Seconds", "0.0"}}, {}},
		{"KVTask_WaitRange", {{"MinSeconds", "1.0"}, {"MaxSeconds", "1.0"}},
			{{"MinSeconds", EditAnywhereBlueprintReadWrite | PublicMember}, {"MaxSeconds", EditAnywhereBlueprintReadWrite | PublicMember}}},
	};
	for (const FNodeCase& Case : Cases)
	{
		UClass* Class = Types().Class(Case.Name);
		ExpectDefaults(Class, Case.Defaults);
		ExpectPropertyFlags(Class, Case.Flags);
		// False leaves out inherited properties, whose category is the name of the class that
		// declares them. With them included, the And row would meet Nodes, find KVCompositor where
		// it expects KVCompositor_And, and fail.
		for (TFieldIterator<FProperty> It(Class, false); It; ++It)
		{
			EXPECT_EQ(It->GetMetaData("Category").View(), Class->GetName().View()) << Case.Name << "." << *It->GetName();
		}
	}
	// Reads the raw byte, as the text "Log" in the table would still match if the entry were given
	// another number.
	EXPECT_EQ(ValueOf<uint8>(Types().Class("KVTask_Log")->GetDefaultObject(), "Verbosity"), 5) << "the engine's level of Log";
	EXPECT_EQ(ValueOf<uint8>(Types().Class("KVTask_SpawnActor")->GetDefaultObject(), "ScaleMethod"), 1);
	// TEnumAsByte is reflected as a byte property that points to its enumeration, whereas an enum
	// class property has a type of its own, FEnumProperty.
	EXPECT_EQ(CastField<FByteProperty>(PropertyOf(Types().Class("KVDecorator_String"), "TestType"))->Enum,
		FindObject<UEnum>(nullptr, "/Script/CoreUObject.ESearchCase"))
		<< "a byte that carries the engine's search case";
	// CastField gives null for another property type, so this fails if the operand becomes a
	// float, which the text 0.0 in the table may not reveal.
	EXPECT_TRUE(CastField<FDoubleProperty>(PropertyOf(Types().Class("KVDecorator_Number"), "LValue")));
}

// The template holds nothing: every two compare equal, and an array of them keeps
// only its count.
TEST_F(KilnBarkTest, NodeTemplatesHoldNothing)
{
	UScriptStruct* Template = Types().Struct("KilnBarkNodeTemplate");
	ExpectBlueprintStruct(Template);
	// With no reflected property there is nothing to compare, which is why the two values below
	// come out equal.
	EXPECT_EQ(Template->ChildProperties, nullptr);
	FStructValue First(Template);
	FStructValue Second(Template);
	EXPECT_TRUE(Template->CompareScriptStruct(First.Get(), Second.Get()));

	// A concrete compositor is needed, since KVCompositor is abstract and cannot be created. Nodes
	// is still found, as Or inherits it.
	UObject* Compositor = NewObject<UObject>(nullptr, Types().Class("KVCompositor_Or"));
	FArrayProperty* Nodes = CastField<FArrayProperty>(PropertyOf(Compositor->GetClass(), "Nodes"));
	// The helper works on the array itself, not on the object, so the property first turns the
	// object's address into that of its Nodes.
	FScriptArrayHelper Entries(Nodes, Nodes->ContainerPtrToValuePtr<void>(Compositor));
	// Three passes add three entries, which the text below shows as three empty objects: the count
	// is all that is kept.
	for (int32 Count = 0; Count < 3; ++Count) Entries.AddValue();
	EXPECT_EQ(ValueText(Compositor, "Nodes"), "[{},{},{}]");
}

// The verbosity follows the engine's levels: 1 and 4 name no entry, and converting
// them answers invalid rather than a neighbour.
TEST_F(KilnBarkTest, EnumerationsKeepTheirValuesAndGaps)
{
	// These entries have no explicit numbers in the header and count up from 0, so a new entry
	// placed before the end would shift those after it and fail here.
	ExpectEnumerators(Types().Enum("EKilnBarkNumberTestType"), {{"Equals", 0}, {"IsWithin", 1}, {"IsWithinInclusive", 2}});
	UEnum* Verbosity = Types().Enum("EKilnBarkLogVerbosity");
	ExpectEnumerators(Verbosity, {{"None", 0}, {"Error", 2}, {"Warning", 3}, {"Log", 5}, {"Verbose", 6}, {"VeryVerbose", 7}});
	for (const int64 Gap : {1, 4})
	{
		EXPECT_FALSE(Verbosity->IsValidEnumValue(Gap)) << Gap;
		// INDEX_NONE is -1, the answer for a value that no entry has.
		EXPECT_EQ(Verbosity->GetIndexByValue(Gap), INDEX_NONE) << Gap;
		EXPECT_EQ(Verbosity->GetNameStringByValue(Gap), FString()) << Gap;
	}
	UObject* Task = NewObject<UObject>(nullptr, Types().Class("KVTask_Log"));
	// Writes the byte directly, so nothing checks that 4 is an entry. The default 5 is shown as
	// "Log", but 4 has no name to show and must come out as a bare number.
	ValueOf<uint8>(Task, "Verbosity") = 4;
	EXPECT_EQ(ValueText(Task, "Verbosity"), "4") << "shown as the number it is";
}
