#include "ModelDeriver.h"
#include "PropertyKinds.h"
#include "PropertyRules.h"

namespace
{
	using enum EPropertyFlag;

	// Specifiers that conflict with others of the same group.
	enum class ESpecifierGroup : uint8_t
	{
		None,
		Edit,
		Blueprint
	};

	using enum EMetaSource;

	// What a specifier sets on the property, or asks of it, besides flags and metadata.
	enum class EPropertyEffect : uint8_t
	{
		None,
		RepNotify, // its value names the function that replication calls
		Instanced, // the property owns the objects it refers to, whatever their class says
		FieldNotify, // the property notifies its changes
		Setter, // Blueprints set the property through a function
		ReferenceOnly, // the parameter must be a non-const reference
	};

	// Each property or parameter specifier: its flags, its conflict group, the metadata it implies and its effect.
	struct FPropertyRule
	{
		std::string_view Name;
		EValueRule Value;
		FPropertyFlags Flags = {};
		ESpecifierGroup Group = ESpecifierGroup::None;
		FSpecifierMeta Meta = {};
		EPropertyEffect Effect = EPropertyEffect::None;
	};

	constexpr FPropertyRule PropertyRules[] = {
		{"EditAnywhere", EValueRule::None, {Edit}, ESpecifierGroup::Edit},
		{"EditDefaultsOnly", EValueRule::None, {Edit, DisableEditOnInstance}, ESpecifierGroup::Edit},
		{"EditInstanceOnly", EValueRule::None, {Edit, DisableEditOnTemplate}, ESpecifierGroup::Edit},
		{"VisibleAnywhere", EValueRule::None, {Edit, EditConst}, ESpecifierGroup::Edit},
		{"VisibleDefaultsOnly", EValueRule::None, {Edit, EditConst, DisableEditOnInstance}, ESpecifierGroup::Edit},
		{"VisibleInstanceOnly", EValueRule::None, {Edit, EditConst, DisableEditOnTemplate}, ESpecifierGroup::Edit},
		{"BlueprintReadWrite", EValueRule::None, {BlueprintVisible}, ESpecifierGroup::Blueprint},
		{"BlueprintReadOnly", EValueRule::None, {BlueprintVisible, BlueprintReadOnly}, ESpecifierGroup::Blueprint},
		{"BlueprintGetter", EValueRule::Required, {BlueprintVisible}, ESpecifierGroup::None, {"BlueprintGetter", {}, FirstValue}},
		{"BlueprintSetter", EValueRule::Required, {BlueprintVisible}, ESpecifierGroup::None, {"BlueprintSetter", {}, FirstValue},
			EPropertyEffect::Setter},
		{"Category", EValueRule::Required, {}, ESpecifierGroup::None, {"Category", {}, CategoryPath}},
		{"Transient", EValueRule::None, {Transient}},
		{"DuplicateTransient", EValueRule::None, {DuplicateTransient}},
		{"SkipSerialization", EValueRule::None, {SkipSerialization}},
		{"NonTransactional", EValueRule::None, {NonTransactional}},
		{"SaveGame", EValueRule::None, {SaveGame}},
		{"AdvancedDisplay", EValueRule::None, {AdvancedDisplay}},
		{"SimpleDisplay", EValueRule::None, {SimpleDisplay}},
		{"EditFixedSize", EValueRule::None, {EditFixedSize}},
		{"NoClear", EValueRule::None, {NoClear}},
		{"AssetRegistrySearchable", EValueRule::None, {AssetRegistrySearchable}},
		{"Config", EValueRule::None, {Config}},
		{"GlobalConfig", EValueRule::None, {Config, GlobalConfig}},
		{"Replicated", EValueRule::None, {Net}},
		{"ReplicatedUsing", EValueRule::Required, {Net, RepNotify}, ESpecifierGroup::None, {}, EPropertyEffect::RepNotify},
		{"NotReplicated", EValueRule::None, {RepSkip}},
		{"Instanced", EValueRule::None, {PersistentInstance, ExportObject, InstancedReference}, ESpecifierGroup::None, {},
			EPropertyEffect::Instanced},
		{"Export", EValueRule::None, {ExportObject}},
		// Blueprints bind to the delegate: they see it, and it is instanced with its owner.
		{"BlueprintAssignable", EValueRule::None, {BlueprintAssignable, BlueprintVisible, InstancedReference}},
		{"BlueprintCallable", EValueRule::None, {BlueprintCallable}},
		{"BlueprintAuthorityOnly", EValueRule::None, {BlueprintAuthorityOnly}},
		{"Interp", EValueRule::None, {Edit, BlueprintVisible, Interp}},
		{"FieldNotify", EValueRule::None, {}, ESpecifierGroup::None, {}, EPropertyEffect::FieldNotify},
	};

