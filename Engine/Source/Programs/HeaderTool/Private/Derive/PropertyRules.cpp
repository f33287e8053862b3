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

namespace
{
	// Whether the container's element at Index holds the objects that the container
	// owns or exports: any element that refers to objects, but where a map's values
	// do, a key only when its class makes it an instanced reference anyway (a
	// component). Any other key, an actor say, only finds its value.
	bool HoldsContainedObjects(const FProperty& Container, size_t Index)
	{
		const FProperty& Element = Container.Inners[Index];
		if (!IsObjectReferenceKind(Element.Kind)) { return false; }
		if (Container.Kind != EPropertyKind::Map || Index != 0) { return true; }
		return Element.Flags.Has(InstancedReference) || !IsObjectReferenceKind(Container.Inners.at(1).Kind);
	}

	// A map's keys and values and an optional's value are edited in place, so they are
	// editable where their container is; an array's or set's elements are not.
	FPropertyFlags FlagsForElement(const FProperty& Container, size_t Index)
	{
		FPropertyFlags Handed = Container.Flags.Intersect({Config, EditConst});
		if (Container.Kind == EPropertyKind::Map || Container.Kind == EPropertyKind::Optional)
		{
			Handed.Add(Container.Flags.Intersect({Edit}));
		}
		if (HoldsContainedObjects(Container, Index))
		{
			Handed.Add(Container.Flags.Intersect({ExportObject, PersistentInstance, InstancedReference}));
		}
		return Handed;
	}
} // namespace

void HandFlagsToElements(FProperty& Container)
{
	for (size_t Index = 0; Index < Container.Inners.size(); ++Index) { Container.Inners[Index].Flags.Add(FlagsForElement(Container, Index)); }
	// A container refers to no object itself: the instanced references are its elements.
	if (IsContainerKind(Container.Kind)) { Container.Flags.Remove({PersistentInstance, InstancedReference}); }
}
