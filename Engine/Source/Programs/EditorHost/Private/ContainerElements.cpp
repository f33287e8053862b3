/*
 * Maps an element name used in dumps to the matching inner property of a container property.
 */
#include "ContainerElements.h"

const FProperty* FindContainerElement(const FProperty* Container, std::string_view Name)
{
	if (const FMapProperty* Map = CastField<FMapProperty>(Container))
	{
		// A map answers only to "key" and "value"; "element" gives null, just as "key" does for an
		// array.
		if (Name == "key") return Map->KeyProp;
		return Name == "value" ? Map->ValueProp : nullptr;
	}
	if (Name != "element") return nullptr;
	if (const FArrayProperty* Array = CastField<FArrayProperty>(Container)) return Array->Inner;
	if (const FSetProperty* Set = CastField<FSetProperty>(Container)) return Set->ElementProp;
	if (const FOptionalProperty* Optional = CastField<FOptionalProperty>(Container)) return Optional->GetValueProperty();
	return nullptr;
}
