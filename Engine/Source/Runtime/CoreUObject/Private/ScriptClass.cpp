/*
 * Makes classes at run time under a registered parent and gives them functions that run a supplied
 * body. CreateScriptClass comes first; its class borrows the parent's constructor, size and
 * alignment. AddScriptFunction then overrides an inherited event, while AddScriptEvent adds one
 * under a new name, and both build the function in AddFunction from the parameters of an existing
 * one. A refusal at any step returns null.
 */
#include "UObject/ScriptClass.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObjectRegistry.h"

DEFINE_LOG_CATEGORY_STATIC(LogScriptClass, Log, All)

UClass* CreateScriptClass(UClass* Parent, std::string_view PackagePath, std::string_view Name)
{
	const FString Quoted = FString(Name);
	if (!Parent || !Parent->ClassConstructor || Parent->HasAnyClassFlags(CLASS_Interface))
	{
		UE_LOG(LogScriptClass, Error, "Cannot make script class %s: its parent %s is %s", *Quoted,
			Parent ? *Parent->GetPathName() : "(null)", Parent && Parent->ClassConstructor ? "an interface" : "not a registered class");
		return nullptr;
	}
	// The path must start with a slash and name a package, not an object inside one:
	// /Game/Folder/Asset passes, while Game/Asset and /Game/Asset.Asset are refused.
	if (Name.empty() || PackagePath.size() < 2 || PackagePath[0] != '/' || PackagePath.find_first_of(".:") != std::string_view::npos)
	{
		UE_LOG(LogScriptClass, Error,
			"Cannot make script class '%s' in '%s': it needs a name and a package path such as /Game/Folder/Asset", *Quoted,
			*FString(PackagePath));
		return nullptr;
	}
	// Refused with the path named.
	UPackage* Package = CreatePackage(PackagePath);
	if (!Package) return nullptr;
	// The null class matches objects of every kind, so anything with this name in the package
	// blocks the class.
	if (UObject* Existing = StaticFindObjectFast(nullptr, Package, FName(Name)))
	{
		UE_LOG(LogScriptClass, Error, "Cannot make script class %s: %s already exists", *Quoted, *Existing->GetPathName());
		return nullptr;
	}

	UClass* Class =
		static_cast<UClass*>(StaticConstructObject_Internal(UClass::StaticClass(), Package, FName(Name), RF_Public | RF_Standalone));
	// The registry refuses a name that would share a path, or that another thread took meanwhile.
	if (!Class) return nullptr;
	// The parent lives while the class does; one destroyed meanwhile makes none.
	if (const FString Refusal = FUObjectRegistry::Get().Derive(Class, Parent); !Refusal.IsEmpty())
	{
		UE_LOG(LogScriptClass, Error, "Cannot make script class %s: %s", *Class->GetPathName(), *Refusal);
		// The object exists by now, so it is destroyed rather than left behind as a class without
		// a parent. Its path is logged first, while it can still be read.
		Class->ConditionalBeginDestroy();
		return nullptr;
	}
	// The two functions that add script functions turn away classes with CLASS_Native, so that
	// flag must not come down from the parent.
	Class->ClassFlags = (Parent->ClassFlags & CLASS_Inherit) | CLASS_CompiledFromBlueprint | CLASS_Constructed;
	Class->ClassConfigName = Parent->ClassConfigName;
	Class->ClassWithin = Parent->ClassWithin;
	// Objects of the class are objects of the parent's C++ type.
	Class->ClassConstructor = Parent->ClassConstructor;
	Class->ClassVTableHelperCtorCaller = Parent->ClassVTableHelperCtorCaller;
	Class->PropertiesSize = Parent->PropertiesSize;
	Class->MinAlignment = Parent->MinAlignment;
	// Linked last, once the parent, size and alignment are in place.
	Class->Link();
	return Class;
}

