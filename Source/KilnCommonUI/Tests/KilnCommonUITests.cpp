/*
 * Tests the two widget bases the way content uses them, through script classes derived from them
 * and events bound by name. A listener class gets script events whose lambdas write what they
 * receive into a local array; the event is then fired and the array compared. Press and release
 * are fired with a hand-filled parameter record, the tab event through the module's own exported
 * broadcast function. The remaining tests fix the registered shape, the defaults and the exports.
 */
#include "FunctionTestSupport.h"
#include "ModuleTest.h"
#include "SerializationTestSupport.h"
#include "UObject/ScriptClass.h"
#include "UObject/ScriptDelegates.h"

using namespace ReflectionTest;

namespace
{
	// What a Blueprint listener heard: the event's name and the button it was given.
	struct FHeard
	{
		FString Event;
		UObject* Button;
		// Lets whole arrays of records be compared at once; buttons are equal only if they are the
		// same object.
		bool operator==(const FHeard&) const = default;
	};

	// Returns a reference into the widget, so binding through it changes the widget itself.
	// Reflection also reaches the button's events, which are protected in C++.
	FMulticastScriptDelegate& EventOf(UObject* Widget, const char* Name)
	{
		return ValueOf<FMulticastScriptDelegate>(Widget, Name);
	}

	// A binding is an object plus a function name. AddUnique drops an equal pair, so binding the
	// same listener and function twice still gives one call.
	void Bind(FMulticastScriptDelegate& Event, UObject* Listener, const char* Function)
	{
		FScriptDelegate Binding;
		Binding.BindUFunction(Listener, Function);
		Event.AddUnique(Binding);
	}
}

class KilnCommonUITest : public TModuleTest<"KilnCommonUI">
{
protected:
	static UClass* Button() { return Types().Class("KilnCommonButtonBase"); }
	static UClass* TabList() { return Types().Class("KilnCommonTabListWidgetBase"); }
	// The click signature is registered by CommonUI, so it is looked up in that module's types and
	// not in this one's.
	static UDelegateFunction* Clicked() { return Types("CommonUI").Delegate("CommonButtonBaseClicked"); }
	static UDelegateFunction* TabSelected() { return Types().Delegate("KilnCommonTabListWidgetBase.KilnOnTabSelectedWithButton"); }
};

// Both are concrete: content derives widget Blueprints from them directly.
TEST_F(KilnCommonUITest, RegistersTwoWidgetBasesAndTheTabSelectionSignature)
{
	ExpectDefaultModule("KilnCommonUI", {.Classes = 2, .DelegateSignatures = 1});
	const std::pair<UClass*, const char*> Cases[] = {
		{Button(), "/Script/CommonUI.CommonButtonBase"},
		{TabList(), "/Script/CommonUI.CommonTabListWidgetBase"},
	};
	for (const auto& [Class, Super] : Cases)
	{
		ExpectExportedBlueprintClass(Class, Super);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_EditInlineNew | CLASS_DefaultToInstanced)) << "from the user widget";
		UClass* Content = MakeScriptClass(Class);
		// Stops the test here on failure, because the next line creates an object of this class.
		ASSERT_TRUE(Content);
		EXPECT_TRUE(NewObject<UObject>(nullptr, Content));
	}

	UDelegateFunction* Signature = TabSelected();
	EXPECT_EQ(Signature->GetOuter(), TabList());
	// Masking ignores the other function flags, and comparing with the full mask demands both; a
	// bare test of the masked value would pass with one of them.
	EXPECT_EQ(Signature->FunctionFlags & (FUNC_Delegate | FUNC_MulticastDelegate), FUNC_Delegate | FUNC_MulticastDelegate);
	ExpectParams(Signature, {{"TabId", "FName", InParam}, {"TabButton", "UCommonButtonBase*", InParam}});
}

