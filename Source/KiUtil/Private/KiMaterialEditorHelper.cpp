#include "KiMaterialEditorHelper.h"

UKiMaterialEditorHelper::UKiMaterialEditorHelper() : Super(FObjectInitializer::Get())
{
}

void UKiMaterialEditorHelper::EditMaterialConstant(UMaterialInstanceConstant* InMaterialInstance, TArray<FKiMaterialScalar> InScalars, TArray<FKiMaterialVector> InVectors, TArray<FKiMaterialTexture> InTextures)
{
}

UTexture* UKiMaterialEditorHelper::ReloadTexture(UTexture* InTexture, const FString& InSourceName)
{
	return nullptr;
}
