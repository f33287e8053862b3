/*
 * Constructs the material interface and the constant and dynamic instance classes; each
 * constructor hands the object initializer to its base and sets nothing of its own.
 */
#include "Materials/MaterialInstanceConstant.h"
#include "Materials/MaterialInstanceDynamic.h"

UMaterialInterface::UMaterialInterface(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UMaterialInstance::UMaterialInstance(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UMaterialInstanceConstant::UMaterialInstanceConstant(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UMaterialInstanceDynamic::UMaterialInstanceDynamic(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