	constexpr FPropertyRule ParamRules[] = {
		{"ref", EValueRule::None, {ReferenceParm}, ESpecifierGroup::None, {}, EPropertyEffect::ReferenceOnly},
		{"DisplayName", EValueRule::Required, {}, ESpecifierGroup::None, {"DisplayName", {}, FirstValue}},
	};

	constexpr FPropertyFlags InstancedFlags = {InstancedReference, ContainsInstancedReference};

	FPropertyFlags AccessFlags(EAccess Access)
	{
		switch (Access)
		{
		case EAccess::Public: return {NativeAccessSpecifierPublic};
		case EAccess::Protected: return {Protected, NativeAccessSpecifierProtected};
		case EAccess::Private: return {NativeAccessSpecifierPrivate};
		}
		return {};
	}

	void MarkContainer(FProperty& Property)
	{
		for (const FProperty& Element : Property.Inners)
		{
			if (Element.Flags.HasAny(InstancedFlags)) { Property.Flags.Add(ContainsInstancedReference); }
		}
	}
} // namespace

void FModelDeriver::DeriveMember(FProperty& Property, const FTypeDecl& Owner)
{
	// Metadata written in meta=(...) wins over what specifiers imply.
	FMetadata& Derived = Property.Metadata;
	const FSpecifier* Groups[3] = {};
	bool bHasSetter = false;
	for (const FSpecifier& Specifier : Property.Specifiers)
	{
		const FPropertyRule* Rule = FindRule(PropertyRules, Specifier.Name);
		if (!Rule)
		{
			Error(Owner, Specifier.Location, "unknown UPROPERTY specifier '" + Specifier.Name + "'");
			continue;
		}
		if (!CheckSpecifier(Owner, Specifier, Rule->Value)) { continue; }
		if (Rule->Group != ESpecifierGroup::None)
		{
			const FSpecifier*& First = Groups[static_cast<size_t>(Rule->Group)];
			if (First)
			{
				Error(
					Owner, Specifier.Location, "property '" + Property.Name + "' cannot be both " + First->Name + " and " + Specifier.Name);
				continue;
			}
			First = &Specifier;
		}
		Property.Flags.Add(Rule->Flags);
		if (Rule->Meta.IsSet()) { Derived.TryAdd(Rule->Meta.Key, Rule->Meta.ValueFor(Specifier)); }
		switch (Rule->Effect)
		{
		case EPropertyEffect::RepNotify: Property.RepNotify = Specifier.Value(); break;
		case EPropertyEffect::Instanced: Property.bInstancedSpecifier = true; break;
		case EPropertyEffect::FieldNotify: Property.bFieldNotify = true; break;
		case EPropertyEffect::Setter: bHasSetter = true; break;
		case EPropertyEffect::None:
		case EPropertyEffect::ReferenceOnly: break;
		}
	}
	// A getter without a way to set the value makes the property read-only.
	if (Derived.Contains("BlueprintGetter") && !bHasSetter && !Groups[static_cast<size_t>(ESpecifierGroup::Blueprint)])
	{
		Property.Flags.Add(BlueprintReadOnly);
	}

	// The editor and Blueprints list a property that names no category under its owner.
	if (Property.Flags.HasAny({Edit, BlueprintVisible, BlueprintAssignable, BlueprintCallable}))
	{
		Derived.TryAdd("Category", RegisteredName(Owner));
	}

	Property.Flags.Add(AccessFlags(Property.Access));
	bool bEditInline = ApplyTypeFlags(Property);
	bEditInline = bEditInline || Property.bInstancedSpecifier;
	HandFlagsToElements(Property);
	MarkContainer(Property);
	if (bEditInline) { Derived.TryAdd("EditInline", "true"); }
	if (Owner.Header) { Derived.TryAdd("ModuleRelativePath", Owner.Header->ModuleRelativePath); }
}

