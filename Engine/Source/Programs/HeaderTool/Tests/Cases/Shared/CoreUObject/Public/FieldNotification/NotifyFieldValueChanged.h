// The interface of classes whose members notify their changes.
#pragma once

#include "UObject/Interface.h"
#include "NotifyFieldValueChanged.generated.h"

UINTERFACE(MinimalAPI, NotBlueprintable)
class UNotifyFieldValueChanged : public UInterface
{
	GENERATED_BODY()
};

class COREUOBJECT_API INotifyFieldValueChanged
{
	GENERATED_BODY()

public:
	virtual void BroadcastFieldValueChanged(int32 FieldIndex) = 0;
};
