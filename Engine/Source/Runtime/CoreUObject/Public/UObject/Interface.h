#pragma once

#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

// The super of the U side of every interface. An interface is a pair: the
// U-prefixed class, which reflection registers (flags, functions), and the
// I-prefixed native class, which implementing classes inherit beside their
// object base and whose part of an object the class's interface table locates.
class COREUOBJECT_API UInterface : public UObject
{
public:
	using Super = UObject;
	using ThisClass = UInterface;
	DECLARE_INTRINSIC_STATIC_CLASS()
	static const TCHAR* StaticPackage() { return TEXT("/Script/CoreUObject"); }
	static constexpr EClassFlags StaticClassFlags = CLASS_Interface | CLASS_Abstract;
	using UObject::UObject;
};

// An object seen through one of its interfaces: the object and the address of
// its InterfaceType part. Laid out as FScriptInterface, which reflection reads.
template <typename InterfaceType>
class TScriptInterface : public FScriptInterface
{
public:
	TScriptInterface() = default;
	TScriptInterface(std::nullptr_t) {}
	// From an object, or from the interface part of one.
	template <typename SourceType>
	TScriptInterface(SourceType* Source)
	{
		if constexpr (std::is_base_of_v<UObject, SourceType>) SetObject(Source);
		else SetObject(Source ? Source->_getUObject() : nullptr);
	}

	// The interface part is null when the object's class does not implement the interface natively.
	void SetObject(UObject* Object)
	{
		ObjectPointer = Object;
		InterfacePointer = Object ? Object->GetInterfaceAddress(StaticInterfaceClass<InterfaceType>()) : nullptr;
	}
	InterfaceType* GetInterface() const { return static_cast<InterfaceType*>(InterfacePointer); }
	InterfaceType* operator->() const { return GetInterface(); }
	InterfaceType& operator*() const { return *GetInterface(); }
	explicit operator bool() const { return GetInterface() != nullptr; }
};
