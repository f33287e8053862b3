/*
 * Checks the keyword row and the three enumerations through reflection: names and numbers, member
 * types and their order in memory, default values and exported symbols. The tests get the row's
 * type from the fixture's KeywordDescription, and the defaults test builds an instance of it in an
 * FStructValue.
 */
#include "Engine/DataTable.h"
#include "ModuleTest.h"

using namespace ReflectionTest;

class VELDescriptionsTest : public TModuleTest<"VELDescriptions">
{
protected:
	static UScriptStruct* KeywordDescription() { return Types().Struct("KeywordDescription"); }
};

TEST_F(VELDescriptionsTest, RegistersTheRowAndItsEnumerations)
{
	ExpectGameModule("VELDescriptions", {.Structures = 1, .Enumerations = 3});
	// Numbers are compared along with names, so renumbering an enumerator fails here even when its
	// name stays.
	ExpectEnumerators(Types().Enum("EKeywordDescriptionCategory"), {{"None", 0}, {"Perk", 1}, {"BasicMechanic", 2}, {"StatusEffect", 3}});
	ExpectEnumerators(Types().Enum("EKeywordDescriptionTextFormattingId"), {{"None", 0}, {"PerkNegative", 1}, {"PerkPositive", 2}});
	ExpectEnumerators(Types().Enum("ETagType"), {{"Keyword", 0}, {"Tunable", 1}, {"Input", 2}, {"Unknown", 3}, {"Error", 4}});
	for (const char* Name : {"EKeywordDescriptionCategory", "EKeywordDescriptionTextFormattingId", "ETagType"})
	{
		EXPECT_EQ(Types().Enum(Name)->MetaData.Get("BlueprintType"), "true") << Name;
	}
}

TEST_F(VELDescriptionsTest, KeywordDescriptionExtendsTheExcludableRowOfTableRowKit)
{
	UScriptStruct* Row = KeywordDescription();
	ExpectBlueprintStruct(Row, Types("TableRowKit").Struct("VELExcludableTableRowWithId"));
	// IsChildOf looks through the whole chain of parents: the engine's row base lies above the
	// TableRowKit struct, and a data table needs it there.
	EXPECT_TRUE(Row->IsChildOf(Types("Engine").Struct("TableRowBase")));

	ExpectOwnProperties(Row,
		{
			{"KeywordName", "FText", EditAnywhereBlueprintReadWrite | PublicMember, "KeywordDescription"},
			{"KeywordReminderText", "FText", EditAnywhereBlueprintReadWrite | PublicMember, "KeywordDescription"},
			{"ReminderIconTexture", "TSoftObjectPtr<UTexture2D>", EditAnywhereBlueprintReadWrite | PublicMember, "KeywordDescription"},
			{"KeywordCategory", "EKeywordDescriptionCategory", EditAnywhereBlueprintReadWrite | PublicMember, "KeywordDescription"},
			{"FormattingId", "EKeywordDescriptionTextFormattingId", EditAnywhereBlueprintReadWrite | PublicMember, "KeywordDescription"},
		});
	EXPECT_EQ(FindProperty<FSoftObjectProperty>(Row, "ReminderIconTexture")->PropertyClass->GetPathName(), "/Script/Engine.Texture2D");

	// The inherited members lie first, as a table of these rows shows them.
	const int32 InclusionVersion = FindProperty<FProperty>(Row, "InclusionVersion")->GetOffset_ForInternal();
	// Together with the next line this gives the order Id, InclusionVersion, KeywordName:
	// inherited members first, then the row's own.
	EXPECT_LT(FindProperty<FProperty>(Row, "Id")->GetOffset_ForInternal(), InclusionVersion);
	EXPECT_LT(InclusionVersion, FindProperty<FProperty>(Row, "KeywordName")->GetOffset_ForInternal());
	FProperty* Category = FindProperty<FEnumProperty>(Row, "KeywordCategory");
	// The enumeration is based on uint8, so a second one fits into the very next byte without
	// padding.
	EXPECT_EQ(Category->ElementSize, 1);
	EXPECT_EQ(FindProperty<FEnumProperty>(Row, "FormattingId")->GetOffset_ForInternal(), Category->GetOffset_ForInternal() + 1)
		<< "the two enumeration bytes follow each other";
}

TEST_F(VELDescriptionsTest, DefaultRowIsEmptyWithTheNoneCategoryAndFormatting)
{
	UScriptStruct* Row = KeywordDescription();
	FStructValue Value(Row);
	for (const char* Name : {"KeywordName", "KeywordReminderText"})
	{
		// IdenticalTo asks whether both texts share the same data, which is stricter than the
		// comparison of the shown strings below.
		EXPECT_TRUE(FindProperty<FTextProperty>(Row, Name)->ContainerPtrToValuePtr<FText>(Value.Get())->IdenticalTo(FText::GetEmpty()))
			<< Name;
	}
	// Id and InclusionVersion are inherited; the row's constructor does not set them, so these two
	// values come from the parent.
	ExpectValues(Row, Value.Get(),
		{
			{"KeywordName", R"("")"},
			{"KeywordReminderText", R"("")"},
			{"ReminderIconTexture", "null"},
			{"KeywordCategory", R"("None")"},
			{"FormattingId", R"("None")"},
			{"Id", R"("None")"},
			{"InclusionVersion", R"("")"},
		});

	// A table validates its rows through the engine's row base, which this row leaves as it is.
	TArray<FText> Errors;
	// NotValidated is the engine's answer for a row that makes no check, and differs from Valid.
	// Overriding IsDataValid in the row or a parent could change it.
	EXPECT_EQ(Value.As<FTableRowBase>()->IsDataValid(Errors), EDataValidationResult::NotValidated);
	EXPECT_TRUE(Errors.IsEmpty());
}

TEST_F(VELDescriptionsTest, ExportsTheRowConstructionAndEnumerationAccessors)
{
	// StaticEnum is a template, so each enumeration needs an exported specialization of its own
	// for other modules to link against.
	ExpectExports("VELDescriptions",
		{
			"FKeywordDescription::FKeywordDescription()",
			"FKeywordDescription::StaticStruct()",
			"UEnum* StaticEnum<EKeywordDescriptionCategory>()",
			"UEnum* StaticEnum<EKeywordDescriptionTextFormattingId>()",
			"UEnum* StaticEnum<ETagType>()",
			"Z_Construct_UEnum_VELDescriptions_EKeywordDescriptionCategory()",
			"Z_Construct_UEnum_VELDescriptions_EKeywordDescriptionTextFormattingId()",
			"Z_Construct_UEnum_VELDescriptions_ETagType()",
		});
}
