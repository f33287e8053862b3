/*
 * Checks the news and message records through the engine's reflection data and through their C++
 * types. One table lists every record with its fields, types and defaults, and two tests walk it:
 * one compares properties, flags and default values, the other the exported constructors. The
 * remaining tests check the registered enumerations, member-wise copying, and which records write
 * anything when saved. A change to a record's fields therefore has to be made in the table as
 * well.
 */
#include "ModuleTest.h"
#include "NewsAndMessagesBodyData.h"
#include "NewsAndMessagesBodyRuntimeData.h"
#include "SerializationTestSupport.h"

using namespace ReflectionTest;

namespace
{
	// One expected property. Default is the value as JSON-like text, so a string carries its own
	// quotes, an enum value is its quoted name, and a number or bool stands bare.
	struct FExpectedField
	{
		const char* Name;
		const char* CppType;
		const char* Default;
	};

	// Name is the reflected name, without the F prefix. bReceived picks the property flags
	// expected of the whole record: true for run-time data, false for authored data.
	struct FExpectedRecord
	{
		const char* Name;
		bool bReceived;
		std::vector<FExpectedField> Fields;
	};

	// The order of the fields matters: the check on presence flags needs each _IsSet entry to come
	// right after the value it describes. A new record also raises the structure count in the
	// registration test.
	const FExpectedRecord Records[] = {
		{"NewsAndMessagesShowcasedItem", false,
			{
				{"Type", "ENewsAndMessagesShowcasedItemType", R"("Character")"},
				{"CharacterId", "FString", R"("")"},
				{"CustomizationId", "FString", R"("")"},
				{"OutfitId", "FString", R"("")"},
				{"CurrencyId", "ECurrencyType", R"("None")"},
				{"Amount", "int32", "0"},
			}},
		{"NewsAndMessagesSection", false,
			{
				{"Type", "ENewsAndMessagesSectionType", R"("None")"},
				{"Text", "FText", R"("")"},
				{"QRCodeUri", "FString", R"("")"},
				{"QRCodeIsApprovedOnSwitch", "bool", "false"},
				{"Image", "FSoftObjectPath", R"({"AssetPath":""})"},
				{"ShowcasedItems", "TArray<FNewsAndMessagesShowcasedItem>", "[]"},
			}},
		{"NewsAndMessagesBodyData", false, {{"Sections", "TArray<FNewsAndMessagesSection>", "[]"}}},
		{"NewsAndMessagesImage", true,
			{
				{"Uri", "FString", R"("")"},
				{"PackagedPath", "FString", R"("")"},
				{"ContentVersion", "FString", R"("")"},
			}},
		{"NewsAndMessagesCallToAction", true,
			{
				{"Link", "FString", R"("")"},
				{"Text", "FString", R"("")"},
				{"ExtraText", "FString", R"("")"},
				{"ExtraText_IsSet", "bool", "false"},
				{"ShouldPresentAsQRCode", "bool", "false"},
				{"QRCodeIsApprovedOnSwitch", "bool", "false"},
			}},
		{"NewsAndMessagesRuntimeShowcasedItem", true,
			{
				{"Type", "FString", R"("")"},
				{"Id", "FString", R"("")"},
				{"Amount", "int32", "0"},
			}},
		{"NewsAndMessagesRuntimeSection", true,
			{
				{"Type", "ENewsAndMessagesSectionType", R"("None")"},
				{"Text", "FString", R"("")"},
				{"Text_IsSet", "bool", "false"},
				{"Image", "FNewsAndMessagesImage", R"({"Uri":"","PackagedPath":"","ContentVersion":""})"},
				{"Image_IsSet", "bool", "false"},
				{"Rewards", "TArray<FNewsAndMessagesRuntimeShowcasedItem>", "[]"},
				{"Rewards_IsSet", "bool", "false"},
				{"QRCode", "FString", R"("")"},
				{"QRCode_IsSet", "bool", "false"},
				{"SwitchKillSwitch", "bool", "false"},
				{"SwitchKillSwitch_IsSet", "bool", "false"},
			}},
		{"NewsAndMessagesBodyRuntimeData", true,
			{
				{"Sections", "TArray<FNewsAndMessagesRuntimeSection>", "[]"},
				{"CallToAction", "FNewsAndMessagesCallToAction",
					R"({"Link":"","Text":"","ExtraText":"","ExtraText_IsSet":false,"ShouldPresentAsQRCode":false,"QRCodeIsApprovedOnSwitch":false})"},
				{"CallToAction_IsSet", "bool", "false"},
				{"Image", "FNewsAndMessagesImage", R"({"Uri":"","PackagedPath":"","ContentVersion":""})"},
				{"Image_IsSet", "bool", "false"},
			}},
	};

	bool IsPresenceFlag(std::string_view Name)
	{
		return Name.ends_with("_IsSet");
	}
}

class NewsCommonTest : public TModuleTest<"NewsCommon">
{
};

