// The module as a whole: what its package holds and what its library exports.
#include "TypeTestSupport.h"

using namespace ReflectionTest;

TEST(GfxToolkit, PackageHoldsEveryTypeOfTheModule)
{
	LoadModule("GfxToolkit");
	ExpectGameModule("GfxToolkit", {.Classes = 28, .Structures = 8, .Enumerations = 1, .DelegateSignatures = 2, .Interfaces = 2});
}

TEST(GfxToolkit, ExportsTheCommandClassesAndOnlyTheConstructionOfOverlayDataAndSettings)
{
	LoadModule("GfxToolkit");
	ExpectExports("GfxToolkit", {
		{"_ZN18UBatchMeshCommands8AddGroupE19FMaterialNamedGroup", "UBatchMeshCommands::AddGroup(FMaterialNamedGroup)"},
		{"_ZN15UMaterialHelper27SetSceneComponentVisibilityEP15USceneComponentbb", "UMaterialHelper::SetSceneComponentVisibility(USceneComponent*, bool, bool)"},
		{"_ZN19UMeshCloningFactoryC1Ev", "UMeshCloningFactory::UMeshCloningFactory()"},
		{"_ZNK19IAuraCloneInterface11_getUObjectEv", "IAuraCloneInterface::_getUObject() const"},
		{"_ZNK29USplineMeshAuraCloneComponent15GetAuraMaterialEv", "USplineMeshAuraCloneComponent::GetAuraMaterial() const"},
		{"_ZN26UMaterialOverrideSubsystem28SetOverrideMaterialsAdvancedEP14UMeshComponent12FGameplayTagb34EMaterialOverrideParameterCopyType",
			"UMaterialOverrideSubsystem::SetOverrideMaterialsAdvanced(UMeshComponent*, FGameplayTag, bool, EMaterialOverrideParameterCopyType)"},
		{"_ZN29UAsyncAction_OverrideMaterial21AsyncOverrideMaterialEP7UObjectP14UMeshComponent12FGameplayTagb",
			"UAsyncAction_OverrideMaterial::AsyncOverrideMaterial(UObject*, UMeshComponent*, FGameplayTag, bool)"},
		{"_Z44FOnMaterialOverrideCompleted_DelegateWrapperRK24FMulticastScriptDelegateP14UMeshComponentb",
			"FOnMaterialOverrideCompleted_DelegateWrapper(FMulticastScriptDelegate const&, UMeshComponent*, bool)"},
		{"_ZN27FMaterialHelperVariantGroupC1Ev", "FMaterialHelperVariantGroup::FMaterialHelperVariantGroup()"},
		{"_Z10StaticEnumI34EMaterialOverrideParameterCopyTypeEP5UEnumv", "UEnum* StaticEnum<EMaterialOverrideParameterCopyType>()"},
		{"_ZN20UMaterialOverlayDataC1Ev", "UMaterialOverlayData::UMaterialOverlayData()"},
		{"_ZN25UMaterialOverrideSettingsC1Ev", "UMaterialOverrideSettings::UMaterialOverrideSettings()"},
	});

	void* Library = dlopen(*FModuleManager::GetLibraryFileName("GfxToolkit"), RTLD_LAZY | RTLD_NOLOAD);
	ASSERT_TRUE(Library);
	for (const char* Hidden : {"_ZN20UMaterialOverlayData21GetPrivateStaticClassEv", "_ZN25UMaterialOverrideSettings21GetPrivateStaticClassEv"})
	{
		EXPECT_EQ(dlsym(Library, Hidden), nullptr) << Hidden;
	}
	dlclose(Library);
}
