/*
 * Checks that the reflected properties of a fixture row read and write the same memory as the
 * native C++ members they describe. Most tests build a row through its script structure, change it
 * through a property or a script helper, and read the result from the native member, or the other
 * way round. The fixture loads the module and finds the row structure before each test, so lookups
 * by path depend on that step having run. The last part builds a structure by hand from constant
 * tables, to see how construction treats a type index that its table does not cover.
 */
#include "FixtureModule.h"
#include "UObject/CodeGen.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/UnrealType.h"

class PropertyTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The module comes first: the lookup below needs its structures registered.
		LoadFixtureModule();
		Row = FindChecked<UScriptStruct>("/Script/CoreUObjectFixtures.FixtureRow");
	}

	// A default row built through the structure, as the editor builds one.
	struct FRowValue
	{
		// Takes raw memory of the size and alignment that the structure reports, then has the
		// structure construct the members in it. Nothing may touch the members between the two
		// steps.
		explicit FRowValue(UScriptStruct* InStruct) : Struct(InStruct)
		{
			Memory = static_cast<FFixtureRow*>(FMemory::Malloc(Struct->GetPropertiesSize(), Struct->GetMinAlignment()));
			Struct->InitializeStruct(Memory);
		}
		// Undoes the constructor in reverse: the members are destroyed while their memory is still
		// there, so that strings, arrays and maps release what they hold.
		~FRowValue()
		{
			Struct->DestroyStruct(Memory);
			FMemory::Free(Memory);
		}
		UScriptStruct* Struct;
		FFixtureRow* Memory;
	};

	template <typename T>
	T* Property(const char* Name)
	{
		// The cast gives null both for a name that is not there and for a property of another
		// kind, so one check covers the two.
		T* Found = CastField<T>(Row->FindPropertyByName(Name));
		EXPECT_TRUE(Found) << Name;
		return Found;
	}

	UScriptStruct* Row = nullptr;
};

TEST_F(PropertyTest, ArrayGrowsAndShrinksThroughItsInnerProperty)
{
	FRowValue Value(Row);
	FArrayProperty* Tags = Property<FArrayProperty>("Tags");
	EXPECT_EQ(Tags->GetCPPType(), "TArray<FString>");
	FScriptArrayHelper Helper(Tags, Tags->ContainerPtrToValuePtr(Value.Memory));
	// Adds three constructed elements, so index 2 can be assigned to as a live string and index 0
	// reads as empty.
	Helper.AddValues(3);
	*reinterpret_cast<FString*>(Helper.GetRawPtr(2)) = "third";
	ASSERT_EQ(Value.Memory->Tags.Num(), 3);
	EXPECT_EQ(Value.Memory->Tags[2], "third");
	EXPECT_TRUE(Value.Memory->Tags[0].IsEmpty());
	// Removes two elements from index 0; the third moves down from index 2 to index 0.
	Helper.RemoveValues(0, 2);
	ASSERT_EQ(Value.Memory->Tags.Num(), 1);
	EXPECT_EQ(Value.Memory->Tags[0], "third");
}

TEST_F(PropertyTest, MapsAndSetsAgreeWithTheirNativeContainers)
{
	FRowValue Value(Row);
	FMapProperty* Counts = Property<FMapProperty>("Counts");
	FScriptMapHelper Map(Counts, Counts->ContainerPtrToValuePtr(Value.Memory));
	const FName Key("Key");
	*reinterpret_cast<int32*>(Map.FindOrAdd(&Key)) = 5;
	// Added through the native map, then found through the helper below, so both must hash and lay
	// out pairs alike. Names compare without regard to case: "KEY" finds "Key", and "other" finds
	// "Other".
	Value.Memory->Counts.Add("Other", 9);
	EXPECT_EQ(*Value.Memory->Counts.Find("KEY"), 5);
	const FName Other("other");
	ASSERT_EQ(Map.Num(), 2);
	EXPECT_EQ(*reinterpret_cast<int32*>(Map.GetValuePtr(Map.FindMapIndexWithKey(&Other))), 9);
	EXPECT_TRUE(Map.RemovePair(&Key));
	EXPECT_EQ(Value.Memory->Counts.Num(), 1);

	FSetProperty* Names = Property<FSetProperty>("Names");
	FScriptSetHelper Set(Names, Names->ContainerPtrToValuePtr(Value.Memory));
	const FName A("A"), B("B");
	Set.AddElement(&A);
	Set.AddElement(&B);
	// A second "A" adds nothing, so the set holds two elements after three additions.
	Set.AddElement(&A);
	EXPECT_EQ(Value.Memory->Names.Num(), 2);
	EXPECT_TRUE(Value.Memory->Names.Contains("b"));
}

