#pragma once

#include "CoreTypes.h"
#include <mutex>

// The lock under which the process makes what it makes on first use: a
// module's load and start-up, the object system's classes and packages of
// types, a class's default object. Whoever finds the thing missing takes the
// lock, looks again and makes it, so it is made once; it is published (a
// release store) only when whole, and readers take no lock once it exists.
//
// One lock, recursive, because making one thing makes others (a default
// object's constructor asks for other classes' default objects, a module's
// start-up loads the modules it needs, loading a module makes the object
// system's classes): with a single lock, no two threads can wait for each other
// through it in a circle. What runs while the loader opens a library (its
// static initialisers) never takes it: the loader holds its own lock then,
// which a holder of this one may be waiting for.
CORE_API std::recursive_mutex& FirstUseLock();
