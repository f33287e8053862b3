/*
 * Reports functions that a class's interfaces would confuse when they are called by name. The
 * interfaces are gathered along the class and its supers, and their functions go into a map keyed
 * by lower-cased name, where a second interface's function under the same key is an error. The
 * functions of the class and its supers are then looked up in that map, which must be complete by
 * then. The interfaces of the super are gathered separately, so that a clash lying wholly within
 * them is left to the check of that super.
 */
#include "ModelValidator.h"

#include <algorithm>
#include <map>
#include <set>

namespace
{
	// Types compare by their text, and parameter names do not count: Run(int32 A) matches
	// Run(int32 B).
	bool SameSignature(const FFunction& A, const FFunction& B)
	{
		// These comparisons come first because the lines below rely on them: B's result is
		// dereferenced when A has one, and B's parameters are indexed up to A's count.
		if (A.Params.size() != B.Params.size() || A.Return.has_value() != B.Return.has_value() || A.bConst != B.bConst) return false;
		if (A.Return && A.Return->Type.ToString() != B.Return->Type.ToString()) return false;
		for (size_t Index = 0; Index < A.Params.size(); ++Index)
		{
			if (A.Params[Index].Type.ToString() != B.Params[Index].Type.ToString()) return false;
		}
		return true;
	}

	// The interfaces a class implements, with the interfaces they extend, its supers' included.
	std::vector<const FClassDecl*> ImplementedInterfaces(const FClassDecl* Class)
	{
		std::vector<const FClassDecl*> Interfaces;
		// The set only filters repeats. The vector keeps the order of discovery, the class's own
		// interfaces before its supers', which decides the interface that holds a name in the
		// caller's map.
		std::set<const FClassDecl*> Seen;
		for (; Class; Class = Class->Super)
		{
			for (const FClassDecl* Interface : Class->Interfaces)
			{
				// The climb ends at the first base that is not an interface, so a common root type
				// is not taken for one.
				for (const FClassDecl* Each = Interface; Each && Each->Kind == ETypeKind::Interface; Each = Each->Super)
				{
					if (Seen.insert(Each).second) Interfaces.push_back(Each);
				}
			}
		}
		return Interfaces;
	}

	bool Implements(const std::vector<const FClassDecl*>& Interfaces, const FClassDecl* Interface)
	{
		return std::find(Interfaces.begin(), Interfaces.end(), Interface) != Interfaces.end();
	}

	std::string Quoted(const FFunction& Function, const FClassDecl& Owner)
	{
		return "'" + Function.Name + "' of " + (Owner.Kind == ETypeKind::Interface ? "interface '" : "'") + Owner.Name + "'";
	}
} // namespace

// An interface's Execute_<Name> finds the function it calls on an object by its
// name, without case, along the object's class, its bases and its interfaces:
// a function of the class that meets an interface's, or two interfaces' that
// meet, would have it run another function on the interface's parameters.
// What a base implements was checked with the base.
void FModelValidator::CheckInterfaceFunctions(const FClassDecl& Class)
{
	const std::vector<const FClassDecl*> Interfaces = ImplementedInterfaces(&Class);
	if (Interfaces.empty()) return;
	// Empty for a class without a super, since a null argument ends the loop at once.
	const std::vector<const FClassDecl*> Inherited = ImplementedInterfaces(Class.Super);
	const auto Note = [](const FFunction& Function, const FClassDecl& Owner) {
		return FNote{Owner.Header ? Owner.Header->Path : "", Function.Location, Quoted(Function, Owner) + " is declared here"};
	};
	std::map<std::string, std::pair<const FFunction*, const FClassDecl*>> Declared;
	for (const FClassDecl* Interface : Interfaces)
	{
		for (const FFunction& Function : Interface->Functions)
		{
			// An existing entry is left alone, and Earlier points to it. If one interface declares
			// Run and another run, both use the key "run" and the first keeps it.
			const auto [Earlier, bNew] = Declared.try_emplace(LowerAscii(Function.Name), &Function, Interface);
			const auto& [First, FirstOwner] = Earlier->second;
			// Two functions of one interface are left to that interface's own duplicate check. A
			// pair is skipped only when the super implements both interfaces; if this class adds
			// either, the clash is new here.
			if (bNew || FirstOwner == Interface || (Implements(Inherited, FirstOwner) && Implements(Inherited, Interface))) continue;
			ReportError(Diagnostics, *Owner, Class.Location,
				"'" + Class.Name + "' implements interfaces that both declare a function of that name, " + Quoted(*First, *FirstOwner) +
					" and " + Quoted(Function, *Interface) + ": each interface's Execute_" + Function.Name +
					" finds a function by its name without case and would call the same one; rename one of them",
				{Note(*First, *FirstOwner), Note(Function, *Interface)});
		}
	}
	// The supers are walked too: a function inherited from a base that knows nothing of the
	// interface can still meet one that this class adds.
	for (const FClassDecl* Each = &Class; Each; Each = Each->Super)
	{
		for (const FFunction& Function : Each->Functions)
		{
			const auto Found = Declared.find(LowerAscii(Function.Name));
			if (Found == Declared.end()) continue;
			const auto& [Met, Interface] = Found->second;
			if (Each != &Class && Implements(Inherited, Interface)) continue;
			// The exact name with the same signature is the ordinary way to implement the
			// function. A function run is reported against Run even if their signatures agree.
			if (Met->Name == Function.Name && SameSignature(*Met, Function)) continue;
			const std::string Why = Met->Name == Function.Name
				? " takes other parameters or gives another result than " + Quoted(*Met, *Interface)
				: " meets " + Quoted(*Met, *Interface) + ", which the registry cannot tell from it";
			// A base's function is reported at the class, because the class brings in the
			// interface and Owner, to which the error is attributed, is that class.
			ReportError(Diagnostics, *Owner, Each == &Class ? Function.Location : Class.Location,
				"function " + Quoted(Function, *Each) + Why + ": " + NativeClassName(*Interface) + "::Execute_" + Met->Name +
					" finds a function by its name without case, and would call this one with the interface's parameters; rename it",
				{Note(*Met, *Interface)});
		}
	}
}
