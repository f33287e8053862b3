// The standing check of every module: load them all as the editor does, then
// walk everything they registered and hold it to the registry's invariants.
#include "FieldNotification/NotifyFieldValueChanged.h"
#include "FunctionTestSupport.h"
#include "RegistrySweep.h"
#include "UObject/CoreNet.h"
#include <algorithm>
#include <map>
#include <set>

using namespace RegistryWalk;

namespace
{
	// Own properties lie inside the type and do not overlap one another or the
	// super's; bit fields may share a byte when their masks differ.
	void CheckLayout(const UStruct* Struct)
	{
		struct FSpan
		{
			int32 Begin;
			int32 End;
			uint8 Mask;
			const FProperty* Property;
		};
		std::vector<FSpan> Spans;
		for (FProperty* Property = Struct->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			const FBoolProperty* Bool = CastField<FBoolProperty>(Property);
			const int32 Begin = Property->GetOffset_ForInternal();
			Spans.push_back({Begin, Begin + Property->GetSize(), Bool ? Bool->GetFieldMask() : uint8(0xff), Property});
			EXPECT_GE(Begin, 0) << PathOf(Struct) << "." << *Property->GetName();
			EXPECT_LE(Begin + Property->GetSize(), Struct->GetPropertiesSize())
				<< PathOf(Struct) << "." << *Property->GetName() << " lies outside its owner";
		}
		std::sort(Spans.begin(), Spans.end(), [](const FSpan& A, const FSpan& B) { return A.Begin < B.Begin; });
		for (size_t Index = 1; Index < Spans.size(); ++Index)
		{
			const FSpan& Before = Spans[Index - 1];
			const FSpan& After = Spans[Index];
			const bool bSharedBitFieldByte = Before.Begin == After.Begin && Before.End == After.End && (Before.Mask & After.Mask) == 0;
			EXPECT_TRUE(After.Begin >= Before.End || bSharedBitFieldByte)
				<< PathOf(Struct) << ": " << *Before.Property->GetName() << " and " << *After.Property->GetName() << " overlap";
		}
	}

	// A delegate that Blueprints bind to is visible to them and instanced with its owner.
	void CheckAssignableDelegates(const UStruct* Struct)
	{
		for (FProperty* Property = Struct->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (Property->GetOwnerStruct() != Struct || !Property->HasAnyPropertyFlags(CPF_BlueprintAssignable)) continue;
			EXPECT_TRUE(Property->HasAnyPropertyFlags(CPF_BlueprintVisible))
				<< PathOf(Struct) << "." << *Property->GetName() << " is not BlueprintVisible";
			EXPECT_TRUE(Property->HasAnyPropertyFlags(CPF_InstancedReference))
				<< PathOf(Struct) << "." << *Property->GetName() << " is not InstancedReference";
			if (const UClass* Class = Cast<UClass>(Struct))
			{
				EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_HasInstancedReference)) << PathOf(Class) << " holds an assignable delegate";
			}
		}
	}

	// A replicated property that the class's GetLifetimeReplicatedProps never
	// lists never replicates, though every other check passes.
	void CheckReplicationList(const UClass* Class, const UObject* Defaults)
	{
		if (Class->ClassReps.Num() == 0) return;
		std::set<uint16> Listed;
		for (const FLifetimeProperty& Entry : GetLifetimeReplicatedPropsOf(Defaults)) Listed.insert(Entry.RepIndex);
		for (int32 Index = 0; Index < Class->ClassReps.Num(); ++Index)
		{
			const FProperty* Property = Class->ClassReps[Index].Property;
			if (Property->GetOwnerStruct() != Class || Listed.contains(uint16(Index))) continue;
			ADD_FAILURE() << PathOf(Class) << "." << *Property->GetName() << " (element " << Class->ClassReps[Index].Index
						  << ") is Replicated, but its class's GetLifetimeReplicatedProps does not list it: add its DOREPLIFETIME line there";
		}
	}

	void CheckClass(UClass* Class)
	{
		if (Class->HasAnyClassFlags(CLASS_Intrinsic)) return;
		EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Constructed)) << PathOf(Class);
		EXPECT_TRUE(Class->GetSuperClass()) << PathOf(Class) << " has no super class";
		UObject* Defaults = Class->GetDefaultObject(false);
		ASSERT_TRUE(Defaults) << PathOf(Class) << " has no class default object";
		EXPECT_EQ(Defaults->GetClass(), Class);

		// Replication records were checked against HeaderTool's indices when the defaults were built; check again.
		if (Class->HasAnyClassFlags(CLASS_ReplicationDataIsSetUp)) Defaults->ValidateGeneratedRepEnums(Class->ClassReps);
		CheckReplicationList(Class, Defaults);

		if (Class->ImplementsInterface(UNotifyFieldValueChanged::StaticClass()) && !Class->HasAnyClassFlags(CLASS_Interface))
		{
			INotifyFieldValueChanged* Notifier = Cast<INotifyFieldValueChanged>(Defaults);
			ASSERT_TRUE(Notifier) << PathOf(Class);
			std::set<std::string> Names;
			std::set<int32> Indices;
			Notifier->GetFieldNotificationDescriptor().ForEachField(Class, [&](UE::FieldNotification::FFieldId Field) {
				EXPECT_TRUE(Names.insert(std::string(Field.GetName().View())).second)
					<< PathOf(Class) << " walks " << Field.GetName().GetChars() << " twice";
				EXPECT_TRUE(Indices.insert(Field.GetIndex()).second) << PathOf(Class) << " repeats index " << Field.GetIndex();
				return true;
			});
		}
	}
}