TEST_F(KilnCommonUITest, EventsAreAssignableInBlueprintsAndStartUnbound)
{
	ExpectOwnProperties(Button(),
		{
			{"OnButtonBasePressed", "FCommonButtonBaseClicked", BlueprintAssignableDeclared | ProtectedMember, "KilnCommonButtonBase"},
			{"OnButtonBaseReleased", "FCommonButtonBaseClicked", BlueprintAssignableDeclared | ProtectedMember, "KilnCommonButtonBase"},
		});
	ExpectOwnProperties(TabList(),
		{
			{"OnTabSelectedWithButton", "FKilnOnTabSelectedWithButton", BlueprintAssignableDeclared | PublicMember,
				"KilnCommonTabListWidgetBase"},
		});
	for (const char* Name : {"OnButtonBasePressed", "OnButtonBaseReleased"})
	{
		FMulticastDelegateProperty* Event = FindProperty<FMulticastDelegateProperty>(Button(), Name);
		EXPECT_TRUE(Event->HasAnyPropertyFlags(CPF_BlueprintAssignable)) << Name;
		// The same signature object is expected, not merely an equal one, so a function that fits
		// the common button's click also fits press and release.
		EXPECT_EQ(Event->SignatureFunction, Clicked()) << Name << " carries what the common button's click carries";
	}
	FMulticastDelegateProperty* Selected = FindProperty<FMulticastDelegateProperty>(TabList(), "OnTabSelectedWithButton");
	EXPECT_TRUE(Selected->HasAnyPropertyFlags(CPF_BlueprintAssignable));
	EXPECT_EQ(Selected->SignatureFunction, TabSelected());

	ExpectDefaults(Button(), {{"OnButtonBasePressed", "[]"}, {"OnButtonBaseReleased", "[]"}});
	ExpectDefaults(TabList(), {{"OnTabSelectedWithButton", "[]"}});
}

// Each event reaches only what is bound to it, with the button it announces.
TEST_F(KilnCommonUITest, PressAndReleaseEachCallOnlyTheirOwnBindings)
{
	TArray<FHeard> Heard;
	UClass* ListenerClass = MakeScriptClass(Button());
	for (const char* Event : {"HeardPressed", "HeardReleased"})
	{
		// Heard is captured by reference and outlives the calls; Event is captured by value
		// because the loop variable moves on. The signature supplies the layout by which Button is
		// found in the raw parameter memory.
		ASSERT_TRUE(AddScriptEvent(ListenerClass, Event, Clicked(), [&Heard, Event](UObject*, void* Parms) {
			Heard.Add({Event, ValueOf<UObject*>(Clicked(), Parms, "Button")});
		}));
	}
	UObject* Listener = NewObject<UObject>(nullptr, ListenerClass);
	UObject* Widget = NewObject<UObject>(nullptr, Button());
	Bind(EventOf(Widget, "OnButtonBasePressed"), Listener, "HeardPressed");
	Bind(EventOf(Widget, "OnButtonBaseReleased"), Listener, "HeardReleased");

	// One record serves both broadcasts, since the two events share a signature.
	FParameterRecord Click(Clicked());
	Click.Param<UObject*>("Button") = Widget;
	EventOf(Widget, "OnButtonBasePressed").ProcessMulticastDelegate(Click.Get(), Clicked());
	// Checking between the two broadcasts shows that the press did not reach the release binding;
	// a single check at the end would not tell which broadcast made which entry.
	EXPECT_EQ(Heard, (TArray<FHeard>{{"HeardPressed", Widget}}));
	EventOf(Widget, "OnButtonBaseReleased").ProcessMulticastDelegate(Click.Get(), Clicked());
	EXPECT_EQ(Heard, (TArray<FHeard>{{"HeardPressed", Widget}, {"HeardReleased", Widget}}));
}

