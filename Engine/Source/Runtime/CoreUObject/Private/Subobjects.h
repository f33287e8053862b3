#pragma once

#include "UObject/Object.h"

// Gives Object (just constructed) the property values of Template, an object of
// the same class, and its default subobjects those of Template's subobjects of
// the same names. References to Template, or to objects inside it, become
// references to their counterparts in Object; an instanced one without a
// counterpart gets its own copy where it stands in Template. Properties with any
// of SkippedProperties keep what the constructors set.
void CopyPropertiesFromTemplate(UObject* Object, const UObject* Template, EPropertyFlags SkippedProperties = CPF_None);

// Code that a copy calls out to (the constructors of the objects it makes for
// instanced references, their PostInitProperties, the destructors that its
// let-gos run) runs outside it while this lives: a duplication, or a new
// object's default subobjects, started there is copied whole before it returns,
// while what it reads is still held, instead of waiting in the copy under way.
class FOutsideCopyRun
{
public:
	FOutsideCopyRun();
	~FOutsideCopyRun();
	FOutsideCopyRun(const FOutsideCopyRun&) = delete;
	FOutsideCopyRun& operator=(const FOutsideCopyRun&) = delete;

private:
	void* Paused;
};

// What to report of the first value of Object, or of an object inside it, whose
// structures nest deeper than values may: "<object path>: <Class.Property...> nests
// structures deeper than 64 levels"; empty when none.
FString FindValueNestedTooDeep(const UObject* Object);

// Builds an object of Class inside Outer with the class's constructor, then gives
// it the values of Template (when given) as CopyPropertiesFromTemplate does, or
// its default subobjects those of the class default object's.
UObject* ConstructObject(
	UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags, const UObject* Template, EPropertyFlags SkippedProperties);

// Once an object's constructors have run: its default subobjects take the values
// of those its class default object holds. Templates keep what their constructors
// made; a default subobject is initialised with its outer.
void InitializeSubobjectsFromClassDefaults(UObject* Object);

// Whether Object is inside Outer, at any depth (not Outer itself).
bool IsInside(const UObject* Object, const UObject* Outer);
