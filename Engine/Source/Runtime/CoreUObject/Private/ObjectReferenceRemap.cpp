#include "UObject/ObjectReferenceRemap.h"

namespace
{
	bool IsReference(const FProperty* Property)
	{
		return CastField<FObjectPropertyBase>(Property) || CastField<FInterfaceProperty>(Property);
	}

	// Whether a value of Property can hold an object reference anywhere inside it. Types
	// nested too deep to walk are taken to: walking their values ends at that depth.
	bool HoldsReferences(const FProperty* Property)
	{
		if (!HoldsNestedValues(Property)) return IsReference(Property);
		return VisitNestedProperties(Property, [](const FNestedValue& Nested) {
			return IsReference(Nested.Property) ? ENestedVisit::Stop : ENestedVisit::Continue;
		}).End != ENestedWalk::Done;
	}
}

bool RemapObjectReferences(const FNestedStart& Start, const FObjectReferenceRemap& Remap)
{
	// Most values hold none: their type tells at once.
	if (!HoldsReferences(Start.Property)) return true;
	return ChangeNestedValues(Start, [&Remap](const FNestedValue& Nested) {
		if (Nested.IsFixedArray()) return ENestedVisit::Continue;
		if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Nested.Property))
		{
			UObject* Current = Object->GetObjectPropertyValue(Nested.Value);
			UObject* Remapped = Current ? Remap(Object, Current) : nullptr;
			if (Remapped != Current) Object->SetObjectPropertyValue(Nested.ToChange(), Remapped);
		}
		else if (const FInterfaceProperty* Interface = CastField<FInterfaceProperty>(Nested.Property))
		{
			UObject* Current = static_cast<const FScriptInterface*>(Nested.Value)->ObjectPointer;
			UObject* Remapped = Current ? Remap(Interface, Current) : nullptr;
			if (Remapped != Current)
			{
				FScriptInterface& Reference = *static_cast<FScriptInterface*>(Nested.ToChange());
				Reference.ObjectPointer = Remapped;
				Reference.InterfacePointer = Remapped ? Remapped->GetInterfaceAddress(Interface->InterfaceClass) : nullptr;
			}
		}
		else if (HoldsReferences(Nested.Property)) return ENestedVisit::Continue;
		return ENestedVisit::SkipInside;
	}).End == ENestedWalk::Done;
}
