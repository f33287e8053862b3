#pragma once

// Makes the object system's classes (Object, Class, Package, ...) and their
// package, unless they are whole or this thread is making them. Every first
// use of the object system that may make a package or a class takes this
// first, so that its claims are always taken in one order (Misc/FirstUse.h).
void RegisterIntrinsicClasses();
