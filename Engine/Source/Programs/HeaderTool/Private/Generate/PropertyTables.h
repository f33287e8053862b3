#pragma once

#include "CodeWriter.h"
#include "GeneratedReferences.h"
#include "Model.h"
#include "TableStrings.h"

#include <map>
#include <string_view>

// Writes, inside a statics struct, the table of Properties owned by the C++
// type OwnerCpp ("UFoo", "FFoo", or a parameter record), with the bit setters
// it refers to; its names and metadata go to Strings. Writes nothing for no
// properties.
void WritePropertyTable(FCodeWriter& Out, FGeneratedReferences& References, FTableStrings& Strings, const std::string& OwnerCpp,
	const std::vector<FProperty>& Properties);
void WritePropertyTable(FCodeWriter& Out, FGeneratedReferences& References, FTableStrings& Strings, const std::string& OwnerCpp,
	const std::vector<const FProperty*>& Properties);

// Counts the table rows that a property takes (its own, its inner properties'
// and an enumeration's underlying one) by the kind each registers as.
void CountPropertyRows(const FProperty& Property, std::map<std::string_view, uint32_t>& RowsByKind);

// The type a parameter record holds for a parameter: what the caller passes,
// without reference or top-level const.
std::string ParameterValueType(const FProperty& Param);

// A function's parameters as a call passes them on ("A, B").
std::string ArgumentList(const std::vector<FProperty>& Params);
