#pragma once

#include "Containers/UnrealString.h"

// Text from the command line or the file system as a terminal may show it:
// control characters (escape sequences among them), bytes that are no UTF-8
// and backslashes are written as \xNN, so that a name cannot rewrite the screen.
FString PrintableText(std::string_view Text);
