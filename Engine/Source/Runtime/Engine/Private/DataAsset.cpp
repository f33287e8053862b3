/*
 * Constructs the two data asset classes by passing the object initializer to their bases.
 */
#include "Engine/DataAsset.h"
#include "Engine/PrimaryDataAsset.h"

UDataAsset::UDataAsset(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UPrimaryDataAsset::UPrimaryDataAsset(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
