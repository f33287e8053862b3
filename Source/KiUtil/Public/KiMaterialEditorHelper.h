/*
 * Declares two static calls that Blueprints can make without an instance, passing parameter values
 * as lists of name-and-value structs.
 */
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KiMaterialScalar.h"
#include "KiMaterialTexture.h"
#include "KiMaterialVector.h"
#include "KiMaterialEditorHelper.generated.h"

// Forward declarations are enough, since both types appear here only behind pointers.
class UMaterialInstanceConstant;
class UTexture;

// Editor scripting for material work: parameter edits and texture reloads.
UCLASS(BlueprintType, Blueprintable)
class KIUTIL_API UKiMaterialEditorHelper : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UKiMaterialEditorHelper();

	UFUNCTION(BlueprintCallable)
	static void EditMaterialConstant(UMaterialInstanceConstant* InMaterialInstance, TArray<FKiMaterialScalar> InScalars,
		TArray<FKiMaterialVector> InVectors, TArray<FKiMaterialTexture> InTextures);

	// Callers must handle a null result, which is what the definition returns for any input.
	UFUNCTION(BlueprintCallable)
	static UTexture* ReloadTexture(UTexture* InTexture, const FString& InSourceName);
};
