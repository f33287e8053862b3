#pragma once

#include "Delegates/DelegateHandle.h"
#include "FieldNotification/ClassDescriptor.h"
#include "UObject/Interface.h"
#include "NotifyFieldValueChanged.generated.h"

UINTERFACE(MinimalAPI, NotBlueprintable)
class UNotifyFieldValueChanged : public UInterface
{
	GENERATED_BODY()
};

// An object that announces changes of its fields to listeners, field by field.
class COREUOBJECT_API INotifyFieldValueChanged
{
	GENERATED_BODY()

public:
	// A listener: called with the object and the field that changed. UserObject
	// names whose listener it is, so that all of one user's can go at once.
	struct FFieldValueChangedDelegate
	{
		const void* UserObject = nullptr;
		TFunction<void(UObject*, UE::FieldNotification::FFieldId)> Callback;
	};

	// Registers Delegate for changes of FieldId; the handle removes it again.
	// An invalid field or a delegate without a callback registers nothing and
	// returns an invalid handle.
	virtual FDelegateHandle AddFieldValueChangedDelegate(UE::FieldNotification::FFieldId FieldId, FFieldValueChangedDelegate Delegate) = 0;
	virtual bool RemoveFieldValueChangedDelegate(UE::FieldNotification::FFieldId FieldId, FDelegateHandle Handle) = 0;
	// Remove the listeners of UserObject, of every field or of one; return how many.
	virtual int32 RemoveAllFieldValueChangedDelegates(const void* UserObject) = 0;
	virtual int32 RemoveAllFieldValueChangedDelegates(UE::FieldNotification::FFieldId FieldId, const void* UserObject) = 0;
	virtual const UE::FieldNotification::IClassDescriptor& GetFieldNotificationDescriptor() const = 0;
	// Calls every listener of FieldId with this object and the field.
	virtual void BroadcastFieldValueChanged(UE::FieldNotification::FFieldId FieldId) = 0;
};
