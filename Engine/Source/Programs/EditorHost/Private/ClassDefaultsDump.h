#pragma once

class FJsonWriter;
class UClass;

// What a class's default object holds beyond its property values: its replication
// list (one entry per replicated value, the super's first) and its default
// subobjects. Both write an array, empty for anything without a default object.
void WriteReplicated(FJsonWriter& Writer, UClass* Class);
void WriteSubobjects(FJsonWriter& Writer, UClass* Class);
