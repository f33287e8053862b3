/*
 * Checks the UndoableActions module through reflection, reaching its types and even private
 * members by name. The tests go from what is registered, through member types and default values,
 * to behaviour: how the component's maps tell keys apart, and how a handler class can be derived
 * and stored. The last one looks at the exported symbols.
 */
#include "Engine/TimerHandle.h"
#include "ModuleTest.h"
#include "UObject/ScriptClass.h"

using namespace ReflectionTest;

// The string in the base names the module that Types() searches. SetKey is shared here because the
// key's member is private and C++ code can't assign it directly.
class UndoableActionsTest : public TModuleTest<"UndoableActions">
{
protected:
	// Sets the key's only member through reflection, as the editor does.
	static void SetKey(void* Key, int32 Value) { ValueOf<int32>(Types().Struct("ActionPredictionKey"), Key, "_keyValue") = Value; }
};

TEST_F(UndoableActionsTest, RegistersTwoClassesAndFiveStructures)
{
	// Totals for the whole module; a new reflected class or structure has to be counted here.
	ExpectGameModule("UndoableActions", {.Classes = 2, .Structures = 5});

	UClass* Component = Types().Class("UndoableActionsComponent");
	ExpectExportedBlueprintClass(Component, "/Script/Engine.ActorComponent");
	EXPECT_TRUE(Component->HasAnyClassFlags(CLASS_DefaultToInstanced)) << "from the engine base";
	EXPECT_TRUE(Component->HasMetaData("BlueprintSpawnableComponent"));
	EXPECT_EQ(Component->Children, nullptr) << "no functions";

	UClass* Handler = Types().Class("BaseReversibleInstantActionHandler");
	EXPECT_EQ(Handler->GetSuperClass(), UObject::StaticClass());
	// RequiredAPI comes from the export macro on the class itself, and Abstract from its UCLASS
	// mark.
	EXPECT_TRUE(Handler->HasAllClassFlags(CLASS_Abstract | CLASS_Native | CLASS_RequiredAPI));
	// The handler names no config file of its own, so it takes the setting inherited from UObject.
	EXPECT_EQ(Handler->ClassConfigName, FName("Engine"));
	EXPECT_EQ(Handler->GetMetaData("IsBlueprintBase"), "true");
	EXPECT_EQ(Handler->GetMetaData("BlueprintType"), "true");
	EXPECT_EQ(Handler->ChildProperties, nullptr);
	EXPECT_EQ(Handler->Children, nullptr);

	for (const char* Name :
		{"ActionPredictionKey", "ExecuteInstantActionParams", "InstantActionList", "PendingInstantAction", "PendingInstantActionList"})
	{
		ExpectBlueprintStruct(Types().Struct(Name));
	}
}

TEST_F(UndoableActionsTest, MembersCarryTheirTypesFlagsAndCategories)
{
	// The closing true in a row goes with the AllowPrivateAccess mark, which private members need
	// before Blueprints may use them. Here that is the key's value and, further down, the
	// component's two maps.
	ExpectOwnProperties(Types().Struct("ActionPredictionKey"),
		{
			{"_keyValue", "int32", EditAnywhereBlueprintReadWrite | PrivateMember, "ActionPredictionKey", true},
		});
	ExpectOwnProperties(Types().Struct("ExecuteInstantActionParams"),
		{
			{"PredictionKey", "FActionPredictionKey", EditAnywhereBlueprintReadWrite | PublicMember, "ExecuteInstantActionParams"},
			{"PredictionDelay", "float", EditAnywhereBlueprintReadWrite | PublicMember, "ExecuteInstantActionParams"},
		});
	ExpectOwnProperties(Types().Struct("InstantActionList"),
		{
			{"Actions", "TArray<UBaseReversibleInstantActionHandler*>", EditAnywhereBlueprintReadWrite | PublicMember, "InstantActionList"},
		});
	// The timer handle's flags lack Blueprint access, unlike those of the handler beside it.
	ExpectOwnProperties(Types().Struct("PendingInstantAction"),
		{
			{"Handler", "UBaseReversibleInstantActionHandler*", EditAnywhereBlueprintReadWrite | PublicMember, "PendingInstantAction"},
			{"TimerHandle", "FTimerHandle", EditAnywhere | PublicMember, "PendingInstantAction"},
		});
	ExpectOwnProperties(Types().Struct("PendingInstantActionList"),
		{
			{"Actions", "TArray<FPendingInstantAction>", EditAnywhereBlueprintReadWrite | PublicMember, "PendingInstantActionList"},
		});
	ExpectOwnProperties(Types().Class("UndoableActionsComponent"),
		{
			{"_pendingInstantActionHandlers", "TMap<FActionPredictionKey, FPendingInstantActionList>",
				EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "UndoableActionsComponent", true},
			{"_predictedInstantActionHandlers", "TMap<FActionPredictionKey, FInstantActionList>",
				EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "UndoableActionsComponent", true},
		});
	// The full path shows that the member uses the engine's structure and not another of the same
	// name.
	EXPECT_EQ(FindProperty<FStructProperty>(Types().Struct("PendingInstantAction"), "TimerHandle")->Struct->GetPathName(),
		"/Script/Engine.TimerHandle");
}

