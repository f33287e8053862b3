#pragma once

// What replication sends of a value: all of it but the members of its structures
// marked NotReplicated, in the value or in arrays of such structures. Those stay
// as each side has them.
#include "UObject/NestedValues.h"

// Whether two values of Property (one element each) agree in everything that replication sends.
COREUOBJECT_API bool IdenticalWhenSent(const FProperty* Property, const void* A, const void* B);

// Writes what replication sends of Source into Target, member by member where a
// structure has members that are not sent: those keep Target's values, and a new
// array element starts with its structure's defaults. Source nests no deeper than
// values may (FindValueOfNoEntry refuses a value that does).
COREUOBJECT_API void CopyWhenSent(const FProperty* Property, void* Target, const void* Source);

// An enumeration value inside the value at Start that is none of its
// enumeration's entries (nor, for bit flags, a combination of them), as
// "Slots[2].Mode holds 7, which is no entry of EMode", or a structure nested
// deeper than values may; empty when there is neither. Such a value is what a
// peer's code did not mean to send, and a receiver must not take.
COREUOBJECT_API FString FindValueOfNoEntry(const FNestedStart& Start);
