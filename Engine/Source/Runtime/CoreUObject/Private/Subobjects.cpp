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

	// The object of Instance that stands where Referenced stands in Template, if any.
	UObject* FindCounterpart(UObject* Referenced, const UObject* Template, UObject* Instance)
	{
		if (Referenced == Template) return Instance;
		if (!IsInside(Referenced, Template)) return Referenced;
		TArray<FName> Path;
		for (const UObject* Current = Referenced; Current != Template; Current = Current->GetOuter()) Path.Insert(Current->GetFName(), 0);
		UObject* Found = Instance;
		for (int32 Index = 0; Found && Index < Path.Num(); ++Index) Found = StaticFindObjectFast(nullptr, Found, Path[Index]);
		return Found;
	}

	// What a reference copied from Template refers to in Instance.
	UObject* InstanceReference(const FProperty* Property, UObject* Referenced, const UObject* Template, UObject* Instance, EPropertyFlags SkippedProperties)
	{
		if (UObject* Found = FindCounterpart(Referenced, Template, Instance)) return Found;
		// An instanced reference never shares its template's object.
		if (Property->HasAnyPropertyFlags(CPF_InstancedReference) && Referenced->GetOuter() == Template)
		{
			const EObjectFlags Flags = (Instance->GetFlags() & PropagatedToSubobjects) | (Referenced->GetFlags() & RF_DefaultSubObject);
			return ConstructObject(Referenced->GetClass(), Instance, Referenced->GetFName(), Flags, Referenced, SkippedProperties);
		}
		return Referenced;
	}

	// Each default subobject of Object takes the values of Template's subobject of the same name.
	void CopySubobjectsFromTemplate(UObject* Object, const UObject* Template, EPropertyFlags SkippedProperties)
	{
		ForEachObjectWithOuter(Object, [Template, SkippedProperties](UObject* Subobject) {
			if (!Subobject->HasAnyFlags(RF_DefaultSubObject)) return;
			const UObject* SubobjectTemplate = StaticFindObjectFast(nullptr, Template, Subobject->GetFName());
			if (SubobjectTemplate && SubobjectTemplate->GetClass() == Subobject->GetClass())
			{
				CopyPropertiesFromTemplate(Subobject, SubobjectTemplate, SkippedProperties);
			}
		});
	}
}

void CopyPropertiesFromTemplate(UObject* Object, const UObject* Template, EPropertyFlags SkippedProperties)
{
	checkf(Template->GetClass() == Object->GetClass(), "%s cannot be made from the template %s of another class", *Object->GetPathName(),
		*Template->GetPathName());
	const auto ForEachCopiedValue = [&](const auto& Visit) {
		for (FProperty* Property = Object->GetClass()->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (Property->HasAnyPropertyFlags(SkippedProperties)) continue;
			for (int32 Index = 0; Index < Property->ArrayDim; ++Index) Visit(Property, Index);
		}
	};
	ForEachCopiedValue([&](const FProperty* Property, int32 Index) {
		void* Value = Property->ContainerPtrToValuePtr(Object, Index);
		Property->CopySingleValue(Value, Property->ContainerPtrToValuePtr(Template, Index));
		RemapObjectReferences(Property, Value, [&](const FProperty* Reference, UObject* Referenced) {
			return InstanceReference(Reference, Referenced, Template, Object, SkippedProperties);
		});
	});
	// A plain reference met before the instanced one whose copy it should follow.
	ForEachCopiedValue([&](const FProperty* Property, int32 Index) {
		RemapObjectReferences(Property, Property->ContainerPtrToValuePtr(Object, Index), [&](const FProperty*, UObject* Referenced) {
			UObject* Found = FindCounterpart(Referenced, Template, Object);
			return Found ? Found : Referenced;
		});
	});
	CopySubobjectsFromTemplate(Object, Template, SkippedProperties);
}

void InitializeSubobjectsFromClassDefaults(UObject* Object)
{
	if (Object->IsTemplate() || Object->HasAnyFlags(RF_DefaultSubObject)) return;
	bool bHasDefaultSubobjects = false;
	ForEachObjectWithOuter(Object, [&](UObject* Subobject) { bHasDefaultSubobjects = bHasDefaultSubobjects || Subobject->HasAnyFlags(RF_DefaultSubObject); });
	// The values an editor gave the class default object's subobjects win over
	// what the constructors set, as they would over the constructors' defaults.
	if (bHasDefaultSubobjects) CopySubobjectsFromTemplate(Object, Object->GetClass()->GetDefaultObject(true), CPF_None);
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
