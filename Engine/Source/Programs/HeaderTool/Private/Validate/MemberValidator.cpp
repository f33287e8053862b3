/*
 * Checks single members: whether a property's or function's specifiers agree with its type, its
 * access, its owner and each other. CheckClass calls CheckProperty and CheckFunction for each
 * member and then CheckFieldNotify once for the class, while CheckStruct uses CheckProperty alone,
 * with a null class. Errors pass through Error, which attributes them to the current Owner, so
 * that must be set beforehand. Most checks are independent, and one member can collect several
 * errors.
 */
#include "FieldNotify.h"
#include "ModelValidator.h"
#include "PropertyKinds.h"

namespace
{
	// The specifiers through which Blueprint sees a property, in the order a message names them.
	constexpr std::string_view BlueprintVisibleSpecifiers[] = {
		"BlueprintReadWrite", "BlueprintReadOnly", "BlueprintGetter", "BlueprintSetter", "Interp"};

	// The list's order decides, not the order in the header: a property marked Interp and
	// BlueprintReadOnly yields BlueprintReadOnly. Null means that none of them is present.
	const FSpecifier* BlueprintSpecifier(const FProperty& Property)
	{
		for (std::string_view Name : BlueprintVisibleSpecifiers)
		{
			if (const FSpecifier* Specifier = FindSpecifier(Property.Specifiers, Name)) { return Specifier; }
		}
		return nullptr;
	}

	// Looks at the property itself before its inner ones, depth first, and returns the one at
	// fault, so that the message can name an element's type rather than its container's. A bit
	// field passes whatever its kind.
	const FProperty* FirstNotBlueprintExposable(const FProperty& Property)
	{
		if (!IsBlueprintExposable(Property.Kind) && !Property.bBitfield) { return &Property; }
		for (const FProperty& Element : Property.Inners)
		{
			if (const FProperty* Found = FirstNotBlueprintExposable(Element)) { return Found; }
		}
		return nullptr;
	}

	// A reference at any depth is enough, so a container counts when its elements refer to
	// objects.
	bool ReferencesObjects(const FProperty& Property)
	{
		if (IsObjectReferenceKind(Property.Kind)) { return true; }
		for (const FProperty& Element : Property.Inners)
		{
			if (ReferencesObjects(Element)) { return true; }
		}
		return false;
	}

	// Searches from the class up through its supers, so the nearest function wins. Unlike the
	// registry's lookup, the comparison minds case; a null class finds nothing.
	const FFunction* FindFunction(const FClassDecl* Class, const std::string& Name)
	{
		for (; Class; Class = Class->Super)
		{
			for (const FFunction& Function : Class->Functions)
			{
				if (Function.Name == Name) { return &Function; }
			}
		}
		return nullptr;
	}
} // namespace

void FModelValidator::CheckProperty(const FProperty& Property, const FClassDecl* Class)
{
	// Made only for a message: most members are sound.
	const auto Quoted = [&Property] { return "'" + Property.Name + "'"; };
	const FSpecifier* Blueprint = BlueprintSpecifier(Property);
	if (Blueprint && Property.Access == EAccess::Private)
	{
		const std::string* Allow = Property.Metadata.Find("AllowPrivateAccess");
		// The metadata must be present and not "false" in any case: "true" permits the private
		// member, while "False" is refused like a missing entry.
		if (!Allow || EqualsIgnoreCase(*Allow, "false"))
		{
			Error(Property.Location,
				Blueprint->Name + " should not be used on private member " + Quoted() +
					": make it protected or public, or add meta=(AllowPrivateAccess)");
		}
	}
	// A property of kind None skips this check, as it does the Instanced and delegate checks
	// below; its name, access and replication are still examined.
	if (Blueprint && Property.Kind != EPropertyKind::None)
	{
		if (const FProperty* Offending = FirstNotBlueprintExposable(Property))
		{
			Error(Property.Location,
				"type '" + Offending->Type.ValueTypeString() + "' of " + Quoted() + " is not supported by Blueprint, so it cannot be " +
					Blueprint->Name);
		}
	}
	// A null Class marks a structure's member. FieldNotify on a class's own members is judged by
	// CheckFieldNotify, which needs to know the whole class.
	if (!Class && Property.bFieldNotify)
	{
		Error(Property.Location,
			"FieldNotify is not supported on structure member " + Quoted() +
				": only members of a class that implements INotifyFieldValueChanged notify");
	}
	if (!Class && Property.Flags.Has(EPropertyFlag::Net))
	{
		Error(Property.Location, "struct member " + Quoted() + " cannot be replicated; only class properties replicate");
	}
	// Null can mean a structure's member, no named function or a name that was not found. The
	// condition below repeats the first two tests so that only the last is reported.
	const FFunction* RepNotify = Class && !Property.RepNotify.empty() ? FindFunction(Class, Property.RepNotify) : nullptr;
	// The branch after this one can rely on a function that was found. For a property of type
	// int32, it accepts a function with no parameter or one int32, and refuses one float or two
	// parameters.
	if (Class && !Property.RepNotify.empty() && !RepNotify)
	{
		Error(Property.Location,
			"ReplicatedUsing function '" + Property.RepNotify + "' of " + Quoted() + " is not a UFUNCTION of '" + Class->Name +
				"' or its bases");
	}
	// A notification receives nothing, or the property's value from before the update.
	else if (RepNotify &&
		(RepNotify->Params.size() > 1 ||
			(RepNotify->Params.size() == 1 && RepNotify->Params[0].Type.ValueTypeString() != Property.Type.ValueTypeString())))
	{
		Error(Property.Location,
			"ReplicatedUsing function '" + Property.RepNotify + "' of " + Quoted() + " must take no parameter or one of type '" +
				Property.Type.ValueTypeString() + "'");
	}
	if (Property.bInstancedSpecifier && Property.Kind != EPropertyKind::None && !ReferencesObjects(Property))
	{
		Error(Property.Location, "Instanced needs an object reference, but " + Quoted() + " is '" + Property.Type.ValueTypeString() + "'");
	}
	// Each misplaced specifier gets its own error, located at the specifier rather than at the
	// property.
	for (std::string_view Name : {"BlueprintAssignable", "BlueprintCallable", "BlueprintAuthorityOnly"})
	{
		const FSpecifier* Specifier = FindSpecifier(Property.Specifiers, Name);
		if (Specifier && Property.Kind != EPropertyKind::MulticastDelegate && Property.Kind != EPropertyKind::None)
		{
			Error(Specifier->Location, std::string(Name) + " is only valid on a multicast delegate, not on " + Quoted());
		}
	}
}

