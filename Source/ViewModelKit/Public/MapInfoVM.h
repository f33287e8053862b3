/*
 * Supplies the identifier, texts and thumbnail of one map to bound widgets, and declares no
 * behaviour beyond its constructor.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPtr.h"
#include "ViewModelBase.h"
#include "MapInfoVM.generated.h"

class UTexture2D;

// One map as the map selection of custom games lists it.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UMapInfoVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UMapInfoVM();

private:
	// FName comparison ignores case, so two ids that differ only in case count as the same map.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FName _mapId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _mapName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _subtitle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _description;

	// Soft, so a long list of maps can exist without its textures being in memory.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<UTexture2D> _thumbnail;
};