TEST_F(PropertyTest, OptionalAndEnumAndBitFields)
{
	FRowValue Value(Row);
	FOptionalProperty* Weight = Property<FOptionalProperty>("Weight");
	void* WeightValue = Weight->ContainerPtrToValuePtr(Value.Memory);
	// The value pointer addresses the whole optional, not the float in it; the float may be
	// written only once the optional is marked as set.
	EXPECT_FALSE(Weight->IsSet(WeightValue));
	*static_cast<float*>(Weight->MarkSetAndGetInitializedValuePointerToReplace(WeightValue)) = 2.5f;
	ASSERT_TRUE(Value.Memory->Weight.IsSet());
	EXPECT_EQ(Value.Memory->Weight.GetValue(), 2.5f);

	FEnumProperty* Color = Property<FEnumProperty>("Color");
	EXPECT_EQ(Color->ElementSize, 1);
	// An enum property keeps its number through an underlying integer property, which reads it
	// from the same address.
	EXPECT_EQ(Color->GetUnderlyingProperty()->GetSignedIntPropertyValue(Color->ContainerPtrToValuePtr(Value.Memory)), 4);

	FBoolProperty* A = Property<FBoolProperty>("bFlagA");
	FBoolProperty* B = Property<FBoolProperty>("bFlagB");
	// With one offset for both, only the masks tell the flags apart, so a write must change the
	// masked bit alone. The row starts with A clear and B set, which shows a write that spills
	// over.
	EXPECT_EQ(A->GetOffset_ForInternal(), B->GetOffset_ForInternal()) << "bit fields share their byte";
	EXPECT_NE(A->GetFieldMask(), B->GetFieldMask());
	EXPECT_FALSE(A->GetPropertyValue_InContainer(Value.Memory));
	EXPECT_TRUE(B->GetPropertyValue_InContainer(Value.Memory));
	A->SetPropertyValue_InContainer(Value.Memory, true);
	EXPECT_TRUE(Value.Memory->bFlagA);
	EXPECT_TRUE(Value.Memory->bFlagB) << "setting one bit leaves its neighbour alone";
}

TEST_F(PropertyTest, StructureOperationsCopyArraysOfStructuresAndHashToZero)
{
	FRowValue Source(Row), Target(Row);
	Source.Memory->Tags.Add("kept");
	Source.Memory->Counts.Add("n", 1);
	Row->CopyScriptStruct(Target.Memory, Source.Memory);
	EXPECT_EQ(Target.Memory->Tags, Source.Memory->Tags);
	EXPECT_EQ(*Target.Memory->Counts.Find("n"), 1);
	// Without a hash of its own the structure gives 0 for any row, so equal hashes here say
	// nothing about equal contents.
	EXPECT_EQ(Row->GetStructTypeHash(Source.Memory), 0u);
	EXPECT_EQ(Row->GetStructTypeHash(Target.Memory), Row->GetStructTypeHash(Source.Memory));
	EXPECT_FALSE(Row->GetCppStructOps()->HasGetTypeHash()) << "the row declares no hash";

	UClass* Class = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureObject");
	FArrayProperty* Rows = CastField<FArrayProperty>(Class->FindPropertyByName("Rows"));
	ASSERT_TRUE(Rows);
	UObject* Default = Class->GetDefaultObject();
	TArray<FFixtureRow> Copy;
	// The destination is the address of the array itself, already constructed: the copy assigns to
	// a live value.
	Rows->CopyCompleteValue(&Copy, Rows->ContainerPtrToValuePtr(Default));
	ASSERT_EQ(Copy.Num(), 2);
	EXPECT_EQ(Copy[0].Color, EFixtureColor::Green);
	TArray<FFixtureRow> Empty;
	// Copying an empty array over two rows must leave none, not keep the old elements.
	Rows->CopyCompleteValue(&Copy, &Empty);
	EXPECT_EQ(Copy.Num(), 0);
}

