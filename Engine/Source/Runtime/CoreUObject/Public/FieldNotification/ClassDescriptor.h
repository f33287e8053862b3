#pragma once

#include "FieldNotification/FieldId.h"
#include "Templates/Function.h"

class UClass;

namespace UE::FieldNotification
{
	// The notifying members of a class and of its ancestors. HeaderTool generates
	// one descriptor per class with notifying members, derived from the nearest
	// ancestor's, and the class's GetFieldNotificationDescriptor returns it.
	class IClassDescriptor
	{
	public:
		virtual ~IClassDescriptor() = default;
		// Calls Callback with each field: the class's own first, then its
		// ancestors'. Stops at once when Callback returns false.
		virtual void ForEachField(const UClass* Class, TFunctionRef<bool(FFieldId)> Callback) const = 0;
	};
}