// The broadcast function packs the tab and its button and every binding receives both unchanged.
TEST_F(KilnCommonUITest, TabSelectionReachesEveryBindingWithTheTabAndItsButton)
{
	using FBroadcast = void (*)(const FMulticastScriptDelegate&, FName, UObject*);
	// The cast checks nothing, so FBroadcast has to agree with the signature spelled in the symbol
	// name. UObject* can stand in for UCommonButtonBase* because both are passed as plain object
	// pointers.
	auto Broadcast = reinterpret_cast<FBroadcast>(ExportedSymbol("KilnCommonUI",
		"UKilnCommonTabListWidgetBase::FKilnOnTabSelectedWithButton_DelegateWrapper(FMulticastScriptDelegate const&, FName, "
		"UCommonButtonBase*)"));
	ASSERT_TRUE(Broadcast);

	struct FSelection
	{
		int32 Listener;
		FName TabId;
		UObject* TabButton;
		bool operator==(const FSelection&) const = default;
	};
	TArray<FSelection> Heard;
	UClass* ListenerClass = MakeScriptClass(TabList());
	UDelegateFunction* Signature = TabSelected();
	UObject* Widget = NewObject<UObject>(nullptr, TabList());
	// Each turn adds one event, HeardTab1 or HeardTab2, and binds it on a new listener. Index is
	// captured by value, so each record tells which binding was called.
	for (int32 Index : {1, 2})
	{
		const FString Name = FString::Printf("HeardTab%d", Index);
		ASSERT_TRUE(AddScriptEvent(ListenerClass, FName(Name.View()), Signature, [&Heard, Index, Signature](UObject*, void* Parms) {
			Heard.Add({Index, ValueOf<FName>(Signature, Parms, "TabId"), ValueOf<UObject*>(Signature, Parms, "TabButton")});
		}));
		Bind(EventOf(Widget, "OnTabSelectedWithButton"), NewObject<UObject>(nullptr, ListenerClass), *Name);
	}

	UObject* TabButton = NewObject<UObject>(nullptr, Button());
	Broadcast(EventOf(Widget, "OnTabSelectedWithButton"), "Inventory", TabButton);
	// An empty selection is passed on like any other and is not filtered out.
	Broadcast(EventOf(Widget, "OnTabSelectedWithButton"), NAME_None, nullptr);
	// Two broadcasts to two bindings give four records, and the array also fixes their order:
	// listener 1 before listener 2 within each broadcast.
	EXPECT_EQ(Heard,
		(TArray<FSelection>{{1, "Inventory", TabButton}, {2, "Inventory", TabButton}, {1, NAME_None, nullptr}, {2, NAME_None, nullptr}}));
}

// The handler's body is a placeholder: whatever it is given, the tab list is as it was
// and none of its listeners hears anything.
TEST_F(KilnCommonUITest, HandlingASelectedTabButtonChangesNothing)
{
	ExpectFunctions(TabList(),
		{{"OnHandleTabButtonSelected", BlueprintCallable | FUNC_Private,
			{{"SelectedTabButton", "UCommonButtonBase*", InParam}, {"ButtonIndex", "int32", InParam}}}});
	EXPECT_EQ(Button()->Children, nullptr);

	int32 Heard = 0;
	UClass* ListenerClass = MakeScriptClass(TabList());
	ASSERT_TRUE(AddScriptEvent(ListenerClass, "HeardTab", TabSelected(), [&Heard](UObject*, void*) { ++Heard; }));
	UObject* Widget = NewObject<UObject>(nullptr, TabList());
	Bind(EventOf(Widget, "OnTabSelectedWithButton"), NewObject<UObject>(nullptr, ListenerClass), "HeardTab");
	// Taken after the binding is made, so a later difference can only come from the calls.
	const TArray<uint8> Before = SaveObject(Widget);

	UObject* TabButton = NewObject<UObject>(nullptr, Button());
	// Covers a null button, a negative index and the largest int32, besides an ordinary pair.
	const std::pair<UObject*, int32> Calls[] = {{nullptr, 0}, {TabButton, 0}, {TabButton, -1}, {TabButton, 2147483647}};
	for (const auto& [SelectedButton, Index] : Calls)
	{
		// The handler is private in C++, so it is found by name and called through reflection with
		// a fresh record each turn.
		FParameterRecord Call(TabList()->FindFunctionByName("OnHandleTabButtonSelected"));
		Call.Param<UObject*>("SelectedTabButton") = SelectedButton;
		Call.Param<int32>("ButtonIndex") = Index;
		Call.Call(Widget);
	}
	EXPECT_EQ(SaveObject(Widget), Before);
	EXPECT_EQ(Heard, 0);
}

TEST_F(KilnCommonUITest, ExportsBothClassesTheHandlerAndTheBroadcastFunction)
{
	// The macro on a class exports its private members too, which is why the handler is listed;
	// int32 appears as int in symbol names.
	ExpectExports("KilnCommonUI",
		{
			"UKilnCommonButtonBase::UKilnCommonButtonBase()",
			"UKilnCommonButtonBase::GetPrivateStaticClass()",
			"UKilnCommonTabListWidgetBase::UKilnCommonTabListWidgetBase()",
			"UKilnCommonTabListWidgetBase::GetPrivateStaticClass()",
			"UKilnCommonTabListWidgetBase::OnHandleTabButtonSelected(UCommonButtonBase*, int)",
			"UKilnCommonTabListWidgetBase::FKilnOnTabSelectedWithButton_DelegateWrapper(FMulticastScriptDelegate const&, FName, "
			"UCommonButtonBase*)",
		});
}
