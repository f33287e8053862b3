// The tag query that module properties hold: a Blueprint structure that starts empty.
#include "GameplayTagQuery.h"
#include "ModuleTest.h"
#include "TypeTestSupport.h"

using namespace ReflectionTest;

TEST(GameplayTags, TagQueryIsABlueprintStructureThatStartsEmpty)
{
	LoadModule("GameplayTags");
	// The reflected name drops the F prefix of the C++ type.
	UScriptStruct* Struct = Find<UScriptStruct>("/Script/GameplayTags.GameplayTagQuery");
	ExpectBlueprintStruct(Struct);
	ExpectOwnProperties(Struct,
		{
			{"TagDictionary", "TArray<FGameplayTag>", PrivateMember, ""},
			{"QueryTokenStream", "TArray<uint8>", PrivateMember, ""},
		});

	FStructValue Value(Struct);
	// IsEmpty looks only at the token stream, so the defaults below are also checked to show that
	// the tag dictionary starts empty.
	EXPECT_TRUE(Value.As<FGameplayTagQuery>()->IsEmpty());
	ExpectDefaults(Struct, {{"TagDictionary", "[]"}, {"QueryTokenStream", "[]"}});
}
