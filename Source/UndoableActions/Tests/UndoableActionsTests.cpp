#include "Engine/TimerHandle.h"
#include "TypeTestSupport.h"
#include "UObject/ScriptClass.h"

using namespace ReflectionTest;

namespace
{
	constexpr EPropertyFlags EditAndBlueprint = CPF_Edit | CPF_BlueprintVisible;
	constexpr EPropertyFlags InstanceOnly = CPF_Edit | CPF_DisableEditOnTemplate;
}

class UndoableActionsTest : public ::testing::Test
{
protected:
	void SetUp() override { LoadModule("UndoableActions"); }

	static FString PathOf(const char* Name) { return FString("/Script/UndoableActions.") + Name; }
	static UScriptStruct* StructNamed(const char* Name) { return Find<UScriptStruct>(PathOf(Name).View()); }
	static UClass* ClassNamed(const char* Name) { return Find<UClass>(PathOf(Name).View()); }

	// Sets the key's only member through reflection, as the editor does.
	static void SetKey(void* Key, int32 Value)
	{
		FindProperty<FIntProperty>(StructNamed("ActionPredictionKey"), "_keyValue")->SetPropertyValue_InContainer(Key, Value);
	}
};

TEST_F(UndoableActionsTest, RegistersTwoClassesAndFiveStructures)
{
	ExpectGameModule("UndoableActions", {.Classes = 2, .Structures = 5});

	UClass* Component = ClassNamed("UndoableActionsComponent");
	ExpectExportedBlueprintClass(Component, "/Script/Engine.ActorComponent");
	EXPECT_TRUE(Component->HasAnyClassFlags(CLASS_DefaultToInstanced)) << "from the engine base";
	EXPECT_TRUE(Component->HasMetaData("BlueprintSpawnableComponent"));
	EXPECT_EQ(Component->Children, nullptr) << "no functions";

	UClass* Handler = ClassNamed("BaseReversibleInstantActionHandler");
	ASSERT_TRUE(Handler);
	EXPECT_EQ(Handler->GetSuperClass(), UObject::StaticClass());
	EXPECT_TRUE(Handler->HasAllClassFlags(CLASS_Abstract | CLASS_Native | CLASS_RequiredAPI));
	EXPECT_EQ(Handler->ClassConfigName, FName("Engine"));
	EXPECT_EQ(Handler->GetMetaData("IsBlueprintBase"), "true");
	EXPECT_EQ(Handler->GetMetaData("BlueprintType"), "true");
	EXPECT_EQ(Handler->ChildProperties, nullptr);
	EXPECT_EQ(Handler->Children, nullptr);

	for (const char* Name : {"ActionPredictionKey", "ExecuteInstantActionParams", "InstantActionList", "PendingInstantAction", "PendingInstantActionList"})
	{
		ExpectBlueprintStruct(StructNamed(Name));
	}
}

TEST_F(UndoableActionsTest, MembersCarryTheirTypesFlagsAndCategories)
{
	ExpectOwnProperties(StructNamed("ActionPredictionKey"), {
		{"_keyValue", "int32", EditAndBlueprint | CPF_NativeAccessSpecifierPrivate, "ActionPredictionKey", true},
	});
	ExpectOwnProperties(StructNamed("ExecuteInstantActionParams"), {
		{"PredictionKey", "FActionPredictionKey", EditAndBlueprint | CPF_NativeAccessSpecifierPublic, "ExecuteInstantActionParams"},
		{"PredictionDelay", "float", EditAndBlueprint | CPF_NativeAccessSpecifierPublic, "ExecuteInstantActionParams"},
	});
	ExpectOwnProperties(StructNamed("InstantActionList"), {
		{"Actions", "TArray<UBaseReversibleInstantActionHandler*>", EditAndBlueprint | CPF_NativeAccessSpecifierPublic, "InstantActionList"},
	});
	ExpectOwnProperties(StructNamed("PendingInstantAction"), {
		{"Handler", "UBaseReversibleInstantActionHandler*", EditAndBlueprint | CPF_NativeAccessSpecifierPublic, "PendingInstantAction"},
		{"TimerHandle", "FTimerHandle", CPF_Edit | CPF_NativeAccessSpecifierPublic, "PendingInstantAction"},
	});
	ExpectOwnProperties(StructNamed("PendingInstantActionList"), {
		{"Actions", "TArray<FPendingInstantAction>", EditAndBlueprint | CPF_NativeAccessSpecifierPublic, "PendingInstantActionList"},
	});
	ExpectOwnProperties(ClassNamed("UndoableActionsComponent"), {
		{"_pendingInstantActionHandlers", "TMap<FActionPredictionKey, FPendingInstantActionList>",
			InstanceOnly | CPF_BlueprintVisible | CPF_Transient | CPF_NativeAccessSpecifierPrivate, "UndoableActionsComponent", true},
		{"_predictedInstantActionHandlers", "TMap<FActionPredictionKey, FInstantActionList>",
			InstanceOnly | CPF_BlueprintVisible | CPF_Transient | CPF_NativeAccessSpecifierPrivate, "UndoableActionsComponent", true},
	});
	EXPECT_EQ(FindProperty<FStructProperty>(StructNamed("PendingInstantAction"), "TimerHandle")->Struct->GetPathName(), "/Script/Engine.TimerHandle");
}

