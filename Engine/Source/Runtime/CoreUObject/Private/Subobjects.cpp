#include "Subobjects.h"
#include "UObjectRegistry.h"
#include "UObject/NestedValues.h"
#include "UObject/ObjectReferenceRemap.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogSubobjects, Log, All)

bool IsInside(const UObject* Object, const UObject* Outer)
{
	for (const UObject* Current = Object->GetOuter(); Current; Current = Current->GetOuter())
	{
		if (Current == Outer) return true;
	}
	return false;
}

namespace
{
	// The flags of an object that its subobjects share.
	const EObjectFlags PropagatedToSubobjects = RF_Public | RF_ArchetypeObject | RF_Transactional | RF_Transient;

	bool CanHoldStruct(const FProperty* Property)
	{
		return HoldsNestedValues(Property) && VisitNestedProperties(Property, [](const FNestedValue& Nested) {
			return CastField<FStructProperty>(Nested.Property) ? ENestedVisit::Stop : ENestedVisit::Continue;
		}).End != ENestedWalk::Done;
	}

	// What to report of the first structure inside Property's value in Container
	// that lies as deep as values nest; empty when none does.
	FString FindNestedTooDeep(const FProperty* Property, const void* Container)
	{
		// Most values hold none: their type tells at once.
		if (!CanHoldStruct(Property)) return FString();
		return VisitNestedValues(FNestedStart::PropertyIn(Property, Container), [](const FNestedValue& Nested) {
			return CanHoldStruct(Nested.Property) ? ENestedVisit::Continue : ENestedVisit::SkipInside;
		}).TooDeepError();
	}

	// The objects whose inners stand for one another in a copy: the template and the
	// instance it started from (the duplicated object and its duplicate, a class
	// default object and a new object of its class), with the counterparts met so far.
	class FCopyRoot
	{
	public:
		FCopyRoot(const UObject* InTemplate, UObject* InInstance) : Template(InTemplate), Instance(InInstance) {}

		bool Contains(const UObject* Object) const { return Object == Template || IsInside(Object, Template); }
		void AddCounterpart(const UObject* TemplateObject, UObject* InstanceObject) { Counterparts.Add(TemplateObject, InstanceObject); }

		// The object of the instance that stands where Referenced stands in the template:
		// Referenced itself when outside the template, null when there is none (yet).
		UObject* Counterpart(UObject* Referenced)
		{
			if (!Contains(Referenced)) return Referenced;
			// Down by name from the nearest outer whose counterpart is known.
			TArray<UObject*> Unknown;
			UObject* Found = nullptr;
			for (UObject* Current = Referenced; !Found; Current = Current->GetOuter())
			{
				if (Current == Template) Found = Instance;
				else if (UObject* const* Known = Counterparts.Find(Current)) Found = *Known;
				else Unknown.Add(Current);
			}
			for (int32 Index = Unknown.Num() - 1; Index >= 0 && Found; --Index)
			{
				Found = StaticFindObjectFast(nullptr, Found, Unknown[Index]->GetFName());
				if (Found) Counterparts.Add(Unknown[Index], Found);
			}
			return Found;
		}

	private:
		const UObject* Template;
		UObject* Instance;
		TMap<const UObject*, UObject*> Counterparts;
	};

	// One object to be given the values of its template.
	struct FPendingCopy
	{
		UObject* Object;
		const UObject* Template;
		EPropertyFlags SkippedProperties;
		// Only the object's default subobjects take their templates' values.
		bool bSubobjectsOnly;
	};

	// The copy under way on this thread. An object made for an instanced reference
	// waits here for its values rather than taking them inside the copy that made it:
	// chains of parts are copied one after the other however long they are, and every
	// object of a copy exists before references between them are resolved.
	struct FCopyRun
	{
		explicit FCopyRun(FCopyRoot InRoot) : Root(std::move(InRoot)) {}
		FCopyRoot Root;
		TArray<FPendingCopy> Copies;
	};
	// Null while code that the run calls out to runs (FOutsideCopyRun). Read
	// for every object made.
	UE_REGISTRATION_THREAD_LOCAL FCopyRun* ActiveRun = nullptr;

