#pragma once

#include "CodeWriter.h"
#include "GeneratedReferences.h"
#include "Model.h"
#include "TableStrings.h"

#include <map>
#include <string_view>

// Writes, inside a statics struct, the table of Properties owned by the C++
// type OwnerCpp ("UFoo", "FFoo", or a parameter record), then the Types its
// rows refer to by index, with the bit setters among them; its names and
// metadata go to Strings. Returns the Params' fields that name the tables.
// Writes and returns nothing for no properties.
std::string WritePropertyTable(FCodeWriter& Out, FGeneratedReferences& References, FTableStrings& Strings, const std::string& OwnerCpp,
	const std::vector<FProperty>& Properties);
std::string WritePropertyTable(FCodeWriter& Out, FGeneratedReferences& References, FTableStrings& Strings, const std::string& OwnerCpp,
	const std::vector<const FProperty*>& Properties);

// Counts the table rows that a property takes (its own, its inner properties'
// and an enumeration's underlying one) by the kind each registers as.
void CountPropertyRows(const FProperty& Property, std::map<std::string_view, uint32_t>& RowsByKind);

// The type a parameter record holds for a parameter: what the caller passes,
// without reference or top-level const.
std::string ParameterValueType(const FProperty& Param);

// A function's parameters as a call passes them on ("A, B").
std::string ArgumentList(const std::vector<FProperty>& Params);