TEST_F(UndoableActionsTest, StructuresStartWithZeroKeysNullHandlersAndEmptyLists)
{
	// The key is a nested structure, so its default is written as an object with its one member.
	ExpectDefaults(Types().Struct("ExecuteInstantActionParams"), {{"PredictionKey", R"({"_keyValue":0})"}, {"PredictionDelay", "0.0"}});
	ExpectDefaults(Types().Struct("PendingInstantAction"), {{"Handler", "null"}});
	ExpectDefaults(Types().Struct("InstantActionList"), {{"Actions", "[]"}});
	ExpectDefaults(Types().Struct("PendingInstantActionList"), {{"Actions", "[]"}});

	UScriptStruct* PendingStruct = Types().Struct("PendingInstantAction");
	// The timer handle is checked on a real instance, by asking it whether it is valid, and not by
	// comparing a printed default.
	FStructValue Pending(PendingStruct);
	EXPECT_FALSE(ValueOf<FTimerHandle>(PendingStruct, Pending.Get(), "TimerHandle").IsValid());
}

TEST_F(UndoableActionsTest, MapsKeepKeysThatHashAlikeApartByTheirValue)
{
	UClass* ComponentClass = Types().Class("UndoableActionsComponent");
	// Both maps use the same key type, so they go through the same steps. SCOPED_TRACE adds the
	// map's name to a failure message.
	for (const char* MapName : {"_pendingInstantActionHandlers", "_predictedInstantActionHandlers"})
	{
		SCOPED_TRACE(MapName);
		FMapProperty* Map = FindProperty<FMapProperty>(ComponentClass, MapName);
		EXPECT_EQ(CastField<FStructProperty>(Map->KeyProp)->Struct, Types().Struct("ActionPredictionKey"));
		ExpectDefaults(ComponentClass, {{MapName, "[]"}});

		UObject* Component = NewObject<UObject>(nullptr, ComponentClass);
		FScriptMapHelper Handlers(Map, Map->ContainerPtrToValuePtr<void>(Component));
		EXPECT_EQ(Handlers.Num(), 0) << "a new component starts empty";

		UScriptStruct* KeyStruct = Types().Struct("ActionPredictionKey");
		// Three separate keys with two values: 1, 2 and 2 again. The last tests that equality goes
		// by value and not by address.
		FStructValue First(KeyStruct), Second(KeyStruct), SecondAgain(KeyStruct);
		SetKey(First.Get(), 1);
		SetKey(Second.Get(), 2);
		SetKey(SecondAgain.Get(), 2);
		// Keys 1 and 2 give the same hash, so the hash can't separate them and a lookup depends on
		// the comparison alone.
		EXPECT_EQ(KeyStruct->GetStructTypeHash(First.Get()), KeyStruct->GetStructTypeHash(Second.Get()));
		// Without a native comparison the reflected members are compared one by one. The key's
		// value must therefore stay a UPROPERTY: if it weren't, keys 1 and 2 would count as equal
		// and share an entry.
		EXPECT_FALSE(KeyStruct->HasAnyStructFlags(STRUCT_IdenticalNative)) << "compared member by member";
		EXPECT_FALSE(KeyStruct->CompareScriptStruct(First.Get(), Second.Get()));
		EXPECT_TRUE(KeyStruct->CompareScriptStruct(Second.Get(), SecondAgain.Get()));

		uint8* FirstValue = Handlers.FindOrAdd(First.Get());
		uint8* SecondValue = Handlers.FindOrAdd(Second.Get());
		EXPECT_EQ(Handlers.Num(), 2);
		EXPECT_NE(FirstValue, SecondValue);
		// SecondAgain also holds 2, so it must lead to the value already stored for Second, and
		// the count must stay at 2.
		EXPECT_EQ(Handlers.FindOrAdd(SecondAgain.Get()), Handlers.GetValuePtr(Handlers.FindMapIndexWithKey(Second.Get())));
		EXPECT_EQ(Handlers.Num(), 2) << "an equal key finds its entry";
		// Removing key 1 must leave key 2 in place although both hash alike. An index of -1 means
		// that no entry was found.
		EXPECT_TRUE(Handlers.RemovePair(First.Get()));
		EXPECT_EQ(Handlers.FindMapIndexWithKey(First.Get()), -1);
		EXPECT_NE(Handlers.FindMapIndexWithKey(Second.Get()), -1);
		// Each pass makes its own component, so each pass also starts its destruction.
		Component->ConditionalBeginDestroy();
	}
}

