#pragma once

#include "UObject/UnrealType.h"

#include <string_view>

// The names a container property's elements go by in a dump: an array's, set's
// or optional's "element", a map's "key" and "value".
inline constexpr std::string_view ContainerElementNames[] = {"element", "key", "value"};

// The element of Container that goes by Name; null when Container has none of that name.
const FProperty* FindContainerElement(const FProperty* Container, std::string_view Name);