TEST_F(UndoableActionsTest, StructuresStartWithZeroKeysNullHandlersAndEmptyLists)
{
	UScriptStruct* ParamsStruct = StructNamed("ExecuteInstantActionParams");
	FStructValue Params(ParamsStruct);
	const void* Key = FindProperty<FStructProperty>(ParamsStruct, "PredictionKey")->ContainerPtrToValuePtr<void>(Params.Get());
	EXPECT_EQ(FindProperty<FIntProperty>(StructNamed("ActionPredictionKey"), "_keyValue")->GetPropertyValue_InContainer(Key), 0);
	EXPECT_EQ(FindProperty<FFloatProperty>(ParamsStruct, "PredictionDelay")->GetPropertyValue_InContainer(Params.Get()), 0.0f);

	UScriptStruct* PendingStruct = StructNamed("PendingInstantAction");
	FStructValue Pending(PendingStruct);
	EXPECT_EQ(FindProperty<FObjectProperty>(PendingStruct, "Handler")->GetPropertyValue_InContainer(Pending.Get()), nullptr);
	const FTimerHandle* Timer = FindProperty<FStructProperty>(PendingStruct, "TimerHandle")->ContainerPtrToValuePtr<FTimerHandle>(Pending.Get());
	EXPECT_FALSE(Timer->IsValid());

	for (const char* Name : {"InstantActionList", "PendingInstantActionList"})
	{
		UScriptStruct* ListStruct = StructNamed(Name);
		FStructValue List(ListStruct);
		FArrayProperty* Actions = FindProperty<FArrayProperty>(ListStruct, "Actions");
		EXPECT_EQ(FScriptArrayHelper(Actions, Actions->ContainerPtrToValuePtr<void>(List.Get())).Num(), 0) << Name;
	}
}

TEST_F(UndoableActionsTest, MapsKeepKeysThatHashAlikeApartByTheirValue)
{
	UClass* ComponentClass = ClassNamed("UndoableActionsComponent");
	for (const char* MapName : {"_pendingInstantActionHandlers", "_predictedInstantActionHandlers"})
	{
		SCOPED_TRACE(MapName);
		FMapProperty* Map = FindProperty<FMapProperty>(ComponentClass, MapName);
		ASSERT_TRUE(Map);
		EXPECT_EQ(CastField<FStructProperty>(Map->KeyProp)->Struct, StructNamed("ActionPredictionKey"));
		EXPECT_EQ(FScriptMapHelper(Map, Map->ContainerPtrToValuePtr<void>(ComponentClass->GetDefaultObject())).Num(), 0);

		UObject* Component = NewObject<UObject>(nullptr, ComponentClass);
		FScriptMapHelper Handlers(Map, Map->ContainerPtrToValuePtr<void>(Component));
		EXPECT_EQ(Handlers.Num(), 0) << "a new component starts empty";

		UScriptStruct* KeyStruct = StructNamed("ActionPredictionKey");
		FStructValue First(KeyStruct), Second(KeyStruct), SecondAgain(KeyStruct);
		SetKey(First.Get(), 1);
		SetKey(Second.Get(), 2);
		SetKey(SecondAgain.Get(), 2);
		EXPECT_EQ(KeyStruct->GetStructTypeHash(First.Get()), KeyStruct->GetStructTypeHash(Second.Get()));
		EXPECT_FALSE(KeyStruct->HasAnyStructFlags(STRUCT_IdenticalNative)) << "compared member by member";
		EXPECT_FALSE(KeyStruct->CompareScriptStruct(First.Get(), Second.Get()));
		EXPECT_TRUE(KeyStruct->CompareScriptStruct(Second.Get(), SecondAgain.Get()));

		uint8* FirstValue = Handlers.FindOrAdd(First.Get());
		uint8* SecondValue = Handlers.FindOrAdd(Second.Get());
		EXPECT_EQ(Handlers.Num(), 2);
		EXPECT_NE(FirstValue, SecondValue);
		EXPECT_EQ(Handlers.FindOrAdd(SecondAgain.Get()), Handlers.GetValuePtr(Handlers.FindMapIndexWithKey(Second.Get())));
		EXPECT_EQ(Handlers.Num(), 2) << "an equal key finds its entry";
		EXPECT_TRUE(Handlers.RemovePair(First.Get()));
		EXPECT_EQ(Handlers.FindMapIndexWithKey(First.Get()), -1);
		EXPECT_NE(Handlers.FindMapIndexWithKey(Second.Get()), -1);
		Component->ConditionalBeginDestroy();
	}
}