namespace
{
	// Appends to ScriptClass the function Name, whose parameters, and so its record
	// layout, are those of Parameters.
	UFunction* AddFunction(UClass* ScriptClass, FName Name, const UFunction* Parameters, EFunctionFlags Flags, FScriptFunctionBody Body)
	{
		UFunction* Function = static_cast<UFunction*>(
			StaticConstructObject_Internal(UFunction::StaticClass(), ScriptClass, Name, RF_Public | RF_Standalone | RF_Transient));
		if (!Function) return nullptr;
		// What it takes its parameters from lives while it does.
		if (const FString Refusal = FUObjectRegistry::Get().Derive(Function, const_cast<UFunction*>(Parameters)); !Refusal.IsEmpty())
		{
			UE_LOG(LogScriptClass, Error, "Cannot add %s: %s", *Function->GetPathName(), *Refusal);
			Function->ConditionalBeginDestroy();
			return nullptr;
		}
		Function->FunctionFlags = Flags;
		// The function gets no properties of its own; it takes them from Parameters through
		// Derive, so both sizes must be those of Parameters.
		Function->ParmsSize = Parameters->ParmsSize;
		Function->PropertiesSize = Parameters->PropertiesSize;
		Function->MetaData = Parameters->MetaData;
		Function->ScriptBody = std::move(Body);
		Function->Link();

		// Appended at the end, so Children keeps the order of adding. Tail starts at the head
		// pointer, so an empty list needs no case of its own.
		UField** Tail = &ScriptClass->Children;
		while (*Tail) Tail = &(*Tail)->Next;
		*Tail = Function;
		ScriptClass->AddFunctionToFunctionMap(Function, Name);
		return Function;
	}
}

UFunction* AddScriptFunction(UClass* ScriptClass, FName Name, FScriptFunctionBody Body)
{
	if (!ScriptClass || ScriptClass->HasAnyClassFlags(CLASS_Native))
	{
		UE_LOG(LogScriptClass, Error, "Cannot add script function %s to %s: only script classes take script functions", Name.GetChars(),
			ScriptClass ? *ScriptClass->GetPathName() : "(null)");
		return nullptr;
	}
	// The search starts at the parent, so an override already added to this class is not mistaken
	// for the event it overrides.
	UFunction* Overridden = ScriptClass->GetSuperClass()->FindFunctionByName(Name);
	if (!Overridden || !Overridden->HasAnyFunctionFlags(FUNC_BlueprintEvent))
	{
		UE_LOG(LogScriptClass, Error, "Cannot add script function %s to %s: it inherits no event of that name", Name.GetChars(),
			*ScriptClass->GetPathName());
		return nullptr;
	}
	// Adding the same name to the same class again replaces only the body: the function object
	// stays, and pointers to it remain good.
	if (UFunction* Existing = ScriptClass->FindFunctionByName(Name, false))
	{
		Existing->ScriptBody = std::move(Body);
		return Existing;
	}

	// The override runs a script body, so FUNC_Native is dropped, and FUNC_Final with it; the
	// event's other flags carry over.
	return AddFunction(ScriptClass, Name, Overridden, Overridden->FunctionFlags & ~(FUNC_Native | FUNC_Final), std::move(Body));
}

UFunction* AddScriptEvent(UClass* ScriptClass, FName Name, const UFunction* Signature, FScriptFunctionBody Body)
{
	if (!ScriptClass || ScriptClass->HasAnyClassFlags(CLASS_Native) || !Signature)
	{
		UE_LOG(LogScriptClass, Error, "Cannot add script event %s to %s: %s", Name.GetChars(),
			ScriptClass ? *ScriptClass->GetPathName() : "(null)",
			Signature ? "only script classes take script events" : "it needs the signature whose parameters it takes");
		return nullptr;
	}
	// This search includes the parents, so a new event cannot hide an inherited function, nor
	// replace the body of one in this class.
	if (UFunction* Existing = ScriptClass->FindFunctionByName(Name))
	{
		UE_LOG(LogScriptClass, Error, "Cannot add script event %s to %s: %s already has that name", Name.GetChars(),
			*ScriptClass->GetPathName(), *Existing->GetPathName());
		return nullptr;
	}
	// These flags are fixed, whatever Signature has. FUNC_BlueprintEvent is the one
	// AddScriptFunction looks for, so a script class derived from this one can override the event.
	constexpr EFunctionFlags Declared = FUNC_Public | FUNC_Event | FUNC_BlueprintCallable | FUNC_BlueprintEvent;
	return AddFunction(ScriptClass, Name, Signature, Declared, std::move(Body));
}
