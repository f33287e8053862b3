/*
 * Defines a static helper whose two calls touch none of their arguments: the edit does nothing and
 * the reload returns null.
 */
#include "KiMaterialEditorHelper.h"

UKiMaterialEditorHelper::UKiMaterialEditorHelper() {}

void UKiMaterialEditorHelper::EditMaterialConstant(UMaterialInstanceConstant* InMaterialInstance, TArray<FKiMaterialScalar> InScalars,
	TArray<FKiMaterialVector> InVectors, TArray<FKiMaterialTexture> InTextures)
{
}

UTexture* UKiMaterialEditorHelper::ReloadTexture(UTexture* InTexture, const FString& InSourceName)
{
	return nullptr;
}