TEST_F(UndoableActionsTest, OnlyDerivedHandlersCanBeMade)
{
	UClass* Handler = ClassNamed("BaseReversibleInstantActionHandler");
	EXPECT_EQ(StaticConstructObject_Internal(Handler, nullptr, NAME_None), nullptr) << "abstract: cannot be instanced";
	UClass* Derived = CreateScriptClass(Handler, "/Game/UndoableActions", "OpenDoorHandler");
	ASSERT_TRUE(Derived);
	UObject* Instance = NewObject<UObject>(nullptr, Derived);
	ASSERT_TRUE(Instance);
	EXPECT_TRUE(Instance->IsA(Handler));

	// A list holds the derived handler through its base-typed element.
	UScriptStruct* ListStruct = StructNamed("InstantActionList");
	FStructValue List(ListStruct);
	FArrayProperty* Actions = FindProperty<FArrayProperty>(ListStruct, "Actions");
	FScriptArrayHelper Array(Actions, Actions->ContainerPtrToValuePtr<void>(List.Get()));
	CastField<FObjectProperty>(Actions->Inner)->SetObjectPropertyValue(Array.GetRawPtr(Array.AddValue()), Instance);
	EXPECT_EQ(CastField<FObjectProperty>(Actions->Inner)->PropertyClass, Handler);
	EXPECT_EQ(Array.Num(), 1);
}

TEST_F(UndoableActionsTest, ExportsBothClassesAndEachStructureConstruction)
{
	ExpectExports("UndoableActions", {
		{"_ZN25UUndoableActionsComponentC1Ev", "UUndoableActionsComponent::UUndoableActionsComponent()"},
		{"_ZN25UUndoableActionsComponent21GetPrivateStaticClassEv", "UUndoableActionsComponent::GetPrivateStaticClass()"},
		{"_ZN35UBaseReversibleInstantActionHandlerC1Ev", "UBaseReversibleInstantActionHandler::UBaseReversibleInstantActionHandler()"},
		{"_ZN20FActionPredictionKeyC1Ev", "FActionPredictionKey::FActionPredictionKey()"},
		{"_ZN20FActionPredictionKey12StaticStructEv", "FActionPredictionKey::StaticStruct()"},
		{"_ZN27FExecuteInstantActionParamsC1Ev", "FExecuteInstantActionParams::FExecuteInstantActionParams()"},
		{"_ZN27FExecuteInstantActionParams12StaticStructEv", "FExecuteInstantActionParams::StaticStruct()"},
		{"_ZN18FInstantActionListC1Ev", "FInstantActionList::FInstantActionList()"},
		{"_ZN21FPendingInstantActionC1Ev", "FPendingInstantAction::FPendingInstantAction()"},
		{"_ZN25FPendingInstantActionListC1Ev", "FPendingInstantActionList::FPendingInstantActionList()"},
		{"_ZN25FPendingInstantActionList12StaticStructEv", "FPendingInstantActionList::StaticStruct()"},
	});
}
