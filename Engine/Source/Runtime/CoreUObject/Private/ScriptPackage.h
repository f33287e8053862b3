#pragma once

#include "UObject/Package.h"

// The package of a module's types, as registration asks for it: made, or found,
// as CreatePackage does, and marked to live as long as the process, as the types
// inside it do. Null when the path is refused.
UPackage* CreateScriptPackage(std::string_view PackagePath);
