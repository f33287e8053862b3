#pragma once

#include "UObject/Class.h"

// The outermost object: "/Script/<Module>" for the types of a module.
class COREUOBJECT_API UPackage : public UObject
{
public:
	using Super = UObject;
	DECLARE_INTRINSIC_STATIC_CLASS()
	using UObject::UObject;

	EPackageFlags PackageFlags = PKG_None;
	// Hashes of the declarations the package was generated from.
	uint32 BodyHash = 0;
	uint32 DeclarationsHash = 0;

	bool HasAnyPackageFlags(EPackageFlags Flags) const { return (PackageFlags & Flags) != 0; }
};
