#include "TypeTestSupport.h"

using namespace ReflectionTest;

namespace
{
	struct FBaseClassCase
	{
		const char* Path;
		const char* Super;
		EClassFlags Flags;
	};
}

TEST(EngineBaseClasses, SubsystemLibraryAndAssetBasesExportOnlyWhatSubclassesNeed)
{
	LoadModule("Engine");
	const FBaseClassCase Cases[] = {
		{"/Script/Engine.Subsystem", "/Script/CoreUObject.Object", CLASS_Abstract | CLASS_MinimalAPI},
		{"/Script/Engine.GameInstanceSubsystem", "/Script/Engine.Subsystem", CLASS_Abstract | CLASS_MinimalAPI},
		{"/Script/Engine.WorldSubsystem", "/Script/Engine.Subsystem", CLASS_Abstract | CLASS_MinimalAPI},
		{"/Script/Engine.EngineSubsystem", "/Script/Engine.Subsystem", CLASS_Abstract | CLASS_MinimalAPI},
		{"/Script/Engine.BlueprintFunctionLibrary", "/Script/CoreUObject.Object", CLASS_Abstract | CLASS_MinimalAPI},
		{"/Script/Engine.MaterialInterface", "/Script/CoreUObject.Object", CLASS_Abstract | CLASS_MinimalAPI},
		{"/Script/Engine.MaterialInstance", "/Script/Engine.MaterialInterface", CLASS_Abstract | CLASS_MinimalAPI},
		{"/Script/Engine.MaterialInstanceConstant", "/Script/Engine.MaterialInstance", CLASS_MinimalAPI},
		{"/Script/Engine.MaterialInstanceDynamic", "/Script/Engine.MaterialInstance", CLASS_MinimalAPI},
		{"/Script/Engine.Texture", "/Script/CoreUObject.Object", CLASS_Abstract | CLASS_MinimalAPI},
		{"/Script/Engine.Texture2D", "/Script/Engine.Texture", CLASS_MinimalAPI},
		{"/Script/Engine.TextureCube", "/Script/Engine.Texture", CLASS_MinimalAPI},
		{"/Script/Engine.BlueprintAsyncActionBase", "/Script/CoreUObject.Object", CLASS_MinimalAPI},
	};
	for (const FBaseClassCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Path);
		UClass* Class = Find<UClass>(Case.Path);
		ASSERT_TRUE(Class);
		ASSERT_TRUE(Class->GetSuperClass());
		EXPECT_EQ(Class->GetSuperClass()->GetPathName(), Case.Super);
		EXPECT_EQ(Class->ClassFlags & (CLASS_Abstract | CLASS_MinimalAPI | CLASS_RequiredAPI), Case.Flags);
		EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
		EXPECT_EQ(Class->ChildProperties, nullptr);
		EXPECT_EQ(Class->Children, nullptr);
		EXPECT_EQ(NewObject<UObject>(nullptr, Class) != nullptr, (Case.Flags & CLASS_Abstract) == 0) << "only concrete classes are instanced";
	}
	for (const char* Path : {"/Script/Engine.Texture2D", "/Script/Engine.MaterialInterface", "/Script/Engine.MaterialInstanceDynamic",
							 "/Script/Engine.Texture", "/Script/Engine.TextureCube"})
	{
		EXPECT_EQ(Find<UClass>(Path)->GetMetaData("BlueprintType"), "true") << Path;
	}
}
