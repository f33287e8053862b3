#include "Engine/DataAsset.h"

UDataAsset::UDataAsset(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}
