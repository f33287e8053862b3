#include "ModelDeriver.h"

namespace
{
	using enum EFunctionFlag;

	using enum EMetaSource;

	// What a specifier makes of the function besides flags and metadata.
	enum class EFunctionEffect : uint8_t
	{
		None,
		ImplementableEvent, // Blueprints implement it: no native body
		NativeEvent, // Blueprints may override its native body
		FieldNotify, // a getter that notifies as a field
	};

	// Each function specifier: its flags, the metadata it implies and its effect.
	struct FFunctionRule
	{
		std::string_view Name;
		EValueRule Value;
		FFunctionFlags Flags = {};
		FSpecifierMeta Meta = {};
		EFunctionEffect Effect = EFunctionEffect::None;
	};

	constexpr FFunctionRule FunctionRules[] = {
		{"BlueprintCallable", EValueRule::None, {BlueprintCallable}},
		{"BlueprintPure", EValueRule::Optional, {BlueprintCallable, BlueprintPure}},
		{"BlueprintImplementableEvent", EValueRule::None, {Event, BlueprintEvent}, {}, EFunctionEffect::ImplementableEvent},
		{"BlueprintNativeEvent", EValueRule::None, {Event, BlueprintEvent}, {}, EFunctionEffect::NativeEvent},
		{"Server", EValueRule::None, {Net, NetServer}},
		{"Client", EValueRule::None, {Net, NetClient}},
		{"NetMulticast", EValueRule::None, {Net, NetMulticast}},
		{"Reliable", EValueRule::None, {NetReliable}},
		{"Unreliable", EValueRule::None},
		{"WithValidation", EValueRule::None, {NetValidate}},
		{"BlueprintAuthorityOnly", EValueRule::None, {BlueprintAuthorityOnly}},
		{"BlueprintCosmetic", EValueRule::None, {BlueprintCosmetic}},
		{"Exec", EValueRule::None, {Exec}},
		{"Category", EValueRule::Required, {}, {"Category", {}, CategoryPath}},
		{"CallInEditor", EValueRule::None, {}, {"CallInEditor", "true"}},
		{"BlueprintGetter", EValueRule::None, {BlueprintCallable, BlueprintPure}, {"BlueprintGetter", ""}},
		{"BlueprintSetter", EValueRule::None, {BlueprintCallable}, {"BlueprintSetter", ""}},
		{"CustomThunk", EValueRule::None, {}, {"CustomThunk", "true"}},
		{"FieldNotify", EValueRule::None, {}, {}, EFunctionEffect::FieldNotify},
	};

	// Blueprints give a pin of these types a literal default of its own, which marks the
	// function as having defaults whichever way the value passes.
	bool TakesMathValue(const FFunction& Function)
	{
		const auto IsMathValue = [](const FProperty& Param) {
			const std::string& Name = Param.Type.Name;
			return Param.Kind == EPropertyKind::Struct &&
				(Name == "FVector" || Name == "FRotator" || Name == "FTransform" || Name == "FBox");
		};
		for (const FProperty& Param : Function.Params)
		{
			if (IsMathValue(Param)) return true;
		}
		return Function.Return && IsMathValue(*Function.Return);
	}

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
	FFunctionSpecifiers Seen;
	for (const FSpecifier& Specifier : Function.Specifiers) { ApplyFunctionSpecifier(Function, Owner, Specifier, Seen); }
	AddDeclarationFlags(Function, Seen);
	for (FProperty& Param : Function.Params)
	{
		DeriveParam(Param, Owner);
		if (Param.Flags.Has(EPropertyFlag::OutParm)) { Function.Flags.Add(HasOutParms); }
		if (Param.DefaultValue)
		{
			Function.Flags.Add(HasDefaults);
			Function.Metadata.TryAdd("CPP_Default_" + Param.Name, *Param.DefaultValue);
		}
	}
	if (Function.Return) { DeriveParam(*Function.Return, Owner); }
	if (TakesMathValue(Function)) { Function.Flags.Add(HasDefaults); }
	// A const callable function that gives something back is a pure one.
	if (Function.bConst && Function.Flags.Has(BlueprintCallable) && !Seen.bForcedImpure && Function.HasOutputs())
	{
		Function.Flags.Add(BlueprintPure);
	}

