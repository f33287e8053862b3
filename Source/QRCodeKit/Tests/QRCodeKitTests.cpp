/*
 * Checks the QRCodeKit module from two sides: its types as reflection reports them, and the
 * parameter structure's memory as construction leaves it. The class and structure are looked up by
 * name, while the structure's header is included so that one test can fill in its members
 * directly. The layout and zero tests belong together: the offsets put the last member at byte 22,
 * which gives the 23 bytes the zero test reads.
 */
#include "ModuleTest.h"
#include "SubsystemTestSupport.h"
#include "QRCodeGenerationParams.h"

using namespace ReflectionTest;

class QRCodeKitTest : public TModuleTest<"QRCodeKit">
{
protected:
	static UClass* Subsystem() { return Types().Class("QRCodeKitSubsystem"); }
	static UScriptStruct* Params() { return Types().Struct("QRCodeGenerationParams"); }
};

TEST_F(QRCodeKitTest, RegistersTheSubsystemParametersAndEnumerations)
{
	ExpectGameModule("QRCodeKit", {.Classes = 1, .Structures = 1, .Enumerations = 2});
	ExpectExportedBlueprintClass(Subsystem(), "/Script/Engine.GameInstanceSubsystem");
	EXPECT_EQ(Subsystem()->ChildProperties, nullptr);
	ExpectOnePerGameInstance(Subsystem());
	ExpectBlueprintStruct(Params());
	ExpectEnumerators(Types().Enum("EQRCodeErrorCorrectionLevel"), {{"Low", 0}, {"Medium", 1}, {"Quartile", 2}, {"High", 3}});
	ExpectEnumerators(Types().Enum("EQRCodeMask"),
		{{"Mask0", 0}, {"Mask1", 1}, {"Mask2", 2}, {"Mask3", 3}, {"Mask4", 4}, {"Mask5", 5}, {"Mask6", 6}, {"Mask7", 7}, {"Auto", 255}});
}

TEST_F(QRCodeKitTest, ParametersAreTransientInstanceSettingsLaidOutWithoutGaps)
{
	UScriptStruct* Struct = Params();
	// ErrorCorrectionLevel is the one row without Blueprint access in its flags.
	ExpectOwnProperties(Struct,
		{
			{"LightColor", "FColor", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "QRCodeGenerationParams"},
			{"DarkColor", "FColor", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "QRCodeGenerationParams"},
			{"BorderColor", "FColor", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "QRCodeGenerationParams"},
			{"BorderSize", "int32", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "QRCodeGenerationParams"},
			{"PixelsPerCell", "int32", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "QRCodeGenerationParams"},
			{"ErrorCorrectionLevel", "EQRCodeErrorCorrectionLevel", EditInstanceOnlyTransient | PublicMember, "QRCodeGenerationParams"},
			{"Mask", "EQRCodeMask", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "QRCodeGenerationParams"},
			{"BoostErrorCorrectionLevel", "bool", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "QRCodeGenerationParams"},
		});
	TArray<int32> Offsets;
	// Follows the linked list of the structure's own properties, which runs in declaration order.
	for (const FProperty* Property = Struct->ChildProperties; Property; Property = static_cast<const FProperty*>(Property->Next))
	{
		Offsets.Add(Property->GetOffset_ForInternal());
	}
	// Three four-byte colours sit at 0, 4 and 8, two integers at 12 and 16, then two one-byte
	// enumerations and a bool at 20, 21 and 22. A member inserted or widened moves all that follow
	// it.
	EXPECT_EQ(Offsets, (TArray<int32>{0, 4, 8, 12, 16, 20, 21, 22}));
	EXPECT_TRUE(FindProperty<FBoolProperty>(Struct, "BoostErrorCorrectionLevel")->IsNativeBool());
}

TEST_F(QRCodeKitTest, DefaultParametersAreAllZero)
{
	UScriptStruct* Struct = Params();
	// The bool at offset 22 is the last member, so the members end at 23. Alignment to four bytes
	// rounds the structure up to 24, and the padding byte is left out because no member owns it.
	const int32 MemberBytes = 23;
	ASSERT_GE(Struct->GetPropertiesSize(), MemberBytes);
	uint8* Memory = static_cast<uint8*>(FMemory::Malloc(SIZE_T(Struct->GetPropertiesSize())));
	// Fresh memory may happen to be zero; the 0xCD pattern makes sure that any zero found later
	// was written by InitializeStruct.
	std::memset(Memory, 0xCD, SIZE_T(Struct->GetPropertiesSize()));
	Struct->InitializeStruct(Memory);
	for (int32 Byte = 0; Byte < MemberBytes; ++Byte) { EXPECT_EQ(Memory[Byte], 0) << "byte " << Byte; }
	ExpectValues(Struct, Memory, {{"Mask", R"("Mask0")"}, {"ErrorCorrectionLevel", R"("Low")"}});
	// The structure is torn down before its raw memory goes back to the allocator it came from.
	Struct->DestroyStruct(Memory);
	FMemory::Free(Memory);
}

TEST_F(QRCodeKitTest, GenerateQrCodeAnswersNoTextureForAnyInput)
{
	// FUNC_HasOutParms comes from params: reflection marks a reference parameter as an out
	// parameter even when it is const.
	ExpectFunction(Subsystem(),
		{"GenerateQrCode", BlueprintCallable | FUNC_Public | FUNC_HasOutParms,
			{{"stringToEncode", "FString", InParam}, {"params", "FQRCodeGenerationParams", ConstRefParam},
				{"ReturnValue", "UTexture2D*", ReturnParam}}});
	EXPECT_EQ(FindProperty<FObjectProperty>(Subsystem()->FindFunctionByName("GenerateQrCode"), "ReturnValue")->PropertyClass->GetPathName(),
		"/Script/Engine.Texture2D");

	UObject* Instance = NewObject<UObject>(nullptr, Subsystem());
	// The texts cover an empty string, plain ASCII and a string that starts with a three-byte
	// UTF-8 character.
	for (const char* Text : {"", "https://example.invalid/redeem?code=ABCD", "\xE2\x9C\x93 unicode"})
	{
		// Fills the call's own parameter record by name. Light colour, cell size and mask differ
		// from the zero defaults, and the other members stay as constructed.
		ExpectPlaceholderResult(Instance, "GenerateQrCode", [&](FParameterRecord& Call) {
			Call.Param<FString>("stringToEncode") = Text;
			FQRCodeGenerationParams& Params = Call.Param<FQRCodeGenerationParams>("params");
			Params.LightColor = FColor(255, 255, 255);
			Params.PixelsPerCell = 4;
			Params.Mask = EQRCodeMask::Auto;
		});
	}
	Instance->ConditionalBeginDestroy();
}

TEST_F(QRCodeKitTest, ExportsTheClassTheParameterConstructionAndEnumerationAccessors)
{
	ExpectExports("QRCodeKit",
		{
			"UQRCodeKitSubsystem::UQRCodeKitSubsystem()",
			"UQRCodeKitSubsystem::GenerateQrCode(FString const&, FQRCodeGenerationParams const&)",
			"FQRCodeGenerationParams::FQRCodeGenerationParams()",
			"FQRCodeGenerationParams::StaticStruct()",
			"UEnum* StaticEnum<EQRCodeErrorCorrectionLevel>()",
			"UEnum* StaticEnum<EQRCodeMask>()",
			"Z_Construct_UEnum_QRCodeKit_EQRCodeErrorCorrectionLevel()",
			"Z_Construct_UEnum_QRCodeKit_EQRCodeMask()",
		});
}
