/*
 * Checks the InboxKit module through reflection, without including its headers: types are looked
 * up by name and their properties, flags, defaults and exports compared with tables written here.
 * Further tests work on live values, passing amounts through text import and saving, and putting a
 * message into a subsystem to see that it is not saved. A change to a declaration or constructor
 * in the module therefore needs the matching table entry changed too.
 */
#include "ModuleTest.h"
#include "SerializationTestSupport.h"
#include "SubsystemTestSupport.h"

using namespace ReflectionTest;

namespace
{
	// The exported text of an untouched message body, with both optional parts marked absent by
	// their _IsSet fields. Adjacent raw literals join into one string, so the line breaks here add
	// no characters to it.
	constexpr const char* DefaultBody = R"({"Sections":[],"CallToAction":{"Link":"","Text":"","ExtraText":"","ExtraText_IsSet":false,)"
										R"("ShouldPresentAsQRCode":false,"QRCodeIsApprovedOnSwitch":false},"CallToAction_IsSet":false,)"
										R"("Image":{"Uri":"","PackagedPath":"","ContentVersion":""},"Image_IsSet":false})";
}

class InboxKitTest : public TModuleTest<"InboxKit">
{
protected:
	// Reflection names leave out the C++ prefix, so UOnlineMessagesSubsystem is found as
	// OnlineMessagesSubsystem, and the structs likewise lose their F.
	static UClass* Subsystem() { return Types().Class("OnlineMessagesSubsystem"); }
	static UScriptStruct* Message() { return Types().Struct("InboxMessageData"); }
	static UScriptStruct* Claimable() { return Types().Struct("ClaimableInboxMessageData"); }
};

TEST_F(InboxKitTest, RegistersTheSubsystemFourRecordsAndTheMessageFlag)
{
	// The four structures are the three checked in the loop below plus MessageImageEntry; a new
	// reflected type in the module has to raise these counts.
	ExpectDefaultModule("InboxKit", {.Classes = 1, .Structures = 4, .Enumerations = 1});
	ExpectExportedBlueprintClass(Subsystem(), "/Script/Engine.GameInstanceSubsystem");
	// Children is the list that holds a class's reflected functions, so null means the subsystem
	// offers Blueprints none.
	EXPECT_EQ(Subsystem()->Children, nullptr);
	ExpectOwnProperties(Subsystem(),
		{{"_messages", "TArray<FInboxMessageData>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "OnlineMessagesSubsystem",
			true}});
	ExpectEnumerators(Types().Enum("EOnlineMessageFlag"), {{"New", 0}, {"Read", 1}, {"Archived", 2}});
	for (const char* Name : {"InboxMessageData", "ClaimableInboxMessageData", "InboxMessageMetadata"})
	{
		ExpectBlueprintStruct(Types().Struct(Name));
	}
	// Kept out of the loop because it has a parent struct, which lives in another module and is
	// looked up there.
	ExpectBlueprintStruct(Types().Struct("MessageImageEntry"), Types("TableRowKit").Struct("VELTableRowBaseWithId"));
}

// A message is a received value with the body record of the news module; it starts
// empty, with its body's call to action and image absent.
TEST_F(InboxKitTest, RecordsDeclareTheirSpecifiersAndStartEmpty)
{
	// One expected property: its reflected name, its C++ type as text, its flags and the exported
	// text of its default value.
	struct FField
	{
		const char* Name;
		const char* CppType;
		EPropertyFlags Flags;
		const char* Default;
	};
	struct FRecord
	{
		const char* Name;
		std::vector<FField> Fields;
	};
	// Defaults are written as export text, so an empty string appears as a pair of quotes and an
	// unset name as a quoted None.
	const FRecord Records[] = {
		{"InboxMessageData",
			{
				{"Id", "int64", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "0"},
				{"IsValid", "bool", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "false"},
				{"Origin", "FString", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, R"("")"},
				{"RecipientId", "FString", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, R"("")"},
				{"ReceivedTimestamp", "int64", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "0"},
				{"Subject", "FString", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, R"("")"},
				{"Body", "FNewsAndMessagesBodyRuntimeData", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, DefaultBody},
				{"Claimable", "TArray<FClaimableInboxMessageData>", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "[]"},
				{"AreRewardsClaimed", "bool", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "false"},
				{"IsRead", "bool", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "false"},
				{"ExpireTimestamp", "int64", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "0"},
				{"Flag", "FString", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, R"("")"},
				{"EventId", "FName", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, R"("None")"},
			}},
		{"ClaimableInboxMessageData",
			{
				{"Type", "FString", EditAnywhereBlueprintReadWrite | PublicMember, R"("")"},
				{"Amount", "int64", EditAnywhereBlueprintReadWrite | PublicMember, "0"},
				{"Id", "FString", EditAnywhereBlueprintReadWrite | PublicMember, R"("")"},
			}},
		{"InboxMessageMetadata",
			{
				{"EventId", "FName", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, R"("None")"},
				{"EventId_IsSet", "bool", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "false"},
			}},
		{"MessageImageEntry",
			{
				{"Image", "FSoftObjectPath", EditAnywhere | PublicMember, R"({"AssetPath":""})"},
				{"Description", "FString", EditAnywhereBlueprintReadWrite | PublicMember, R"("")"},
			}},
	};
	for (const FRecord& Record : Records)
	{
		// Adds the record's name to any failure below, since the same checks run for each of the
		// four.
		SCOPED_TRACE(Record.Name);
		UScriptStruct* Struct = Types().Struct(Record.Name);
		std::vector<FExpectedProperty> Properties;
		std::vector<FExpectedValue> Defaults;
		for (const FField& Field : Record.Fields)
		{
			// The record's name doubles as the expected category, because each of these structs
			// uses its own unprefixed name as the Category of its properties.
			Properties.push_back({Field.Name, Field.CppType, Field.Flags, Record.Name});
			Defaults.push_back({Field.Name, Field.Default});
			// Compares two booleans, so it fails both when an _IsSet field lacks the flag and when
			// another field has it. In these tables only EventId_IsSet must have it.
			EXPECT_EQ(HasFlags(PropertyOf(Struct, Field.Name), CPF_SkipSerialization), std::string_view(Field.Name).ends_with("_IsSet"))
				<< Field.Name;
		}
		ExpectOwnProperties(Struct, Properties);
		ExpectDefaults(Struct, Defaults);
	}
	// Compares the struct objects themselves, since a matching type name would not show which
	// module the body record comes from.
	EXPECT_EQ(FindProperty<FStructProperty>(Message(), "Body")->Struct, Types("NewsCommon").Struct("NewsAndMessagesBodyRuntimeData"));
	// Id is inherited from the row base, so it is absent from the table of own properties and its
	// default is checked here.
	ExpectDefaults(Types().Struct("MessageImageEntry"), {{"Id", R"("None")"}});
}

