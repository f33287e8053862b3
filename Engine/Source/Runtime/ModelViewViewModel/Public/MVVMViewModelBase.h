#pragma once

#include "CoreMinimal.h"
#include "FieldNotification/NotifyFieldValueChanged.h"
#include "UObject/Object.h"
#include "MVVMViewModelBase.generated.h"

// The base of view models: an object that keeps, field by field, the listeners
// that widgets bind to it and calls them when the field is announced changed.
// It declares no notifying field; its descriptor is the root that the
// descriptors of view-model classes derive from.
UCLASS(Abstract, Blueprintable)
class MODELVIEWVIEWMODEL_API UMVVMViewModelBase : public UObject, public INotifyFieldValueChanged
{
	GENERATED_BODY()

public:
	FDelegateHandle AddFieldValueChangedDelegate(UE::FieldNotification::FFieldId FieldId, FFieldValueChangedDelegate Delegate) override;
	bool RemoveFieldValueChangedDelegate(UE::FieldNotification::FFieldId FieldId, FDelegateHandle Handle) override;
	int32 RemoveAllFieldValueChangedDelegates(const void* UserObject) override;
	int32 RemoveAllFieldValueChangedDelegates(UE::FieldNotification::FFieldId FieldId, const void* UserObject) override;
	void BroadcastFieldValueChanged(UE::FieldNotification::FFieldId FieldId) override;

private:
	struct FListener
	{
		UE::FieldNotification::FFieldId FieldId;
		FDelegateHandle Handle;
		FFieldValueChangedDelegate Delegate;
	};
	TArray<FListener> Listeners;
};
