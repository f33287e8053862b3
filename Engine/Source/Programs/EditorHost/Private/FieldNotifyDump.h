#pragma once

#include "JsonWriter.h"

class UClass;

// The fields that the class's field-notification descriptor walks, in walk
// order (its own first, then its ancestors'): [{"name", "index"}]. Empty for a
// class that does not notify, and for anything that is not a class.
void WriteFieldNotify(FJsonWriter& Writer, UClass* Class);
