#pragma once

#include "CodeWriter.h"
#include "Model.h"

// Generated field notification of a class that has a descriptor (FieldNotify.h):
// the nested FFieldNotificationClassDescriptor, derived from the nearest super's
// (or, at the root, from IClassDescriptor), with one FFieldId constant per own
// notifying member, the private AllFields array, the walk over the fields, the
// single instance, and the class's GetFieldNotificationDescriptor override.

// Public members of the class's GENERATED_BODY().
std::vector<std::string> FieldNotifyBodyLines(const std::string& Api, const FClassDecl& Class);
void WriteFieldNotifyDefinitions(FCodeWriter& Body, const FClassDecl& Class);
