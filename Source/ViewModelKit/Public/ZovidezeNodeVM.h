#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "ZovidezeNodeVM.generated.h"

class UCurrencyVM;

// One node of the Zovideze web: its identifier, warning and the costs of the
// node and of the path that leads to it.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UZovidezeNodeVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UZovidezeNodeVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _nodeId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _zovidezeWarningDescription;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UCurrencyVM* _nodeCostVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UCurrencyVM* _pathCostVM;
};
