/*
 * Defines the constructor out of line; it has no fields to set.
 */
#include "KillerAttributes.h"

FKillerAttributes::FKillerAttributes() {}
