/*
 * Adds four editable watermark values to the engine's billboard component, with functions for
 * Blueprints to read the location and to change hidden state, location and size.
 */
#pragma once

#include "Components/BillboardComponent.h"
#include "CoreMinimal.h"
#include "KilnWatermarkComponent.generated.h"

// The watermark billboard: where it stands, its offset and size, and whether it is hidden.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class KILNASSETVIEWER_API UKilnWatermarkComponent : public UBillboardComponent
{
	GENERATED_BODY()

public:
	UKilnWatermarkComponent();

	// A pure node has no execution pin and may run again for each node that reads it, so it has to
	// stay free of side effects.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	FVector GetWatermarkLocation();

	UFUNCTION(BlueprintCallable)
	void SetWatermarkHidden(bool bNewHidden);

	UFUNCTION(BlueprintCallable)
	void SetWatermarkLocation(FVector NewLocation);

	UFUNCTION(BlueprintCallable)
	void SetWatermarkSize(double NewSize);

private:
	// BlueprintReadWrite lets a graph write this field directly, without passing through
	// SetWatermarkLocation.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnWatermarkComponent", meta = (AllowPrivateAccess = "TRUE"))
	FVector WatermarkLocation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnWatermarkComponent", meta = (AllowPrivateAccess = "TRUE"))
	FVector WatermarkOffset;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnWatermarkComponent", meta = (AllowPrivateAccess = "TRUE"))
	double WatermarkSize;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnWatermarkComponent", meta = (AllowPrivateAccess = "TRUE"))
	bool bIsWatermarkHidden;
};
