#pragma once

#include "IntegerConstant.h"
#include "Model.h"

// An enumerator as a constant of the type it has past its enumeration's
// closing brace; nothing for values that no type holds together.
std::optional<FIntegerConstant> EnumeratorConstant(const FEnumDecl& Enum, const FEnumerator& Enumerator);

// "Qualifier::Name" where Qualifier names Enum ("EFoo", or "EFoo::Type" for
// the namespaced form); nothing, with the reason, when it names no enumerator.
std::optional<FIntegerConstant> QualifiedEnumeratorConstant(
	const FEnumDecl& Enum, std::string_view Qualifier, std::string_view Name, std::string& OutReason);

// The registry's last entry "<Enum>_MAX" is generated unless the enumeration declares it.
bool DeclaresMaxEntry(const FEnumDecl& Enum);
// The generated entry's value: one past the largest value as the enumeration's
// type orders them, and at least 0; past the largest int64, a uint64 value is
// held by its bits, as the enumerators' are. Nothing when the largest value is
// the largest that the type holds.
std::optional<int64_t> GeneratedMaxValue(const FEnumDecl& Enum);
