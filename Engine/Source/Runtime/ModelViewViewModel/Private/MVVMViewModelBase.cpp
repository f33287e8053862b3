/*
 * Keeps a view model's listeners in one list and calls those of a field when that field is
 * announced changed. Adding a listener returns the handle that later removes it; listeners can
 * also be removed in bulk by their user object.
 */
#include "MVVMViewModelBase.h"

using UE::FieldNotification::FFieldId;

FDelegateHandle UMVVMViewModelBase::AddFieldValueChangedDelegate(FFieldId FieldId, FFieldValueChangedDelegate Delegate)
{
	// Broadcasting calls the callback without testing it, so an empty one must never enter the
	// list. The invalid handle tells the caller that nothing was added.
	if (!FieldId.IsValid() || !Delegate.Callback) return FDelegateHandle();
	const FDelegateHandle Handle = FDelegateHandle::Generate();
	Listeners.Add(FListener{FieldId, Handle, std::move(Delegate)});
	return Handle;
}

bool UMVVMViewModelBase::RemoveFieldValueChangedDelegate(FFieldId FieldId, FDelegateHandle Handle)
{
	for (int32 Index = 0; Index < Listeners.Num(); ++Index)
	{
		// Field and handle must both match, so a handle passed with another field removes nothing.
		if (Listeners[Index].FieldId == FieldId && Listeners[Index].Handle == Handle && Handle.IsValid())
		{
			Listeners.RemoveAt(Index);
			return true;
		}
	}
	return false;
}

int32 UMVVMViewModelBase::RemoveAllFieldValueChangedDelegates(const void* UserObject)
{
	int32 Removed = 0;
	// A listener without a user belongs to no one, so null removes nothing.
	for (int32 Index = Listeners.Num() - 1; UserObject && Index >= 0; --Index)
	{
		if (Listeners[Index].Delegate.UserObject == UserObject)
		{
			// Removal shifts later entries down, hence the backward loop: going forward with
			// matches at 1 and 2, removing 1 would move the other to 1 and skip it.
			Listeners.RemoveAt(Index);
			++Removed;
		}
	}
	return Removed;
}

int32 UMVVMViewModelBase::RemoveAllFieldValueChangedDelegates(FFieldId FieldId, const void* UserObject)
{
	int32 Removed = 0;
	for (int32 Index = Listeners.Num() - 1; UserObject && Index >= 0; --Index)
	{
		if (Listeners[Index].FieldId == FieldId && Listeners[Index].Delegate.UserObject == UserObject)
		{
			Listeners.RemoveAt(Index);
			++Removed;
		}
	}
	return Removed;
}

void UMVVMViewModelBase::BroadcastFieldValueChanged(FFieldId FieldId)
{
	// A listener may add or remove listeners; call those registered when the broadcast began.
	TArray<FFieldValueChangedDelegate> Called;
	for (const FListener& Listener : Listeners)
	{
		if (Listener.FieldId == FieldId) Called.Add(Listener.Delegate);
	}
	// A listener removed by an earlier callback is still called in this round, and one added now
	// waits for the next.
	for (const FFieldValueChangedDelegate& Delegate : Called) Delegate.Callback(this, FieldId);
}