TEST_F(RegistrySweep, EveryRegisteredTypeHoldsTogether)
{
	const std::vector<UObject*> Types = RegisteredTypes();
	// The types the program links would sweep clean: without the system's module libraries there is nothing to sweep.
	const int32 FromSystem = int32(std::count_if(Types.begin(), Types.end(),
		[](const UObject* Type) { return SystemPackages().contains(std::string(Type->GetPackage()->GetName().View())); }));
	ASSERT_GT(FromSystem, 0) << "no module library of the system was found and loaded";
	for (UObject* Type : Types)
	{
		SCOPED_TRACE(PathOf(Type));
		ASSERT_TRUE(Type->GetOuter());
		EXPECT_TRUE(Type->GetPackage()->IsA(UPackage::StaticClass()));
		if (UStruct* Struct = Cast<UStruct>(Type))
		{
			CheckLayout(Struct);
			CheckAssignableDelegates(Struct);
		}
		if (UFunction* Function = Cast<UFunction>(Type))
		{
			if (Function->HasAnyFunctionFlags(FUNC_Native) && !Function->IsA(UDelegateFunction::StaticClass()))
			{
				EXPECT_TRUE(Function->Func) << "a native function without its thunk";
			}
		}
		if (UClass* Class = Cast<UClass>(Type)) CheckClass(Class);
		if (UEnum* Enum = Cast<UEnum>(Type)) { EXPECT_GT(Enum->NumEnums(), 0); }
	}
}

namespace
{
	// Native functions whose bodies do real work, by path
	// ("/Script/Module.Class:Function"); none of the modules has one yet. Every
	// other native function with a result is a placeholder: whatever it is
	// given, it answers the default of its result's type.
	const std::set<std::string> FunctionsWithBodies = {};

	// Test-only modules whose functions exist to be called.
	bool IsTestFixture(const UObject* Object)
	{
		return Object->GetPackage()->GetName().EndsWith("Fixtures");
	}

	bool IsPlaceholder(const UFunction* Function)
	{
		return Function->HasAnyFunctionFlags(FUNC_Native) && !Function->IsA(UDelegateFunction::StaticClass()) &&
			Function->GetReturnProperty() && !Function->GetOwnerClass()->HasAnyClassFlags(CLASS_Interface) && !IsTestFixture(Function) &&
			!FunctionsWithBodies.contains(PathOf(Function));
	}
}

TEST_F(RegistrySweep, EveryPlaceholderAnswersTheDefaultOfItsResult)
{
	// Called with default inputs on an object of its class whose every field holds something other
	// than its default, so that a placeholder that answers a field shows. The object is built as a
	// class default object is (abstract classes allow that), on which Blueprints call static functions.
	std::map<UClass*, UObject*> Filled;
	int32 Called = 0;
	for (UObject* Type : RegisteredTypes())
	{
		UFunction* Function = Cast<UFunction>(Type);
		if (!Function || !IsPlaceholder(Function)) continue;
		UClass* Class = Function->GetOwnerClass();
		UObject*& Object = Filled[Class];
		if (!Object)
		{
			Object = StaticConstructObject_Internal(Class, GetTransientPackage(), MakeUniqueObjectName(GetTransientPackage(), Class),
				RF_ClassDefaultObject | RF_ArchetypeObject);
			ReflectionTest::SetNonDefaultValues(Object);
		}
		ReflectionTest::FParameterRecord Record(Function);
		ReflectionTest::ExpectDefaultResult(Object, Record);
		++Called;
	}
	for (const auto& [Class, Object] : Filled) Object->ConditionalBeginDestroy();
	EXPECT_GT(Called, 0);
}