TEST_F(UndoableActionsTest, OnlyDerivedHandlersCanBeMade)
{
	UClass* Handler = Types().Class("BaseReversibleInstantActionHandler");
	EXPECT_EQ(StaticConstructObject_Internal(Handler, nullptr, NAME_None), nullptr) << "abstract: cannot be instanced";
	// The class is derived at run time and isn't abstract itself, so instances of it can be made
	// even though its parent refuses.
	UClass* Derived = CreateScriptClass(Handler, "/Game/UndoableActions", "OpenDoorHandler");
	// ASSERT stops the test here if the class is null, since the lines below depend on it; EXPECT
	// would carry on.
	ASSERT_TRUE(Derived);
	UObject* Instance = NewObject<UObject>(nullptr, Derived);
	ASSERT_TRUE(Instance);
	EXPECT_TRUE(Instance->IsA(Handler));

	// A list holds the derived handler through its base-typed element.
	UScriptStruct* ListStruct = Types().Struct("InstantActionList");
	// The array helper below works directly on this value's memory, so the value must outlive it.
	FStructValue List(ListStruct);
	FArrayProperty* Actions = FindProperty<FArrayProperty>(ListStruct, "Actions");
	FScriptArrayHelper Array(Actions, Actions->ContainerPtrToValuePtr<void>(List.Get()));
	// AddValue grows the array and returns the new element's index, GetRawPtr turns that into an
	// address, and the inner property writes the object pointer there.
	CastField<FObjectProperty>(Actions->Inner)->SetObjectPropertyValue(Array.GetRawPtr(Array.AddValue()), Instance);
	// The element type is the base class, which is why a handler of a derived class fits.
	EXPECT_EQ(CastField<FObjectProperty>(Actions->Inner)->PropertyClass, Handler);
	EXPECT_EQ(Array.Num(), 1);
}

TEST_F(UndoableActionsTest, ExportsBothClassesAndEachStructureConstruction)
{
	// The two classes are exported whole, while the structures put the macro on their constructors
	// alone. That is why a constructor is listed for each of the five.
	ExpectExports("UndoableActions",
		{
			"UUndoableActionsComponent::UUndoableActionsComponent()",
			"UUndoableActionsComponent::GetPrivateStaticClass()",
			"UBaseReversibleInstantActionHandler::UBaseReversibleInstantActionHandler()",
			"FActionPredictionKey::FActionPredictionKey()",
			"FActionPredictionKey::StaticStruct()",
			"FExecuteInstantActionParams::FExecuteInstantActionParams()",
			"FExecuteInstantActionParams::StaticStruct()",
			"FInstantActionList::FInstantActionList()",
			"FPendingInstantAction::FPendingInstantAction()",
			"FPendingInstantActionList::FPendingInstantActionList()",
			"FPendingInstantActionList::StaticStruct()",
		});
}
