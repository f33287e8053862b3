#include "ModelDeriver.h"

namespace
{
using enum EFunctionFlag;

struct FFunctionRule
{
	constexpr FFunctionRule(std::string_view InName, EValueRule InValue, FFunctionFlags InFlags = {})
		: Name(InName), Value(InValue), Flags(InFlags)
	{
	}

	std::string_view Name;
	EValueRule Value;
	FFunctionFlags Flags;
};

constexpr FFunctionRule FunctionRules[] = {
	{"BlueprintCallable", EValueRule::None, {BlueprintCallable}},
	{"BlueprintPure", EValueRule::Optional, {BlueprintCallable, BlueprintPure}},
	{"BlueprintImplementableEvent", EValueRule::None, {Event, BlueprintEvent}},
	{"BlueprintNativeEvent", EValueRule::None, {Event, BlueprintEvent}},
	{"Server", EValueRule::None, {Net, NetServer}},
	{"Client", EValueRule::None, {Net, NetClient}},
	{"NetMulticast", EValueRule::None, {Net, NetMulticast}},
	{"Reliable", EValueRule::None, {NetReliable}},
	{"Unreliable", EValueRule::None},
	{"WithValidation", EValueRule::None, {NetValidate}},
	{"BlueprintAuthorityOnly", EValueRule::None, {BlueprintAuthorityOnly}},
	{"BlueprintCosmetic", EValueRule::None, {BlueprintCosmetic}},
	{"Exec", EValueRule::None, {Exec}},
	{"Category", EValueRule::Required},
	{"CallInEditor", EValueRule::None},
	{"BlueprintGetter", EValueRule::None, {BlueprintCallable, BlueprintPure}},
	{"BlueprintSetter", EValueRule::None, {BlueprintCallable}},
	{"CustomThunk", EValueRule::None},
	{"FieldNotify", EValueRule::None},
};

FFunctionFlags AccessFlags(EAccess Access)
{
	switch (Access)
	{
	case EAccess::Public: return {Public};
	case EAccess::Protected: return {Protected};
	case EAccess::Private: return {Private};
	}
	return {};
}
} // namespace

void FModelDeriver::DeriveFunction(FFunction& Function, const FClassDecl& Owner)
{
	// Metadata written in meta=(...) wins over what specifiers imply.
	FMetadata& Derived = Function.Metadata;
	bool bImplementableEvent = false;
	bool bNativeEvent = false;
	bool bForcedImpure = false;
	for (const FSpecifier& Specifier : Function.Specifiers)
	{
		const FFunctionRule* Rule = FindRule(FunctionRules, Specifier.Name);
		if (!Rule)
		{
			Error(Owner, Specifier.Location, "unknown UFUNCTION specifier '" + Specifier.Name + "'");
			continue;
		}
		if (!CheckSpecifier(Owner, Specifier, Rule->Value))
		{
			continue;
		}
		const std::string_view Name = Rule->Name;
		if (Name == "BlueprintPure" && Specifier.bHasValue)
		{
			if (!EqualsIgnoreCase(Specifier.Value(), "true") && !EqualsIgnoreCase(Specifier.Value(), "false"))
			{
				Error(Owner, Specifier.Location, "BlueprintPure takes true or false");
				continue;
			}
			// BlueprintPure=false keeps a const function callable but impure.
			bForcedImpure = EqualsIgnoreCase(Specifier.Value(), "false");
			Function.Flags.Add(bForcedImpure ? FFunctionFlags{BlueprintCallable} : Rule->Flags);
			continue;
		}
		Function.Flags.Add(Rule->Flags);
		if (Name == "Category")
		{
			Derived.TryAdd("Category", JoinWords(Specifier.Values, "|"));
		}
		else if (Name == "CallInEditor" || Name == "CustomThunk")
		{
			Derived.TryAdd(std::string(Name), "true");
		}
		else if (Name == "BlueprintGetter" || Name == "BlueprintSetter")
		{
			Derived.TryAdd(std::string(Name), "");
		}
		else if (Name == "FieldNotify")
		{
			Function.bFieldNotify = true;
		}
		bImplementableEvent = bImplementableEvent || Name == "BlueprintImplementableEvent";
		bNativeEvent = bNativeEvent || Name == "BlueprintNativeEvent";
	}

	// Remote calls go through ProcessEvent like events, with a native body.
	if (Function.Flags.Has(Net))
	{
		Function.Flags.Add(Event);
	}
	if (!bImplementableEvent)
	{
		Function.Flags.Add(Native);
	}
	if (Function.bStatic)
	{
		Function.Flags.Add(Static);
	}
	if (Function.bConst)
	{
		Function.Flags.Add(Const);
	}
	if (Function.bExported)
	{
		Function.Flags.Add(RequiredAPI);
	}
	Function.Flags.Add(AccessFlags(Function.Access));
	// Nothing can override a non-virtual native function.
	if (Function.bFinal || (!Function.bVirtual && !Function.Flags.Has(Event)))
	{
		Function.Flags.Add(Final);
	}
	for (FProperty& Param : Function.Params)
	{
		DeriveParam(Param, Owner);
		if (Param.Flags.Has(EPropertyFlag::OutParm))
		{
			Function.Flags.Add(HasOutParms);
		}
		if (Param.DefaultValue)
		{
			Function.Flags.Add(HasDefaults);
			Derived.TryAdd("CPP_Default_" + Param.Name, *Param.DefaultValue);
		}
	}
	if (Function.Return)
	{
		DeriveParam(*Function.Return, Owner);
	}
	// A const callable function that gives something back is a pure one.
	if (Function.bConst && Function.Flags.Has(BlueprintCallable) && !bForcedImpure &&
		(Function.Return || Function.Flags.Has(HasOutParms)))
	{
		Function.Flags.Add(BlueprintPure);
	}

	if (Function.Flags.Has(Net) || bNativeEvent)
	{
		Function.ImplementationName = Function.Name + "_Implementation";
	}
	if (Function.Flags.Has(NetValidate))
	{
		Function.ValidationName = Function.Name + "_Validate";
	}
	Function.bNeedsWrapper = Function.Flags.Has(Event);
	if (Owner.Header)
	{
		Derived.TryAdd("ModuleRelativePath", Owner.Header->ModuleRelativePath);
	}
}

void FModelDeriver::DeriveDelegate(FDelegateDecl& Delegate)
{
	for (const FSpecifier& Specifier : Delegate.Specifiers)
	{
		Error(Delegate, Specifier.Location, "unknown UDELEGATE specifier '" + Specifier.Name + "'");
	}
	Delegate.Flags = {Public, EFunctionFlag::Delegate};
	if (Delegate.bMulticast)
	{
		Delegate.Flags.Add(MulticastDelegate);
	}
	for (FProperty& Param : Delegate.Params)
	{
		DeriveParam(Param, Delegate);
		if (Param.Flags.Has(EPropertyFlag::OutParm))
		{
			Delegate.Flags.Add(HasOutParms);
		}
	}
	if (Delegate.Return)
	{
		DeriveParam(*Delegate.Return, Delegate);
	}
	if (Delegate.Header)
	{
		Delegate.Metadata["ModuleRelativePath"] = Delegate.Header->ModuleRelativePath;
	}
}