void FModelDeriver::DeriveParam(FProperty& Param, const FTypeDecl& Owner)
{
	if (Param.Pass != EParamPass::Return) { Param.Pass = PassOf(Param.Type); }
	Param.Flags.Add(PassFlags(Param.Pass, Param.Kind));
	for (const FSpecifier& Specifier : Param.Specifiers)
	{
		const FPropertyRule* Rule = FindRule(ParamRules, Specifier.Name);
		if (!Rule)
		{
			Error(Owner, Specifier.Location, "unknown UPARAM specifier '" + Specifier.Name + "'");
			continue;
		}
		if (!CheckSpecifier(Owner, Specifier, Rule->Value)) { continue; }
		if (Rule->Effect == EPropertyEffect::ReferenceOnly && Param.Pass != EParamPass::Ref)
		{
			Error(Owner, Specifier.Location, "UPARAM(ref) needs a non-const reference parameter");
			continue;
		}
		Param.Flags.Add(Rule->Flags);
		if (Rule->Meta.IsSet()) { Param.Metadata[Rule->Meta.Key] = Rule->Meta.ValueFor(Specifier); }
	}
	// Blueprints pass every parameter by value; the marker keeps the native constness visible to them.
	if (Param.Type.bConst) { Param.Metadata["NativeConst"] = ""; }
	if (ApplyTypeFlags(Param)) { Param.Metadata["EditInline"] = "true"; }
	// An instanced object handed in stays its owner's; only one handed back is exported with its holder.
	if (Param.Pass != EParamPass::Return) { Param.Flags.Remove(ExportObject); }
}

// The flags a property's type implies, on it and on its elements. Returns
// whether an instanced object is referenced in a way the editor edits inline.
bool FModelDeriver::ApplyTypeFlags(FProperty& Property)
{
	Property.Flags.Add(ValueTypeTraits(Property.Kind));
	if (Property.Type.Name == "TSubclassOf" || Property.Type.Name == "TSoftClassPtr") { Property.Flags.Add(UObjectWrapper); }
	bool bEditInline = false;
	if (IsObjectReferenceKind(Property.Kind))
	{
		const FClassDecl* Class = AsClass(Property.TypeRef);
		if (Class && Class->Flags.Has(EClassFlag::DefaultToInstanced))
		{
			Property.Flags.Add({InstancedReference, ExportObject});
			bEditInline = Property.Kind != EPropertyKind::SoftObject;
		}
	}
	else if (Property.Kind == EPropertyKind::Struct && Property.TypeRef)
	{
		if (static_cast<const FStructDecl*>(Property.TypeRef)->Flags.Has(EStructFlag::HasInstancedReference))
		{
			Property.Flags.Add(ContainsInstancedReference);
		}
	}
	for (FProperty& Element : Property.Inners)
	{
		bEditInline = ApplyTypeFlags(Element) || bEditInline;
		// A container of class references is marked as its elements are.
		if (Element.Flags.Has(UObjectWrapper)) { Property.Flags.Add(UObjectWrapper); }
	}
	MarkContainer(Property);
	return bEditInline;
}

bool FModelDeriver::TypeHasInstancedReference(const FProperty& Property)
{
	for (const FSpecifier& Specifier : Property.Specifiers)
	{
		const FPropertyRule* Rule = FindRule(PropertyRules, Specifier.Name);
		if (Rule && Rule->Effect == EPropertyEffect::Instanced) { return true; }
	}
	if (IsObjectReferenceKind(Property.Kind))
	{
		const FClassDecl* Class = AsClass(Property.TypeRef);
		return Class && Class->Flags.Has(EClassFlag::DefaultToInstanced);
	}
	if (Property.Kind == EPropertyKind::Struct && Property.TypeRef)
	{
		return StructHasInstancedReference(*const_cast<FStructDecl*>(static_cast<const FStructDecl*>(Property.TypeRef)));
	}
	for (const FProperty& Element : Property.Inners)
	{
		if (TypeHasInstancedReference(Element)) { return true; }
	}
	return false;
}