// A claimable amount is 64-bit and holds values beyond 32 bits exactly, through
// text and saving alike; a 32-bit reward amount of a body refuses them rather than
// narrowing them.
TEST_F(InboxKitTest, ClaimableAmountsHoldSixtyFourBitsAndBodyRewardsRefuseThem)
{
	const FProperty* Amount = FindProperty<FInt64Property>(Claimable(), "Amount");
	FStructValue Reward(Claimable());
	// The first two lie outside the 32-bit range: cut to 32 bits, 5000000000 would become
	// 705032704. The last is the largest int64, which a double could not hold exactly.
	for (const char* Text : {"5000000000", "-5000000000", "9223372036854775807"})
	{
		FString Error;
		// ImportText_Direct returns null when it fails and otherwise a pointer to the text after
		// what it read, so the pointer serves as the success test.
		EXPECT_TRUE(Amount->ImportText_Direct(Text, Amount->ContainerPtrToValuePtr<void>(Reward.Get()), Error)) << *Error;
		EXPECT_EQ(ValueText(Claimable(), Reward.Get(), "Amount"), Text);
	}
	// 2^40 + 1 is 1099511627777. Saving only the low 32 bits would bring back 1, and passing
	// through a float would lose the final 1.
	ValueOf<int64>(Claimable(), Reward.Get(), "Amount") = (int64(1) << 40) + 1;
	FStructValue Loaded(Claimable());
	// Loaded is a separate, fresh value whose amount starts at 0, so the number compared below can
	// only have come from the saved data.
	LoadStruct(Claimable(), Loaded.Get(), SaveStruct(Claimable(), Reward.Get()));
	EXPECT_EQ(ValueOf<int64>(Claimable(), Loaded.Get(), "Amount"), (int64(1) << 40) + 1);

	// The reward type listed in a message body belongs to NewsCommon and has a 32-bit Amount,
	// hence FIntProperty in place of FInt64Property.
	UScriptStruct* Listed = Types("NewsCommon").Struct("NewsAndMessagesRuntimeShowcasedItem");
	const FProperty* ListedAmount = FindProperty<FIntProperty>(Listed, "Amount");
	FStructValue Item(Listed);
	// A nonzero start makes a failed import visible: neither a reset to 0 nor a narrowed 705032704
	// would pass the final check for 7.
	ValueOf<int32>(Listed, Item.Get(), "Amount") = 7;
	FString Error;
	EXPECT_FALSE(ListedAmount->ImportText_Direct("5000000000", ListedAmount->ContainerPtrToValuePtr<void>(Item.Get()), Error));
	// The message has to name the property, so that whoever reads the failure can tell which value
	// was refused.
	EXPECT_TRUE(Error.Contains("Amount")) << *Error;
	EXPECT_EQ(ValueOf<int32>(Listed, Item.Get(), "Amount"), 7) << "left as it was";
}

// One subsystem per game instance, starting with no messages; the messages it holds
// are run-time state that is never saved.
TEST_F(InboxKitTest, EveryGameInstanceHoldsItsOwnInboxStartingEmpty)
{
	ExpectOnePerGameInstance(Subsystem(), [](UGameInstanceSubsystem* Made) {
		ExpectValues(Made, {{"_messages", "[]"}});
		// A message is added before saving because an empty array equals the class default, which
		// would be left out of the save even without Transient.
		ValueOf<int64>(Message(), AddElement(Subsystem(), Made, "_messages"), "Id") = 42;
		EXPECT_TRUE(SavedPropertyNames(SaveObject(Made)).IsEmpty());
	});
}

// The subsystem carries INBOXKIT_API on the class, so its members are exported together; the
// records carry it on their constructors alone, which is why each contributes one entry.
TEST_F(InboxKitTest, ExportsTheSubsystemWholeAndEveryRecordsConstruction)
{
	ExpectExports("InboxKit",
		{
			"UOnlineMessagesSubsystem::UOnlineMessagesSubsystem()",
			"UOnlineMessagesSubsystem::UOnlineMessagesSubsystem(FVTableHelper&)",
			"UOnlineMessagesSubsystem::~UOnlineMessagesSubsystem()",
			"UOnlineMessagesSubsystem::GetPrivateStaticClass()",
			"FInboxMessageData::FInboxMessageData()",
			"FClaimableInboxMessageData::FClaimableInboxMessageData()",
			"FInboxMessageMetadata::FInboxMessageMetadata()",
			"FMessageImageEntry::FMessageImageEntry()",
		});
}