// A class path is an object path; maps keyed by it find their entries by the path.
TEST_F(PropertyTest, SoftClassPathsHashAndCompareByTheirPath)
{
	UScriptStruct* ClassPath = FindChecked<UScriptStruct>("/Script/CoreUObject.SoftClassPath");
	EXPECT_EQ(ClassPath->GetSuperStruct(), FindChecked<UScriptStruct>("/Script/CoreUObject.SoftObjectPath"));
	EXPECT_EQ(ClassPath->GetPropertiesSize(), int32(sizeof(FSoftClassPath)));
	// One path is made from the class and one from text; both must come to the same path to
	// compare and hash alike.
	const FSoftClassPath Fixture(FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureObject"));
	const FSoftClassPath Same(FString("/Script/CoreUObjectFixtures.FixtureObject"));
	EXPECT_TRUE(ClassPath->CompareScriptStruct(&Fixture, &Same));
	EXPECT_EQ(ClassPath->GetStructTypeHash(&Fixture), ClassPath->GetStructTypeHash(&Same));
	const FSoftClassPath Other(FString("/Script/CoreUObjectFixtures.FixtureRow"));
	EXPECT_FALSE(ClassPath->CompareScriptStruct(&Fixture, &Other));
}

TEST_F(PropertyTest, FlagsAndTypesOfDeclaredProperties)
{
	FNameProperty* Id = Property<FNameProperty>("Id");
	// Passes only if all three flags are set, not just one of them.
	EXPECT_TRUE(Id->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic));
	EXPECT_EQ(Id->GetMetaData("Category"), "FixtureRow");
	EXPECT_EQ(Id->GetCPPType(), "FName");
	UClass* Class = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureObject");
	FObjectProperty* Other = CastField<FObjectProperty>(Class->FindPropertyByName("Other"));
	ASSERT_TRUE(Other);
	EXPECT_EQ(Other->PropertyClass, FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureBase"));
	EXPECT_EQ(Other->GetCPPType(), "UFixtureBase*");
	EXPECT_EQ(UE::PropertyFlagNames(CPF_Edit | CPF_Transient), (TArray<FString>{"Edit", "Transient"}));
}

// A structure built from hand-made rows: one object reference whose type index
// the test chooses, against a Types table of the length it chooses.
namespace
{
	struct FStrayTypeRows
	{
		UObject* Target = nullptr;
	};

	// Names are offsets into this one text: offset 0 is an empty string, "Target" starts at 1, and
	// its six letters and terminator put "StrayTypeRows" at 8. A change to the text means
	// recounting the offsets.
	constexpr char StrayTypeStrings[] = "\0Target\0StrayTypeRows";
	constexpr UECodeGen_Private::FStringOffset StrayTargetText = 1, StrayOwnerText = 8;

	UPackage* ConstructStrayTypePackage()
	{
		static UPackage* Package = nullptr;
		static constexpr UECodeGen_Private::FPackageParams Params = {.NameUTF8 = "/Script/StrayTypeRowTests"};
		UECodeGen_Private::ConstructUPackage(Package, Params);
		return Package;
	}

	// The table really has one entry; NumTypes is only the length that construction is told.
	// Passing 0 therefore declares an empty table without changing the pointer.
	UScriptStruct* ConstructStrayTypeRows(UECodeGen_Private::FTypeIndex TargetType, int32 NumTypes)
	{
		using namespace UECodeGen_Private;
		const FPropertyParams Properties[] = {{.Name = StrayTargetText,
			.Kind = EPropertyGenFlags::Object,
			.Offset = int32(STRUCT_OFFSET(FStrayTypeRows, Target)),
			.TypeIndex = TargetType}};
		static constexpr FTypeRef Types[] = {{.Class = &UObject::StaticClass}};
		const FStructParams Params = {.OuterFunc = &ConstructStrayTypePackage,
			.Strings = StrayTypeStrings,
			.Name = StrayOwnerText,
			.Properties = Properties,
			.NumProperties = 1,
			.Types = Types,
			.NumTypes = NumTypes,
			.SizeOf = sizeof(FStrayTypeRows),
			.AlignOf = alignof(FStrayTypeRows)};
		// Local, not static, so each call starts from null and asks for construction anew.
		UScriptStruct* Struct = nullptr;
		return ConstructUScriptStruct(Struct, Params);
	}
}

// A row's type index is checked against its owner's Types before it is read.
TEST(PropertyRowTypeTest, IndexOutsideItsOwnersTypesStopsNamingOwnerAndProperty)
{
	// Each in a process that has not built the structure (a repeated run has).
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// A table of one type has index 0 only, so 1 is the first index past its end.
	EXPECT_DEATH(ConstructStrayTypeRows(1, 1),
		"Property Target of /Script/StrayTypeRowTests.StrayTypeRows refers to type 1, beyond the 1 types of its table");
	EXPECT_DEATH(ConstructStrayTypeRows(0, 0), "Property Target of .*StrayTypeRows refers to type 0, beyond the 0 types");
	// The marker for no type gets its own message, since an object property needs a class, rather
	// than being reported as a large index.
	EXPECT_DEATH(ConstructStrayTypeRows(UECodeGen_Private::NoTypeIndex, 1),
		"Property Target of /Script/StrayTypeRowTests.StrayTypeRows refers to no type");

	// Registered types live as long as the process: built once, found by a repeated run.
	UScriptStruct* Built = FindObject<UScriptStruct>(nullptr, "/Script/StrayTypeRowTests.StrayTypeRows");
	// Index 0 of one type is the valid case, which shows that the check lets a good row through
	// and that the property gets its class from the table.
	if (!Built) Built = ConstructStrayTypeRows(0, 1);
	ASSERT_TRUE(Built);
	FObjectProperty* Target = CastField<FObjectProperty>(Built->FindPropertyByName("Target"));
	ASSERT_TRUE(Target);
	EXPECT_EQ(Target->PropertyClass, UObject::StaticClass());
}