	// Makes a run the one under way on this thread until it goes, however it
	// goes: a copy that throws leaves none behind for the next.
	class FActiveRunScope
	{
	public:
		explicit FActiveRunScope(FCopyRun* Run) : Previous(ActiveRun) { ActiveRun = Run; }
		~FActiveRunScope() { ActiveRun = Previous; }
		FActiveRunScope(const FActiveRunScope&) = delete;
		FActiveRunScope& operator=(const FActiveRunScope&) = delete;

	private:
		FCopyRun* Previous;
	};

	template <typename VisitType>
	void ForEachCopiedProperty(const FPendingCopy& Copy, const VisitType& Visit)
	{
		for (FProperty* Property = Copy.Object->GetClass()->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (!Property->HasAnyPropertyFlags(Copy.SkippedProperties)) Visit(Property);
		}
	}

	// What a reference copied from the template refers to in the instance.
	UObject* InstanceReference(const FProperty* Property, UObject* Referenced, const FPendingCopy& Copy)
	{
		if (UObject* Found = ActiveRun->Root.Counterpart(Referenced)) return Found;
		// An instanced reference never shares its template's object: one inside the
		// root without a counterpart yet gets its own, where it stands in the template.
		const bool bInstanced = Property->HasAnyPropertyFlags(CPF_InstancedReference) && Referenced->GetOuter();
		UObject* Outer = bInstanced ? ActiveRun->Root.Counterpart(Referenced->GetOuter()) : nullptr;
		if (!Outer) return Referenced;
		const EObjectFlags Flags = (Outer->GetFlags() & PropagatedToSubobjects) | (Referenced->GetFlags() & RF_DefaultSubObject);
		// Its values wait in the run, as the template is part of what the run copies.
		UObject* Made = ConstructObject(Referenced->GetClass(), Outer, Referenced->GetFName(), Flags, Referenced, Copy.SkippedProperties);
		if (!Made) return Referenced;
		ActiveRun->Root.AddCounterpart(Referenced, Made);
		return Made;
	}

	void CopyValues(const FPendingCopy& Copy)
	{
		if (!Copy.bSubobjectsOnly)
		{
			checkf(Copy.Template->GetClass() == Copy.Object->GetClass(), "%s cannot be made from the template %s of another class",
				*Copy.Object->GetPathName(), *Copy.Template->GetPathName());
			ForEachCopiedProperty(Copy, [&](const FProperty* Property) {
				Property->CopyCompleteValue(Property->ContainerPtrToValuePtr(Copy.Object), Property->ContainerPtrToValuePtr(Copy.Template));
				RemapObjectReferences(FNestedStart::PropertyIn(Property, Copy.Object),
					[&](const FProperty* Reference, UObject* Referenced) { return InstanceReference(Reference, Referenced, Copy); });
			});
		}
		// Each default subobject takes the values of the template's subobject of the same name.
		ForEachObjectWithOuter(Copy.Object, [&](UObject* Subobject) {
			if (!Subobject->HasAnyFlags(RF_DefaultSubObject)) return;
			const UObject* SubobjectTemplate = StaticFindObjectFast(nullptr, Copy.Template, Subobject->GetFName());
			if (SubobjectTemplate && SubobjectTemplate->GetClass() == Subobject->GetClass())
			{
				ActiveRun->Root.AddCounterpart(SubobjectTemplate, Subobject);
				ActiveRun->Copies.Add(FPendingCopy{Subobject, SubobjectTemplate, Copy.SkippedProperties, false});
			}
		});
	}

