/*
 * Turns the names that declarations hold into pointers to other declarations, in passes over the
 * whole model. Registration comes first, since a base or member type may be declared in any
 * header; bases are linked next, cycles in the super chains are cut, and member types follow. The
 * passes share the model's symbol table, where a lookup may read a declaration from a summary on
 * demand. A base that fails is reported and left unlinked, so the passes carry on and can report
 * further problems.
 */
#include "Resolver.h"

#include "ModuleSummary.h"
#include "TypeResolver.h"

#include <unordered_set>

namespace
{
	void RegisterHeader(FHeader& Header, FSymbolTable& Symbols, FDiagnostics& Diagnostics)
	{
		for (const std::unique_ptr<FTypeDecl>& Decl : Header.Types)
		{
			Symbols.Register(Decl->Name, *Decl, Diagnostics);
			if (Decl->Kind == ETypeKind::Interface)
			{
				// An interface is found under either of its two names, and both lead to the same
				// declaration.
				Symbols.Register(static_cast<FInterfaceDecl&>(*Decl).NativeName, *Decl, Diagnostics);
			}
			if (FClassDecl* Class = AsClass(Decl.get()))
			{
				for (const std::unique_ptr<FDelegateDecl>& Delegate : Class->Delegates)
				{
					// The class name qualifies the key: FOnHit in AHero becomes "AHero::FOnHit",
					// so another class can declare an FOnHit without a clash.
					Symbols.Register(Class->Name + "::" + Delegate->Name, *Delegate, Diagnostics);
				}
			}
		}
	}

	using FNameSet = std::unordered_set<std::string>;

	void ResolveClassBases(FClassDecl& Class, FSymbolTable& Symbols, const FNameSet& PlainClasses, FDiagnostics& Diagnostics)
	{
		const bool bInterface = Class.Kind == ETypeKind::Interface;
		if (Class.SuperName.Name.empty())
		{
			// Only UObject and the intrinsic classes may stand without a base.
			if (!Class.bIntrinsic && Class.Name != "UObject")
			{
				ReportError(Diagnostics, Class, Class.Location,
					"class '" + Class.Name + "' has no base class; derive it from " +
						(bInterface ? "UInterface" : "UObject or another UCLASS"));
			}
		}
		else if (FClassDecl* Super = AsClass(Symbols.FindAndRead(Class.SuperName.Name)))
		{
			// UInterface is one of the intrinsic classes, so it is recognised by name. Interfaces
			// must derive from interfaces and classes from classes; a mismatch leaves Super unset.
			const bool bInterfaceBase = Super->Kind == ETypeKind::Interface || Super->Name == "UInterface";
			if (bInterface != bInterfaceBase)
			{
				ReportError(Diagnostics, Class, Class.SuperName.Location,
					bInterface ? "the super of interface '" + Class.Name + "' must be UInterface or another interface"
							   : "base '" + Super->Name + "' of class '" + Class.Name + "' is not a UCLASS");
			}
			else { Class.Super = Super; }
		}
		else if (Symbols.FindAndRead(Class.SuperName.Name))
		{
			// The name is known but belongs to something other than a class, such as a struct,
			// which deserves a different message from an unknown name.
			ReportError(Diagnostics, Class, Class.SuperName.Location,
				"base '" + Class.SuperName.Name + "' of class '" + Class.Name + "' is not a UCLASS");
		}
		else { ReportError(Diagnostics, Class, Class.SuperName.Location, "unknown type '" + Class.SuperName.Name + "'"); }

		for (const FNameRef& Base : Class.InterfaceNames)
		{
			const FTypeDecl* Decl = Symbols.FindAndRead(Base.Name);
			if (Decl && Decl->Kind == ETypeKind::Interface) { Class.Interfaces.push_back(static_cast<const FClassDecl*>(Decl)); }
			else if (Decl)
			{
				ReportError(Diagnostics, Class, Base.Location,
					"base '" + Base.Name + "' of class '" + Class.Name + "' is not an interface; a UCLASS has a single UObject base");
			}
			else if (IsNativeInterfaceName(Base.Name) && !PlainClasses.contains(Base.Name))
			{
				// Most likely a misspelt reflected interface.
				ReportError(Diagnostics, Class, Base.Location, "unknown interface '" + Base.Name + "'");
			}
			// Any other base is a plain native class, an I-named one included, that reflection does not see.
		}

		// Within names the class as the engine writes it, without its prefix.
		for (const FSpecifier& Specifier : Class.Specifiers)
		{
			if (!EqualsIgnoreCase(Specifier.Name, "Within") || !Specifier.bHasValue) { continue; }
			const std::string& Name = Specifier.Value();
			const FClassDecl* Within = nullptr;
			// For Within=Hero this looks up UHero, AHero and Hero; the first class found in that
			// order wins, even if a later prefix matches too.
			for (const char* Prefix : {"U", "A", ""})
			{
				const FClassDecl* Found = AsClass(Symbols.FindAndRead(Prefix + Name));
				Within = Within ? Within : Found;
			}
			// An interface is refused here although AsClass accepts it.
			if (Within && Within->Kind != ETypeKind::Interface) { Class.OwnWithin = Within; }
			else { ReportError(Diagnostics, Class, Specifier.Location, "Within names '" + Name + "', which is no UCLASS"); }
		}
	}