void FModelValidator::CheckFunction(const FFunction& Function)
{
	// Made only for a message: most members are sound.
	const auto Quoted = [&Function] { return "'" + Function.Name + "'"; };
	// Returns the specifier itself or null, so it serves both as a test and as the source of the
	// name in a message.
	const auto Has = [&Function](std::string_view Name) { return FindSpecifier(Function.Specifiers, Name); };
	const bool bHasOutput = Function.HasOutputs();
	// The result takes a row beside the parameters, so it is passed along and counts toward the
	// same limit.
	CheckRowTypes(Function.Location, "the parameters of " + Quoted(), Function.Params, Function.Return);
	CheckResultName(Function.Name, Function.Params, Function.Return);

	// Counting the targets separates the three cases below: none, exactly one, and a conflict such
	// as Server with Client, which gives 2.
	const int Targets = (Has("Server") ? 1 : 0) + (Has("Client") ? 1 : 0) + (Has("NetMulticast") ? 1 : 0);
	// Picks one option to name when there is no target. With both Reliable and WithValidation on a
	// plain function, the message names Reliable.
	const FSpecifier* NetOption = Has("Reliable") ? Has("Reliable") : Has("Unreliable") ? Has("Unreliable") : Has("WithValidation");
	// The branches exclude each other, so a conflict of targets hides any complaint about
	// reliability until it is resolved. WithValidation does not stand in for Reliable or
	// Unreliable: a Server function with it alone still reaches the third branch.
	if (Targets > 1) { Error(Function.Location, "remote call " + Quoted() + " can be only one of Server, Client and NetMulticast"); }
	else if (Targets == 0 && NetOption)
	{
		Error(Function.Location, Quoted() + " is " + NetOption->Name + " but not a remote call: add Server, Client or NetMulticast");
	}
	else if (Targets == 1 && !Has("Reliable") && !Has("Unreliable"))
	{
		Error(Function.Location, "remote call " + Quoted() + " must be Reliable or Unreliable");
	}
	else if (Has("Reliable") && Has("Unreliable"))
	{
		Error(Function.Location, "remote call " + Quoted() + " cannot be both Reliable and Unreliable");
	}
	// Outside the chain above, so a static remote call is reported even if its specifiers already
	// caused an error.
	if (Targets > 0 && Function.bStatic) { Error(Function.Location, "remote call " + Quoted() + " cannot be static"); }
	// A result is reported before out parameters, and only one of the two errors is given, since
	// bHasOutput may be true because of the result.
	if (Targets > 0 && Function.Return) { Error(Function.Location, "remote call " + Quoted() + " cannot return a value"); }
	else if (Targets > 0 && bHasOutput) { Error(Function.Location, "remote call " + Quoted() + " cannot have out parameters"); }

	if (Has("BlueprintImplementableEvent") && Has("BlueprintNativeEvent"))
	{
		Error(Function.Location, Quoted() + " cannot be both BlueprintImplementableEvent and BlueprintNativeEvent");
	}
	if (Function.Flags.Has(EFunctionFlag::BlueprintPure) && !bHasOutput)
	{
		Error(Function.Location, "BlueprintPure function " + Quoted() + " must return a value or have an out parameter");
	}
	// The shape is that of a getter: a field's value must be readable from a const object with no
	// arguments. An out parameter does not replace the result here.
	if (Function.bFieldNotify && (!Function.bConst || !Function.Params.empty() || !Function.Return))
	{
		Error(Function.Location, "FieldNotify function " + Quoted() + " must be const, take no parameters and return a value");
	}
}

void FModelValidator::CheckFieldNotify(const FClassDecl& Class)
{
	const bool bInterface = Class.Kind == ETypeKind::Interface;
	// Only a class can be excused by implementing the notification interface. An interface goes on
	// to the loops in any case, since its functions do not notify.
	if (!bInterface && ImplementsFieldNotify(Class)) { return; }
	// The reason depends on the type alone, so it is built once and shared by the errors of all
	// its members.
	const std::string Reason =
		bInterface ? "interface functions do not notify" : "'" + Class.Name + "' does not implement INotifyFieldValueChanged";
	for (const FProperty& Property : Class.Properties)
	{
		if (Property.bFieldNotify) { Error(Property.Location, "FieldNotify is not supported on '" + Property.Name + "': " + Reason); }
	}
	for (const FFunction& Function : Class.Functions)
	{
		if (Function.bFieldNotify) { Error(Function.Location, "FieldNotify is not supported on '" + Function.Name + "': " + Reason); }
	}
}
