/*
 * Checks script delegates through reflection: who owns their signature functions, how a broadcast
 * reaches bound listeners, and how single-cast delegates hand results back. Each test starts with
 * a new broadcaster; listeners are bound straight into the delegate value stored in one of its
 * properties. The tests then call the broadcaster's functions by name with a parameter record, and
 * read the outcome from the listener's fields or from the same record after the call.
 */
#include "FixtureListener.h"
#include "FixtureModule.h"
#include "ParmsRecord.h"
#include "UObject/Package.h"

namespace
{
	class DelegateTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			// The module has to be loaded before the lookup, because the class sought next is
			// registered by it.
			LoadFixtureModule();
			BroadcasterClass = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureBroadcaster");
			Broadcaster = NewObject<UObject>(nullptr, BroadcasterClass);
		}

		UFixtureListener* NewListener() const
		{
			// The static_cast is unchecked, so it relies on the class at this path being the one
			// UFixtureListener declares.
			return static_cast<UFixtureListener*>(
				NewObject<UObject>(nullptr, FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureListener")));
		}

		// The delegate value of Owner's property Name.
		template <typename DelegateType>
		static DelegateType& DelegateOf(UObject* Owner, const char* Name)
		{
			// The reference points into Owner's own memory, so binding through it changes Owner,
			// and it must not be used once Owner is gone. Name must be an existing property and
			// DelegateType its value type: FScriptDelegate for a single-cast property,
			// FMulticastScriptDelegate for a multicast one.
			return *Owner->GetClass()->FindPropertyByName(Name)->ContainerPtrToValuePtr<DelegateType>(Owner);
		}
		static void Bind(FMulticastScriptDelegate& Delegate, UObject* Object, const char* Function)
		{
			FScriptDelegate Binding;
			Binding.BindUFunction(Object, Function);
			Delegate.AddUnique(Binding);
		}

		// Calls Owner's function Name through reflection with Fill setting the record.
		template <typename FillType>
		static std::unique_ptr<FParmsRecord> Call(UObject* Owner, const char* Name, FillType&& Fill)
		{
			UFunction* Function = Owner->FindFunctionChecked(Name);
			// The record is laid out from the function's own parameters. ProcessEvent works on
			// that memory in place, so out parameters and the return value can be read from the
			// returned record after the call.
			auto Parms = std::make_unique<FParmsRecord>(Function);
			Fill(*Parms);
			Owner->ProcessEvent(Function, Parms->Data());
			return Parms;
		}
		static void Change(UObject* Owner, int32 Value)
		{
			Call(Owner, "Change", [Value](FParmsRecord& Parms) { Parms.Get<int32>("Value") = Value; });
		}

		UClass* BroadcasterClass = nullptr;
		UObject* Broadcaster = nullptr;
	};
}

TEST_F(DelegateTest, SignaturesBelongToTheirPackageOrTheirOwningClass)
{
	UPackage* Package = FindChecked<UPackage>("/Script/CoreUObjectFixtures");
	UDelegateFunction* Changed = FindChecked<UDelegateFunction>("/Script/CoreUObjectFixtures.FixtureChangedDelegate__DelegateSignature");
	ASSERT_TRUE(Changed);
	EXPECT_EQ(Changed->GetOuter(), Package);
	// Masking with both flags and comparing with both demands that each bit is set; a plain
	// non-zero test would pass with only one of them.
	EXPECT_EQ(Changed->FunctionFlags & (FUNC_Delegate | FUNC_MulticastDelegate), FUNC_Delegate | FUNC_MulticastDelegate);
	UDelegateFunction* Score = FindChecked<UDelegateFunction>("/Script/CoreUObjectFixtures.FixtureScoreDelegate__DelegateSignature");
	EXPECT_FALSE(Score->HasAnyFunctionFlags(FUNC_MulticastDelegate));
	EXPECT_TRUE(Score->GetReturnProperty());

	// Two classes each own a signature of the same name.
	UClass* OtherClass = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureOtherBroadcaster");
	UDelegateFunction* Pinged =
		FindChecked<UDelegateFunction>("/Script/CoreUObjectFixtures.FixtureBroadcaster:OnFixturePinged__DelegateSignature");
	UDelegateFunction* OtherPinged =
		FindChecked<UDelegateFunction>("/Script/CoreUObjectFixtures.FixtureOtherBroadcaster:OnFixturePinged__DelegateSignature");
	ASSERT_TRUE(Pinged && OtherPinged);
	EXPECT_EQ(Pinged->GetOuter(), BroadcasterClass);
	EXPECT_EQ(OtherPinged->GetOuter(), OtherClass);
	// The differing counts, 1 and 2, show that the two paths lead to distinct signatures although
	// their short names are equal.
	EXPECT_EQ(Pinged->NumParms, 1);
	EXPECT_EQ(OtherPinged->NumParms, 2);

	const FMulticastDelegateProperty* OnPinged = CastField<FMulticastDelegateProperty>(BroadcasterClass->FindPropertyByName("OnPinged"));
	ASSERT_TRUE(OnPinged);
	EXPECT_EQ(OnPinged->SignatureFunction, Pinged);
	EXPECT_TRUE(OnPinged->HasAnyPropertyFlags(CPF_BlueprintAssignable));
	EXPECT_FALSE(OnPinged->HasAnyPropertyFlags(CPF_BlueprintCallable));
	const FProperty* OnChanged = BroadcasterClass->FindPropertyByName("OnChanged");
	// HasAllPropertyFlags is needed here, since the any-variant would also accept OnPinged's case
	// of being assignable but not callable.
	EXPECT_TRUE(OnChanged->HasAllPropertyFlags(CPF_BlueprintAssignable | CPF_BlueprintCallable));
	EXPECT_EQ(CastField<FMulticastDelegateProperty>(OtherClass->FindPropertyByName("OnPinged"))->SignatureFunction, OtherPinged);
	EXPECT_EQ(CastField<FDelegateProperty>(BroadcasterClass->FindPropertyByName("Scorer"))->SignatureFunction, Score);
}

