#pragma once

#include <cstdarg>
#include <string>

// A message formatted as printf does, as one line of printable text: the names
// and paths that messages echo come from callers, and a control character among
// them would drive the terminal or start a line that seems the log's own.
// Backslashes stay, so that a message that quotes an escape reads as written.
std::string FormatPrintableLine(const char* Format, va_list Args);