	void ResolveStructBase(FStructDecl& Struct, FSymbolTable& Symbols, FDiagnostics& Diagnostics)
	{
		// Unlike a class, a struct needs no base.
		if (Struct.SuperName.Name.empty()) { return; }
		FTypeDecl* Super = Symbols.FindAndRead(Struct.SuperName.Name);
		if (!Super) { ReportError(Diagnostics, Struct, Struct.SuperName.Location, "unknown type '" + Struct.SuperName.Name + "'"); }
		else if (Super->Kind != ETypeKind::Struct)
		{
			ReportError(Diagnostics, Struct, Struct.SuperName.Location,
				"base '" + Super->Name + "' of struct '" + Struct.Name + "' is not a USTRUCT");
		}
		else { Struct.Super = static_cast<FStructDecl*>(Super); }
	}

	// Cuts inheritance cycles so that later stages can walk super chains freely.
	// A cycle through the declaration is reported at it; one that only its supers
	// form is reported at theirs.
	template <typename TDecl>
	void BreakCycle(TDecl& Decl, FDiagnostics& Diagnostics)
	{
		// Two walks up the chain, one twice the other's pace, meet only on a cycle.
		const TDecl* Slow = &Decl;
		// For A -> B -> C -> A, starting at A, the pair (Slow, Fast) goes to (B, C), (C, B) and
		// then (A, A), where they meet.
		const TDecl* Fast = &Decl;
		// Both start at Decl, so the comparison has to come after the first step or the loop would
		// end before it began.
		do {
			// A chain that ends has no cycle. Fast runs ahead, so checking its links covers those
			// Slow will follow.
			if (!Fast->Super || !Fast->Super->Super) return;
			Slow = Slow->Super;
			Fast = Fast->Super->Super;
		} while (Slow != Fast);
		// Once round the cycle from where they met.
		const TDecl* Step = Slow;
		do {
			// If D derives from A and A is on a cycle without D, the walk goes round without
			// finding D and reports nothing; the cycle is reported when one of its own members is
			// checked.
			if (Step == &Decl)
			{
				ReportError(Diagnostics, Decl, Decl.Location, "'" + Decl.Name + "' derives from itself");
				// Cutting this one link ends the chain for the other members as well, so a cycle
				// is reported once.
				Decl.Super = nullptr;
				return;
			}
			Step = Step->Super;
		} while (Step != Slow);
	}
	void ResolveMemberTypes(const FHeader& Header, const FModuleModel& Model, FSymbolTable& Symbols, FDiagnostics& Diagnostics)
	{
		FTypeResolver Resolver(Symbols, Diagnostics, &Model.ElsewhereFolders);
		ForEachTypeIn(Header, [&](FTypeDecl& Decl) {
			if (FClassDecl* Class = AsClass(&Decl))
			{
				// The last argument is the class that surrounds the member: the class itself here,
				// null for a struct's properties, and the owner for a delegate's parameters.
				for (FProperty& Property : Class->Properties) { Resolver.ResolveProperty(Property, *Class, Class); }
				for (FFunction& Function : Class->Functions)
				{
					for (FProperty& Param : Function.Params) { Resolver.ResolveProperty(Param, *Class, Class); }
					// Return may be empty, so it is tested before use, here and for delegates.
					if (Function.Return) { Resolver.ResolveProperty(*Function.Return, *Class, Class); }
				}
			}
			else if (Decl.Kind == ETypeKind::Struct)
			{
				for (FProperty& Property : static_cast<FStructDecl&>(Decl).Properties)
				{
					Resolver.ResolveProperty(Property, Decl, nullptr);
				}
			}
			else if (Decl.Kind == ETypeKind::Delegate)
			{
				FDelegateDecl& Delegate = static_cast<FDelegateDecl&>(Decl);
				for (FProperty& Param : Delegate.Params) { Resolver.ResolveProperty(Param, Delegate, Delegate.Owner); }
				if (Delegate.Return) { Resolver.ResolveProperty(*Delegate.Return, Delegate, Delegate.Owner); }
			}
		});
	}
} // namespace