// Enumerator values are pinned as well as names, so inserting one in the middle fails here.
TEST_F(NewsCommonTest, RegistersEightRecordsAndThreeEnumerations)
{
	ExpectDefaultModule("NewsCommon", {.Structures = 8, .Enumerations = 3});
	ExpectEnumerators(Types().Enum("ENewsAndMessagesSectionType"),
		{{"None", 0}, {"Header", 1}, {"Text", 2}, {"Image", 3}, {"QRCode", 4}, {"ItemShowcase", 5}});
	ExpectEnumerators(
		Types().Enum("ENewsAndMessagesShowcasedItemType"), {{"Character", 0}, {"Customization", 1}, {"Outfit", 2}, {"Currency", 3}});
	ExpectEnumerators(Types().Enum("ENewsAndMessagesIconType"), {{"None", 0}, {"News", 1}, {"Message", 2}, {"Reward", 3}});
	for (const char* Name : {"ENewsAndMessagesSectionType", "ENewsAndMessagesShowcasedItemType", "ENewsAndMessagesIconType"})
	{
		EXPECT_EQ(Types().Enum(Name)->MetaData.Get("BlueprintType"), "true") << Name;
	}
	// Compares enum objects, not names: the property must refer to the very ECurrencyType that the
	// other module registers.
	EXPECT_EQ(FindProperty<FEnumProperty>(Types().Struct("NewsAndMessagesShowcasedItem"), "CurrencyId")->GetEnum(),
		Types("VELSharedTypes").Enum("ECurrencyType"));
}

// Each member that a payload may omit is followed by its presence flag, which is
// never saved; a fresh record has every default and reports every optional member absent.
TEST_F(NewsCommonTest, RecordsDeclareTheirFamilysSpecifiersAndStartEmpty)
{
	for (const FExpectedRecord& Record : Records)
	{
		SCOPED_TRACE(Record.Name);
		UScriptStruct* Struct = Types().Struct(Record.Name);
		ExpectBlueprintStruct(Struct);
		std::vector<FExpectedProperty> Properties;
		std::vector<FExpectedValue> Defaults;
		std::string_view Previous;
		for (const FExpectedField& Field : Record.Fields)
		{
			// Authored records are edited and saved with content; received ones are run-time
			// values, editable on instances only and never saved.
			const EPropertyFlags Flags = Record.bReceived ? EditInstanceOnlyBlueprintReadWriteTransient : EditAnywhereBlueprintReadWrite;
			Properties.push_back({Field.Name, Field.CppType, Flags | PublicMember, Record.Name});
			Defaults.push_back({Field.Name, Field.Default});
			const bool bPresence = IsPresenceFlag(Field.Name);
			// Works both ways: a presence flag without SkipSerialization fails, and so does an
			// ordinary member that has it.
			EXPECT_EQ(HasFlags(PropertyOf(Struct, Field.Name), CPF_SkipSerialization), bPresence) << Field.Name;
			// At Text_IsSet, Previous is Text, and adding the suffix gives the expected name.
			if (bPresence) { EXPECT_EQ(std::string(Previous) + "_IsSet", Field.Name) << "a flag follows the member it stands for"; }
			Previous = Field.Name;
		}
		ExpectOwnProperties(Struct, Properties);
		ExpectDefaults(Struct, Defaults);
	}

	// The table only shows that Text reads as an empty string. A separately built empty text could
	// do that too, so identity with the shared one is checked here.
	FStructValue Section(Types().Struct("NewsAndMessagesSection"));
	EXPECT_TRUE(Section.As<FNewsAndMessagesSection>()->Text.IdenticalTo(FText::GetEmpty())) << "the shared empty text, not one of its own";
}

