#pragma once

#include "Model.h"

// Field notification: which members of a class notify, in which order, and
// where the class's descriptor stands in its chain. Members notify when marked
// FieldNotify; the class must implement this interface, directly or through a super.
inline constexpr std::string_view FieldNotifyInterfaceName = "UNotifyFieldValueChanged";

bool ImplementsFieldNotify(const FClassDecl& Class);
// Whether Class implements the interface while no super does: its descriptor is the root.
bool IntroducesFieldNotify(const FClassDecl& Class);
// Whether generated code gives Class a descriptor: it has notifying members of its own or is the root.
bool HasFieldNotifyDescriptor(const FClassDecl& Class);
// The nearest super that has a descriptor, or null.
const FClassDecl* FieldNotifyDescriptorSuper(const FClassDecl& Class);

// The class's own notifying members in the order of its descriptor (AllFields):
// properties in declaration order, then getters in descending case-insensitive
// name order, rearranged as FieldNotifyIndexOrder says.
std::vector<std::string> FieldNotifyFields(const FClassDecl& Class);
// The number of notifying members of the class's supers: the index of its first own field.
int32_t FieldNotifyBaseIndex(const FClassDecl& Class);

// The positions of Count listed members in index order. The engine's header tool
// orders the list with an unstable introspective sort under which all entries
// compare equal: 16 entries or fewer keep their order; a longer list is
// partitioned around its middle entry, whose moves and pairwise exchanges
// rearrange it, and each longer side again.
std::vector<size_t> FieldNotifyIndexOrder(size_t Count);
