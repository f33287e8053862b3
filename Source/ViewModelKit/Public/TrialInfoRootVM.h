#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "TrialInfoRootVM.generated.h"

// The trial information screen: the map theme and the current map tile.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UTrialInfoRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UTrialInfoRootVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _mapTheme;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _currentMapTile;
};