	if (Function.Flags.Has(Net) || Seen.bNativeEvent) { Function.ImplementationName = Function.Name + "_Implementation"; }
	if (Function.Flags.Has(NetValidate)) { Function.ValidationName = Function.Name + "_Validate"; }
	Function.bNeedsWrapper = Function.Flags.Has(Event);
	if (Owner.Header) { Function.Metadata.TryAdd("ModuleRelativePath", Owner.Header->ModuleRelativePath); }
}

// The first specifier that implies a metadata entry sets it; meta=(...) wins over all.
void FModelDeriver::ApplyFunctionSpecifier(
	FFunction& Function, const FClassDecl& Owner, const FSpecifier& Specifier, FFunctionSpecifiers& Seen)
{
	const FFunctionRule* Rule = FindRule(FunctionRules, Specifier.Name);
	if (!Rule)
	{
		Error(Owner, Specifier.Location, "unknown UFUNCTION specifier '" + Specifier.Name + "'");
		return;
	}
	if (!CheckSpecifier(Owner, Specifier, Rule->Value)) { return; }
	if (Rule->Name == "BlueprintPure" && Specifier.bHasValue)
	{
		if (!EqualsIgnoreCase(Specifier.Value(), "true") && !EqualsIgnoreCase(Specifier.Value(), "false"))
		{
			Error(Owner, Specifier.Location, "BlueprintPure takes true or false");
			return;
		}
		// BlueprintPure=false keeps a const function callable but impure.
		Seen.bForcedImpure = EqualsIgnoreCase(Specifier.Value(), "false");
		Function.Flags.Add(Seen.bForcedImpure ? FFunctionFlags{BlueprintCallable} : Rule->Flags);
		return;
	}
	Function.Flags.Add(Rule->Flags);
	if (Rule->Meta.IsSet()) { Function.Metadata.TryAdd(Rule->Meta.Key, Rule->Meta.ValueFor(Specifier)); }
	switch (Rule->Effect)
	{
	case EFunctionEffect::ImplementableEvent: Seen.bImplementableEvent = true; break;
	case EFunctionEffect::NativeEvent: Seen.bNativeEvent = true; break;
	case EFunctionEffect::FieldNotify: Function.bFieldNotify = true; break;
	case EFunctionEffect::None: break;
	}
}

// The flags that the declaration itself gives, whatever its specifiers.
void FModelDeriver::AddDeclarationFlags(FFunction& Function, const FFunctionSpecifiers& Seen)
{
	// Remote calls go through ProcessEvent like events, with a native body.
	if (Function.Flags.Has(Net)) { Function.Flags.Add(Event); }
	if (!Seen.bImplementableEvent) { Function.Flags.Add(Native); }
	if (Function.bStatic) { Function.Flags.Add(Static); }
	if (Function.bConst) { Function.Flags.Add(Const); }
	if (Function.bExported) { Function.Flags.Add(RequiredAPI); }
	Function.Flags.Add(AccessFlags(Function.Access));
	// Nothing can override a non-virtual native function, nor a remote call declared
	// without virtual: its native side is the virtual one. Blueprints override events.
	const bool bOverridable = Function.Flags.Has(Event) && !Function.Flags.Has(Net);
	if (Function.bFinal || (!Function.bVirtual && !bOverridable)) { Function.Flags.Add(Final); }
}

void FModelDeriver::DeriveDelegate(FDelegateDecl& Delegate)
{
	for (const FSpecifier& Specifier : Delegate.Specifiers)
	{
		Error(Delegate, Specifier.Location, "unknown UDELEGATE specifier '" + Specifier.Name + "'");
	}
	Delegate.Flags = {Public, EFunctionFlag::Delegate};
	if (Delegate.bMulticast) { Delegate.Flags.Add(MulticastDelegate); }
	for (FProperty& Param : Delegate.Params)
	{
		DeriveParam(Param, Delegate);
		if (Param.Flags.Has(EPropertyFlag::OutParm)) { Delegate.Flags.Add(HasOutParms); }
	}
	if (Delegate.Return) { DeriveParam(*Delegate.Return, Delegate); }
	if (Delegate.Header) { Delegate.Metadata["ModuleRelativePath"] = Delegate.Header->ModuleRelativePath; }
}
