#pragma once

#include "Lexer.h"
#include "Model.h"

// Reads one header's reflected declarations into Header.Types. A restricted
// token parser: it understands the reflection macros and the heads and members
// they annotate, and steps over all other code by balancing brackets.
void ParseHeader(FHeader& Header, const FLexResult& Lexed, FDiagnostics& Diagnostics);
