#pragma once

#include "CoreMinimal.h"
#include "OfferingLoadoutPartVM.h"
#include "ZovidezeOfferingLoadoutPartVM.generated.h"

class UZovidezeNodeVM;

// An offering on the Zovideze, with the node that holds it.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UZovidezeOfferingLoadoutPartVM : public UOfferingLoadoutPartVM
{
	GENERATED_BODY()

public:
	UZovidezeOfferingLoadoutPartVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UZovidezeNodeVM* _ZovidezeNodeVM;
};