// Copies are member-wise: a copy carries values and presence flags alike, and an
// absent call to action keeps the values it holds.
TEST_F(NewsCommonTest, CopyingAReceivedBodyCopiesValuesAndPresenceFlags)
{
	UScriptStruct* Struct = Types().Struct("NewsAndMessagesBodyRuntimeData");
	UScriptStruct* SectionStruct = Types().Struct("NewsAndMessagesRuntimeSection");
	FStructValue Received(Struct);
	FNewsAndMessagesBodyRuntimeData& Body = *Received.As<FNewsAndMessagesBodyRuntimeData>();
	// AddElement adds to the array found by name and returns the new element untyped, hence the
	// cast. The reference stays valid because no second section is added, which could reallocate
	// the array.
	auto& Section = *static_cast<FNewsAndMessagesRuntimeSection*>(AddElement(Struct, &Body, "Sections"));
	Section.Type = ENewsAndMessagesSectionType::ItemShowcase;
	auto& Reward = *static_cast<FNewsAndMessagesRuntimeShowcasedItem*>(AddElement(SectionStruct, &Section, "Rewards"));
	Reward.Id = "Shards";
	Reward.Amount = 250;
	Section.Rewards_IsSet = true;
	// QRCode_IsSet stays false, so the copy must carry a value whose flag says it is absent.
	Section.QRCode = "https://example.invalid/redeem";
	Body.CallToAction.Link = "https://example.invalid/store";
	// The reverse case: the flag is true while ExtraText stays empty. CallToAction_IsSet remains
	// false although Link is filled.
	Body.CallToAction.ExtraText_IsSet = true;
	Body.Image.Uri = "https://example.invalid/banner.png";
	Body.Image_IsSet = true;

	FStructValue Copy(Struct);
	Struct->CopyScriptStruct(Copy.Get(), &Body);
	ExpectValues(Struct, Copy.Get(),
		{
			{"Sections",
				R"([{"Type":"ItemShowcase","Text":"","Text_IsSet":false,"Image":{"Uri":"","PackagedPath":"","ContentVersion":""},"Image_IsSet":false,)"
				R"("Rewards":[{"Type":"","Id":"Shards","Amount":250}],"Rewards_IsSet":true,"QRCode":"https://example.invalid/redeem","QRCode_IsSet":false,)"
				R"("SwitchKillSwitch":false,"SwitchKillSwitch_IsSet":false}])"},
			{"CallToAction",
				R"({"Link":"https://example.invalid/store","Text":"","ExtraText":"","ExtraText_IsSet":true,"ShouldPresentAsQRCode":false,"QRCodeIsApprovedOnSwitch":false})"},
			{"CallToAction_IsSet", "false"},
			{"Image", R"({"Uri":"https://example.invalid/banner.png","PackagedPath":"","ContentVersion":""})"},
			{"Image_IsSet", "true"},
		});
	// Reward still refers to the element in the source body. If the copy shared its arrays, it
	// would now read 1 instead of 250.
	Reward.Amount = 1;
	EXPECT_EQ(Copy.As<FNewsAndMessagesBodyRuntimeData>()->Sections[0].Rewards[0].Amount, 250) << "the copy owns its sections";
}

// Authored bodies are saved field by field, nested sections and items included;
// received bodies, whatever they hold, save nothing.
TEST_F(NewsCommonTest, OnlyAuthoredRecordsAreSaved)
{
	UScriptStruct* Authored = Types().Struct("NewsAndMessagesBodyData");
	UScriptStruct* SectionStruct = Types().Struct("NewsAndMessagesSection");
	FStructValue Body(Authored);
	auto& Section = *static_cast<FNewsAndMessagesSection*>(AddElement(Authored, Body.Get(), "Sections"));
	Section.Type = ENewsAndMessagesSectionType::ItemShowcase;
	Section.Text = FText::FromString("Now in the store");
	// The amount sits two arrays deep, so it survives only if saving goes from body to section to
	// item.
	static_cast<FNewsAndMessagesShowcasedItem*>(AddElement(SectionStruct, &Section, "ShowcasedItems"))->Amount = 3;
	const TArray<uint8> Saved = SaveStruct(Authored, Body.Get());
	EXPECT_EQ(SavedPropertyNames(Saved), (TArray<FString>{"Sections"}));
	// Three of these six members still hold their defaults, yet all are listed: a save is not
	// reduced to the values that differ from a fresh record.
	EXPECT_EQ(SavedPropertyNames(SaveStruct(SectionStruct, &Section)),
		(TArray<FString>{"Type", "Text", "QRCodeUri", "QRCodeIsApprovedOnSwitch", "Image", "ShowcasedItems"}));
	FStructValue Loaded(Authored);
	LoadStruct(Authored, Loaded.Get(), Saved);
	EXPECT_EQ(ValueText(Authored, Loaded.Get(), "Sections"), ValueText(Authored, Body.Get(), "Sections"));

	UScriptStruct* ReceivedStruct = Types().Struct("NewsAndMessagesBodyRuntimeData");
	FStructValue Received(ReceivedStruct);
	auto& Runtime = *Received.As<FNewsAndMessagesBodyRuntimeData>();
	auto& RuntimeSection = *static_cast<FNewsAndMessagesRuntimeSection*>(AddElement(ReceivedStruct, &Runtime, "Sections"));
	RuntimeSection.Text = "Welcome back";
	RuntimeSection.Text_IsSet = true;
	Runtime.CallToAction.Link = "https://example.invalid/store";
	Runtime.CallToAction_IsSet = true;
	// Transient Sections and CallToAction would already hide the records inside them, so the
	// section and the call to action are also saved on their own, to show that their members are
	// skipped too.
	EXPECT_TRUE(SavedPropertyNames(SaveStruct(ReceivedStruct, &Runtime)).IsEmpty());
	EXPECT_TRUE(SavedPropertyNames(SaveStruct(Types().Struct("NewsAndMessagesRuntimeSection"), &RuntimeSection)).IsEmpty());
	EXPECT_TRUE(SavedPropertyNames(SaveStruct(Types().Struct("NewsAndMessagesCallToAction"), &Runtime.CallToAction)).IsEmpty());
}

// The headers mark the constructors for export, not the whole structs, so each constructor is
// looked for as a symbol of its own.
TEST_F(NewsCommonTest, ExportsEveryRecordsConstruction)
{
	for (const FExpectedRecord& Record : Records)
	{
		const std::string Type = std::string("F") + Record.Name;
		ExpectExports("NewsCommon", {Type + "::" + Type + "()"});
	}
}
