#pragma once

#include "UObject/NameTypes.h"

namespace UE::FieldNotification
{
	// A member of a class whose changes are announced: the member's name and its
	// index, the number of notifying members of the class's ancestors plus its
	// position in its own class, so unique along one inheritance chain.
	class FFieldId
	{
	public:
		FFieldId() = default;
		FFieldId(FName InName, int32 InIndex) : FieldName(InName), FieldIndex(InIndex) {}

		bool IsValid() const { return FieldIndex >= 0; }
		FName GetName() const { return FieldName; }
		int32 GetIndex() const { return FieldIndex; }
		bool operator==(const FFieldId& Other) const { return FieldIndex == Other.FieldIndex && FieldName == Other.FieldName; }

	private:
		FName FieldName;
		int32 FieldIndex = -1;
	};
}
