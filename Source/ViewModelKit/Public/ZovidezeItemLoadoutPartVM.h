#pragma once

#include "CoreMinimal.h"
#include "ItemLoadoutPartVM.h"
#include "ZovidezeItemLoadoutPartVM.generated.h"

class UZovidezeNodeVM;

// An item on the Zovideze, with the node that holds it.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UZovidezeItemLoadoutPartVM : public UItemLoadoutPartVM
{
	GENERATED_BODY()

public:
	UZovidezeItemLoadoutPartVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UZovidezeNodeVM* _ZovidezeNodeVM;
};
