#pragma once

#include "CoreMinimal.h"
#include "ETestBuildFlagPosition.h"
#include "ETestBuildType.h"
#include "ViewModelBase.h"
#include "HudTestBuildFlagRootVM.generated.h"

// The marker that shows the kind of test build and where it sits.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudTestBuildFlagRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudTestBuildFlagRootVM();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	ETestBuildType _testBuildType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	ETestBuildFlagPosition _flagPosition;
};