void ResolveModel(FModuleModel& Model, FDiagnostics& Diagnostics)
{
	// Intrinsics and summaries registered as they loaded. Dependencies first,
	// so that a clash is reported in the module's own header.
	for (const bool bModule : {false, true})
	{
		for (const std::unique_ptr<FHeader>& Header : Model.Headers)
		{
			if (Header->bModuleHeader == bModule && !Header->bFromSummary) { RegisterHeader(*Header, Model.Symbols, Diagnostics); }
		}
	}

	FNameSet PlainClasses;
	for (const std::unique_ptr<FHeader>& Header : Model.Headers)
	{
		// Gathered from all the headers before any base is resolved, so a plain I-named class in
		// one header is not reported as an unknown interface when a class in another derives from
		// it.
		PlainClasses.insert(Header->PlainClasses.begin(), Header->PlainClasses.end());
	}
	Model.ForEachType([&](FTypeDecl& Decl) {
		if (FClassDecl* Class = AsClass(&Decl)) { ResolveClassBases(*Class, Model.Symbols, PlainClasses, Diagnostics); }
		else if (Decl.Kind == ETypeKind::Struct) { ResolveStructBase(static_cast<FStructDecl&>(Decl), Model.Symbols, Diagnostics); }
	});
	// A separate pass, because a cycle shows only once every Super in it is set; during the pass
	// above, links of declarations not yet visited would still be missing.
	Model.ForEachType([&](FTypeDecl& Decl) {
		if (FClassDecl* Class = AsClass(&Decl)) { BreakCycle(*Class, Diagnostics); }
		else if (Decl.Kind == ETypeKind::Struct) { BreakCycle(static_cast<FStructDecl&>(Decl), Diagnostics); }
	});

	// On one thread: a lookup may read a dependency's declaration from its
	// summary, and resolving takes too little time to pay for threads.
	for (const std::unique_ptr<FHeader>& Header : Model.Headers)
	{
		if (!Header->bFromSummary) { ResolveMemberTypes(*Header, Model, Model.Symbols, Diagnostics); }
	}
	// Left until the end because any lookup in the passes above may be the one that reads a
	// summary's declaration.
	ReportSummaryProblems(Model, Diagnostics);
}