	// Copies Object from Template: as part of the copy under way, which only the
	// objects it makes for instanced references join (their templates are inside
	// its own), else as a copy of its own, whole when this returns.
	void RunCopy(UObject* Object, const UObject* Template, EPropertyFlags SkippedProperties, bool bSubobjectsOnly)
	{
		if (ActiveRun)
		{
			checkf(ActiveRun->Root.Contains(Template), "%s joins a copy that %s is not part of", *Object->GetPathName(),
				*Template->GetPathName());
			ActiveRun->Copies.Add(FPendingCopy{Object, Template, SkippedProperties, bSubobjectsOnly});
			return;
		}
		FCopyRun Run(FCopyRoot(Template, Object));
		Run.Copies.Add(FPendingCopy{Object, Template, SkippedProperties, bSubobjectsOnly});
		const FActiveRunScope Active(&Run);
		// By value: copying adds to the queue, which may move.
		for (int32 Index = 0; Index < Run.Copies.Num(); ++Index) CopyValues(FPendingCopy(Run.Copies[Index]));
		// A reference met before the object that stands for its target was made.
		for (const FPendingCopy& Copy : Run.Copies)
		{
			if (Copy.bSubobjectsOnly) continue;
			ForEachCopiedProperty(Copy, [&](const FProperty* Property) {
				RemapObjectReferences(FNestedStart::PropertyIn(Property, Copy.Object), [&](const FProperty*, UObject* Referenced) {
					UObject* Found = Run.Root.Counterpart(Referenced);
					return Found ? Found : Referenced;
				});
			});
		}
	}
}

FOutsideCopyRun::FOutsideCopyRun() : Paused(ActiveRun)
{
	ActiveRun = nullptr;
}

FOutsideCopyRun::~FOutsideCopyRun()
{
	ActiveRun = static_cast<FCopyRun*>(Paused);
}

void CopyPropertiesFromTemplate(UObject* Object, const UObject* Template, EPropertyFlags SkippedProperties)
{
	RunCopy(Object, Template, SkippedProperties, false);
}

FString FindValueNestedTooDeep(const UObject* Object)
{
	TArray<const UObject*> Objects;
	Objects.Add(Object);
	for (int32 Current = 0; Current < Objects.Num(); ++Current)
	{
		ForEachObjectWithOuter(Objects[Current], [&Objects](UObject* Inner) { Objects.Add(Inner); });
		for (const FProperty* Property = Objects[Current]->GetClass()->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (const FString Found = FindNestedTooDeep(Property, Objects[Current]); !Found.IsEmpty())
				return Objects[Current]->GetPathName() + ": " + Objects[Current]->GetClass()->GetName() + "." + Found;
		}
	}
	return FString();
}

void InitializeSubobjectsFromClassDefaults(UObject* Object)
{
	if (Object->IsTemplate() || Object->HasAnyFlags(RF_DefaultSubObject)) return;
	bool bHasDefaultSubobjects = false;
	ForEachObjectWithOuter(
		Object, [&](UObject* Subobject) { bHasDefaultSubobjects = bHasDefaultSubobjects || Subobject->HasAnyFlags(RF_DefaultSubObject); });
	// The values an editor gave the class default object's subobjects win over
	// what the constructors set, as they would over the constructors' defaults.
	if (!bHasDefaultSubobjects) return;
	RunCopy(Object, Object->GetClass()->GetDefaultObject(true), CPF_None, true);
}

UObject* UObject::CreateDefaultSubobject(
	FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient)
{
	checkf(FObjectInitializer::Get().GetObj() == this, "Default subobject %s of %s must be created in its constructor",
		SubobjectName.GetChars(), *GetPathName());
	checkf(!SubobjectName.IsNone(), "A default subobject of %s needs a name", *GetPathName());
	checkf(ClassToCreateByDefault && ClassToCreateByDefault->IsChildOf(ReturnType), "Default subobject %s of %s: %s is not a %s",
		SubobjectName.GetChars(), *GetPathName(), ClassToCreateByDefault ? *ClassToCreateByDefault->GetName() : "null class",
		*ReturnType->GetName());
	if (StaticFindObjectFast(nullptr, this, SubobjectName))
	{
		UE_LOG(LogSubobjects, Fatal, "Default subobject %s already exists in %s", SubobjectName.GetChars(), *GetPathName());
	}
	EObjectFlags Flags = (GetFlags() & PropagatedToSubobjects) | RF_DefaultSubObject;
	if (IsTemplate()) Flags = Flags | RF_ArchetypeObject;
	if (bIsTransient) Flags = Flags | RF_Transient;
	return StaticConstructObject_Internal(ClassToCreateByDefault, this, SubobjectName, Flags);
}
