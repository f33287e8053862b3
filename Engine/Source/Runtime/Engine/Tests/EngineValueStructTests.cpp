// Value structures of the engine that module properties hold.
#include "Engine/TimerHandle.h"
#include "ModuleTest.h"
#include "PerPlatformProperties.h"

using namespace ReflectionTest;

// A lookup for a platform takes the entry in PerPlatform when there is one and falls back to
// Default otherwise, so an empty map is a valid state and not an error.
TEST(EngineValueStructs, PerPlatformFloatStartsAtZeroWithNoPlatformOverrides)
{
	LoadModule("Engine");
	UScriptStruct* Struct = Find<UScriptStruct>("/Script/Engine.PerPlatformFloat");
	ExpectBlueprintStruct(Struct);
	ExpectOwnProperties(Struct,
		{
			{"Default", "float", EditAnywhere | PublicMember, "PerPlatform"},
			{"PerPlatform", "TMap<FName, float>", EditAnywhere | PublicMember, "PerPlatform"},
		});

	// The value is made from the reflected structure, so what follows is what a property of this
	// type starts with.
	FStructValue Value(Struct);
	const FPerPlatformFloat* Distance = Value.As<FPerPlatformFloat>();
	EXPECT_EQ(Distance->Default, 0.0f);
	EXPECT_TRUE(Distance->PerPlatform.IsEmpty());
	EXPECT_EQ(Distance->GetValueForPlatform("Mobile"), 0.0f);

	// The constructor argument becomes Default: Mobile finds its own 100, while Desktop has no
	// entry and gets 250.
	FPerPlatformFloat Overridden(250.0f);
	Overridden.PerPlatform.Add("Mobile", 100.0f);
	EXPECT_EQ(Overridden.GetValueForPlatform("Mobile"), 100.0f);
	EXPECT_EQ(Overridden.GetValueForPlatform("Desktop"), 250.0f) << "a group without an override uses the default";
}

TEST(EngineValueStructs, TimerHandleStartsInvalidAndIsNeverSaved)
{
	LoadModule("Engine");
	UScriptStruct* Struct = Find<UScriptStruct>("/Script/Engine.TimerHandle");
	ExpectBlueprintStruct(Struct);
	// CPF_Transient keeps the number out of saved data, so loading does not bring back a handle
	// from an earlier run.
	ExpectOwnProperties(Struct, {{"Handle", "uint64", CPF_Transient | PrivateMember, ""}});

	FStructValue Value(Struct);
	EXPECT_FALSE(Value.As<FTimerHandle>()->IsValid());
	// Handle is private, so it is read through its property; zero is the number that goes with an
	// invalid handle.
	EXPECT_EQ(FindProperty<FUInt64Property>(Struct, "Handle")->GetPropertyValue_InContainer(Value.Get()), 0u);
}

// The editor's pickers give files and directories as plain path strings, empty at first.
TEST(EngineValueStructs, FileAndDirectoryPathsAreEditableStringsStartingEmpty)
{
	LoadModule("Engine");
	const struct
	{
		const char* Path;
		const char* Member;
		// The category follows the member's name, not the structure's: DirectoryPath expects Path.
		const char* Category;
	} Cases[] = {{"/Script/Engine.FilePath", "FilePath", "FilePath"}, {"/Script/Engine.DirectoryPath", "Path", "Path"}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Path);
		UScriptStruct* Struct = Find<UScriptStruct>(Case.Path);
		ExpectBlueprintStruct(Struct);
		ExpectOwnProperties(Struct, {{Case.Member, "FString", EditAnywhereBlueprintReadWrite | PublicMember, Case.Category}});
		// The raw string holds two quote characters, the text form of an empty FString.
		ExpectDefaults(Struct, {{Case.Member, R"("")"}});
	}
}

TEST(EngineValueStructs, BoxesStartEmptyAndAssetDataNamesNothing)
{
	LoadModule("Engine");
	UScriptStruct* Box = Find<UScriptStruct>("/Script/CoreUObject.Box");
	ExpectOwnProperties(Box,
		{
			{"Min", "FVector", EditAnywhereBlueprintReadWrite | PublicMember, "Box"},
			{"Max", "FVector", EditAnywhereBlueprintReadWrite | PublicMember, "Box"},
			{"IsValid", "uint8", PublicMember, ""},
		});
	FStructValue Empty(Box);
	EXPECT_TRUE(*Empty.As<FBox>() == FBox()) << "no corners and not valid";
	EXPECT_EQ(ValueText(Box, Empty.Get(), "IsValid"), "0");
	// Giving two corners marks the box valid, which tells a box with a corner at the origin apart
	// from one that was never set.
	EXPECT_EQ(FBox(FVector(), FVector(1.0, 1.0, 1.0)).IsValid, 1);

	UScriptStruct* Asset = Find<UScriptStruct>("/Script/CoreUObject.AssetData");
	ExpectBlueprintStruct(Asset);
	ExpectOwnProperties(Asset,
		{
			{"PackageName", "FName", BlueprintReadOnly | PublicMember, "AssetData"},
			{"PackagePath", "FName", BlueprintReadOnly | PublicMember, "AssetData"},
			{"AssetName", "FName", BlueprintReadOnly | PublicMember, "AssetData"},
			{"AssetClassPath", "FString", BlueprintReadOnly | PublicMember, "AssetData"},
		});
	FStructValue Nothing(Asset);
	ExpectEmptyOwnValues(Asset, Nothing.Get());
}
