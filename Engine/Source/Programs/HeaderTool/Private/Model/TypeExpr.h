#pragma once

#include "Diagnostics.h"

#include <string>
#include <vector>

// A C++ type as written: "const TArray<TObjectPtr<UFoo>>&" is a tree with the
// qualifiers kept apart from the name so the resolver can read it structurally.
struct FTypeExpr
{
	std::string Name; // possibly qualified ("EFoo::Type"); a literal for value arguments
	std::vector<FTypeExpr> Arguments;
	FSourceLocation Location; // first token, including a leading const
	FSourceLocation NameLocation; // the name itself
	bool bConst = false; // before the pointers: the value, or the pointee when a pointer
	bool bPointerConst = false; // "UFoo* const"
	bool bReference = false;
	bool bRValueReference = false;
	bool bValueArgument = false; // a template argument that is a number, not a type
	bool bElaborated = false; // "struct FFoo": declares the name where it is written
	bool bGlobal = false; // "::FFoo": looked up from the file's scope, not the class's
	uint8_t PointerDepth = 0;

	bool IsPointer() const { return PointerDepth > 0; }
	bool IsConstValue() const { return bConst && PointerDepth == 0; }

	// The declaration as written, normalised ("const TMap<FName, int32>&").
	std::string ToString() const;
	// What a property of this type stores: no top-level const, no reference.
	std::string ValueTypeString() const;

private:
	std::string Format(bool bTopLevelConst, bool bWithReference) const;
};
