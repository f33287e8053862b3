#pragma once

#include "IntegerConstant.h"
#include "Model.h"

// An enumerator as a constant of the type it has past its enumeration's
// closing brace; nothing for values that no type holds together.
std::optional<FIntegerConstant> EnumeratorConstant(const FEnumDecl& Enum, const FEnumerator& Enumerator);

// "Qualifier::Name" where Qualifier names Enum ("EFoo", or "EFoo::Type" for
// the namespaced form); nothing, with the reason, when it names no enumerator.
std::optional<FIntegerConstant> QualifiedEnumeratorConstant(const FEnumDecl& Enum, std::string_view Qualifier,
															std::string_view Name, std::string& OutReason);
