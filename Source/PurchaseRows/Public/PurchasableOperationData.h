#pragma once

#include "CoreMinimal.h"
#include "VELTableRowBase.h"
#include "PurchasableOperationData.generated.h"

// A row naming an operation that can be purchased.
USTRUCT(BlueprintType)
struct FPurchasableOperationData : public FVELTableRowBase
{
	GENERATED_BODY()

	PURCHASEROWS_API FPurchasableOperationData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PurchasableOperationData")
	FName Id;
};
