/*
 * Defines the default constructor of a structure that has no members to initialise.
 */
#include "Cone.h"

FCone::FCone() {}
