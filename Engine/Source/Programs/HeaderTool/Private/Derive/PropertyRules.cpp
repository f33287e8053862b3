#include "PropertyRules.h"

#include "PropertyKinds.h"

using enum EPropertyFlag;

// A pointer to const is a const parameter like a const value: the callee may not
// change what it is handed. A reference to such a pointer still hands one back.
EParamPass PassOf(const FTypeExpr& Type)
{
	if (Type.bReference) { return Type.IsConstValue() ? EParamPass::ConstRef : EParamPass::Ref; }
	return Type.bConst ? EParamPass::ConstValue : EParamPass::Value;
}

// A const reference is an input. Blueprints hand a structure or container to it by
// reference, as they hand an output, but read-only; a delegate they hand by
// reference too, yet never as an output; any other value (a string, a name, a
// number, a pointer) they copy into the parameter block as a plain input.
FPropertyFlags PassFlags(EParamPass Pass, EPropertyKind Kind)
{
	switch (Pass)
	{
	case EParamPass::Member: return {};
	case EParamPass::Value: return {Parm};
	case EParamPass::ConstValue: return {Parm, ConstParm};
	case EParamPass::ConstRef:
		if (Kind == EPropertyKind::Struct || IsContainerKind(Kind)) { return {Parm, ConstParm, OutParm, ReferenceParm}; }
		if (Kind == EPropertyKind::Delegate || Kind == EPropertyKind::MulticastDelegate) { return {Parm, ConstParm, ReferenceParm}; }
		return {Parm};
	case EParamPass::Ref: return {Parm, OutParm};
	case EParamPass::Return: return {Parm, OutParm, ReturnParm};
	}
	return {};
}

// A map's keys and values and an optional's value are edited in place, so they are
// editable where their container is; an array's or set's elements are not.
FPropertyFlags FlagsForElement(FPropertyFlags ContainerFlags, EPropertyKind ContainerKind, EPropertyKind ElementKind)
{
	FPropertyFlags Handed = ContainerFlags.Intersect({Config, EditConst});
	if (ContainerKind == EPropertyKind::Map || ContainerKind == EPropertyKind::Optional) { Handed.Add(ContainerFlags.Intersect({Edit})); }
	if (IsObjectReferenceKind(ElementKind))
	{
		Handed.Add(ContainerFlags.Intersect({ExportObject, PersistentInstance, InstancedReference}));
	}
	return Handed;
}