TEST_F(DelegateTest, BroadcastReachesEveryLiveBinding)
{
	UFixtureListener* First = NewListener();
	UFixtureListener* Second = NewListener();
	FMulticastScriptDelegate& OnChanged = DelegateOf<FMulticastScriptDelegate>(Broadcaster, "OnChanged");
	// Broadcasting with nothing bound must do no harm. The count of one call after the next
	// broadcast also shows that this value never reaches a listener bound later.
	Change(Broadcaster, 1);
	Bind(OnChanged, First, "HandleChanged");
	Bind(OnChanged, First, "HandleChanged");
	Bind(OnChanged, Second, "HandleChanged");
	EXPECT_EQ(OnChanged.NumBindings(), 2) << "a binding is added once";

	Change(Broadcaster, 7);
	EXPECT_EQ(First->LastValue, 7);
	EXPECT_EQ(First->Calls, 1);
	EXPECT_EQ(Second->LastValue, 7);

	// The test leaves Second's binding in the list, so the next broadcast meets a dead object.
	// First must still be called, taking its count from 1 to 2.
	Second->ConditionalBeginDestroy();
	Change(Broadcaster, 8);
	EXPECT_EQ(First->LastValue, 8) << "bindings whose object is gone are skipped";
	EXPECT_EQ(First->Calls, 2);

	// Class-owned delegates of the same name carry their own parameters.
	Bind(DelegateOf<FMulticastScriptDelegate>(Broadcaster, "OnPinged"), First, "HandlePinged");
	Call(Broadcaster, "Ping", [](FParmsRecord& Parms) { Parms.Get<FString>("Message") = "hello"; });
	EXPECT_EQ(First->LastMessage, "hello");
	UObject* Other = NewObject<UObject>(nullptr, FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureOtherBroadcaster"));
	// The other class's signature takes two parameters, so it needs a handler of its own. The 3
	// sent below differs from the earlier 7 and 8, so finding it in LastValue shows that this call
	// arrived.
	Bind(DelegateOf<FMulticastScriptDelegate>(Other, "OnPinged"), First, "HandleOtherPinged");
	Call(Other, "Ping", [](FParmsRecord& Parms) {
		Parms.Get<int32>("Count") = 3;
		Parms.Get<bool>("bLoud") = true;
	});
	EXPECT_EQ(First->LastValue, 3);
}

TEST_F(DelegateTest, SingleCastDelegatesCopyOutParametersBackAndAnswerDefaultsUnbound)
{
	UFixtureListener* Listener = NewListener();
	// The deduced return type is a plain bool, so the answer is copied out before the temporary
	// record is destroyed.
	const auto Ask = [this] { return Call(Broadcaster, "Ask", [](FParmsRecord&) {})->Get<bool>("ReturnValue"); };
	const auto Score = [this](int32 Bonus) {
		return Call(Broadcaster, "Score", [Bonus](FParmsRecord& Parms) {
			Parms.Get<FString>("Text") = "abcd";
			Parms.Get<int32>("Bonus") = Bonus;
		});
	};
	// The unbound cases must run before the bindings further down, as nothing unbinds the
	// delegates again.
	EXPECT_FALSE(Ask()) << "unbound, the caller's bool comes back unchanged";
	std::unique_ptr<FParmsRecord> Unbound = Score(1);
	EXPECT_EQ(Unbound->Get<int32>("ReturnValue"), 0) << "unbound, the result is its type's default";
	EXPECT_EQ(Unbound->Get<int32>("Bonus"), 1);

	DelegateOf<FScriptDelegate>(Broadcaster, "Query").BindUFunction(Listener, "AnswerQuery");
	DelegateOf<FScriptDelegate>(Broadcaster, "Scorer").BindUFunction(Listener, "ScoreText");
	EXPECT_TRUE(Ask()) << "the out parameter named ReturnValue is copied back";
	std::unique_ptr<FParmsRecord> Bound = Score(1);
	// The same input gave 0 while unbound. Bonus went in as 1 and comes back as 10, so the
	// handler's write to its parameter travelled through the delegate into the caller's record.
	EXPECT_EQ(Bound->Get<int32>("ReturnValue"), 4);
	EXPECT_EQ(Bound->Get<int32>("Bonus"), 10);
}

TEST_F(DelegateTest, BindingsWhoseParametersDifferFromTheSignatureAreSkipped)
{
	UFixtureListener* Wrong = NewListener();
	UFixtureListener* Right = NewListener();
	FMulticastScriptDelegate& OnChanged = DelegateOf<FMulticastScriptDelegate>(Broadcaster, "OnChanged");
	// Two unusable bindings, one with other parameters and one whose name should match no
	// function, share the list with a good one. They must neither run nor keep Right from
	// receiving 5.
	Bind(OnChanged, Wrong, "HandlePinged");
	Bind(OnChanged, Wrong, "NoSuchFunction");
	Bind(OnChanged, Right, "HandleChanged");
	Change(Broadcaster, 5);
	EXPECT_EQ(Wrong->Calls, 0) << "a string handler never reads an int32 record";
	EXPECT_EQ(Right->LastValue, 5);
}
