#pragma once

#include "UObject/CodeGen.h"

// What a StaticClass written by hand does, as generated code does it: the
// class of T (a UObject with a constructor from an initializer), named Name in
// the package PackageName, made on first use into Class, whichever thread
// asks first (a function static's guard would hold a second thread for the
// whole making).
template <typename T>
UClass* HandMadeStaticClass(UClass*& Class, const TCHAR* PackageName, const TCHAR* Name)
{
	if (UClass* Made = GetMadeClass(Class)) return Made;
	return GetPrivateStaticClassBody(Class,
		FClassShellParams{
			.PackageName = PackageName,
			.Name = Name,
			.Size = sizeof(T),
			.Alignment = alignof(T),
			.Constructor = [](const FObjectInitializer& Initializer) { new (Initializer.GetObj()) T(Initializer); },
			.SuperClassFn = &UObject::StaticClass,
		});
}
