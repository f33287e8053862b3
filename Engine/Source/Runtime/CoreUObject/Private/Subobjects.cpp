#include "Subobjects.h"
#include "UObject/ObjectReferenceRemap.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogSubobjects, Log, All)

namespace
{
	// The flags of an object that its subobjects share.
	const EObjectFlags PropagatedToSubobjects = RF_Public | RF_ArchetypeObject | RF_Transactional | RF_Transient;

	bool IsInside(const UObject* Object, const UObject* Outer)
	{
		for (const UObject* Current = Object->GetOuter(); Current; Current = Current->GetOuter())
		{
			if (Current == Outer) return true;
		}
		return false;
	}

	// The object of Instance that stands where Referenced stands in Template.
	UObject* InstanceReference(const FProperty* Property, UObject* Referenced, const UObject* Template, UObject* Instance)
	{
		if (Referenced == Template) return Instance;
		if (!IsInside(Referenced, Template)) return Referenced;
		TArray<FName> Path;
		for (const UObject* Current = Referenced; Current != Template; Current = Current->GetOuter()) Path.Insert(Current->GetFName(), 0);
		UObject* Found = Instance;
		for (int32 Index = 0; Found && Index < Path.Num(); ++Index) Found = StaticFindObjectFast(nullptr, Found, Path[Index]);
		if (Found) return Found;
		// An instanced reference never shares its template's object.
		if (Property->HasAnyPropertyFlags(CPF_InstancedReference) && Referenced->GetOuter() == Template)
		{
			const EObjectFlags Flags = (Instance->GetFlags() & PropagatedToSubobjects) | (Referenced->GetFlags() & RF_DefaultSubObject);
			return StaticConstructObject_Internal(Referenced->GetClass(), Instance, Referenced->GetFName(), Flags, Referenced);
		}
		return Referenced;
	}

	// Each default subobject of Object takes the values of Template's subobject of the same name.
	void CopySubobjectsFromTemplate(UObject* Object, const UObject* Template)
	{
		ForEachObjectWithOuter(Object, [Template](UObject* Subobject) {
			if (!Subobject->HasAnyFlags(RF_DefaultSubObject)) return;
			const UObject* SubobjectTemplate = StaticFindObjectFast(nullptr, Template, Subobject->GetFName());
			if (SubobjectTemplate && SubobjectTemplate->GetClass() == Subobject->GetClass()) CopyPropertiesFromTemplate(Subobject, SubobjectTemplate);
		});
	}
}

void CopyPropertiesFromTemplate(UObject* Object, const UObject* Template)
{
	checkf(Template->GetClass() == Object->GetClass(), "%s cannot be made from the template %s of another class", *Object->GetPathName(),
		*Template->GetPathName());
	for (FProperty* Property = Object->GetClass()->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		Property->CopyCompleteValue(Property->ContainerPtrToValuePtr(Object), Property->ContainerPtrToValuePtr(Template));
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			RemapObjectReferences(Property, Property->ContainerPtrToValuePtr(Object, Index), [&](const FProperty* Reference, UObject* Referenced) {
				return InstanceReference(Reference, Referenced, Template, Object);
			});
		}
	}
	CopySubobjectsFromTemplate(Object, Template);
}

void InitializeSubobjectsFromClassDefaults(UObject* Object)
{
	if (Object->IsTemplate() || Object->HasAnyFlags(RF_DefaultSubObject)) return;
	bool bHasDefaultSubobjects = false;
	ForEachObjectWithOuter(Object, [&](UObject* Subobject) { bHasDefaultSubobjects = bHasDefaultSubobjects || Subobject->HasAnyFlags(RF_DefaultSubObject); });
	// The values an editor gave the class default object's subobjects win over
	// what the constructors set, as they would over the constructors' defaults.
	if (bHasDefaultSubobjects) CopySubobjectsFromTemplate(Object, Object->GetClass()->GetDefaultObject(true));
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient)
{
	checkf(FObjectInitializer::Get().GetObj() == this, "Default subobject %s of %s must be created in its constructor", SubobjectName.GetChars(),
		*GetPathName());
	checkf(!SubobjectName.IsNone(), "A default subobject of %s needs a name", *GetPathName());
	checkf(ClassToCreateByDefault && ClassToCreateByDefault->IsChildOf(ReturnType), "Default subobject %s of %s: %s is not a %s",
		SubobjectName.GetChars(), *GetPathName(), ClassToCreateByDefault ? *ClassToCreateByDefault->GetName() : "null class", *ReturnType->GetName());
	if (StaticFindObjectFast(nullptr, this, SubobjectName))
	{
		UE_LOG(LogSubobjects, Fatal, "Default subobject %s already exists in %s", SubobjectName.GetChars(), *GetPathName());
	}
	EObjectFlags Flags = (GetFlags() & PropagatedToSubobjects) | RF_DefaultSubObject;
	if (IsTemplate()) Flags = Flags | RF_ArchetypeObject;
	if (bIsTransient) Flags = Flags | RF_Transient;
	return StaticConstructObject_Internal(ClassToCreateByDefault, this, SubobjectName, Flags);
}
