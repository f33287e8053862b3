/*
 * Checks how classes list their notifying fields and how listeners subscribe to them. A class's
 * descriptor is reached through its default object and walks name and index pairs, the class's own
 * fields before inherited ones; the first three tests compare such walks and the identity of the
 * descriptors. The last test uses one live object, adding listeners, firing fields and removing
 * listeners by handle or by the owner pointer given at registration.
 */
#include "FieldNotification/NotifyFieldValueChanged.h"
#include "FixtureModule.h"

using UE::FieldNotification::FFieldId;
using UE::FieldNotification::IClassDescriptor;

namespace
{
	class FieldNotificationTest : public testing::Test
	{
	protected:
		void SetUp() override { LoadFixtureModule(); }

		static UClass* ClassOf(const char* Name)
		{
			// The formatted path is a temporary that lives until the end of this full expression,
			// so the view stays valid during the lookup.
			return FindChecked<UClass>(FString::Printf("/Script/CoreUObjectFixtures.%s", Name).View());
		}
		static const IClassDescriptor& DescriptorOf(UClass* Class)
		{
			// The descriptor is only reachable through an instance, and the default object serves
			// as one.
			INotifyFieldValueChanged* Notifier = Cast<INotifyFieldValueChanged>(Class->GetDefaultObject());
			check(Notifier);
			return Notifier->GetFieldNotificationDescriptor();
		}
		// "name:index" of every field the walk visits, in walk order.
		static TArray<FString> Walk(UClass* Class)
		{
			TArray<FString> Fields;
			DescriptorOf(Class).ForEachField(Class, [&Fields](FFieldId Field) {
				Fields.Add(FString::Printf("%s:%d", Field.GetName().GetChars(), Field.GetIndex()));
				// Returning true keeps the walk going; false would end it at this field.
				return true;
			});
			return Fields;
		}
	};
}

TEST_F(FieldNotificationTest, WalkVisitsOwnFieldsThenEachAncestorsWithChainIndices)
{
	const TArray<FString> Base = {"_name:0", "_count:1", "_items:2", "GetIsEmpty:3", "GetDouble:4"};
	EXPECT_EQ(Walk(ClassOf("FixtureViewModel")), Base) << "properties in declaration order, then getters by descending name";
	EXPECT_EQ(Walk(ClassOf("FixtureQuietViewModel")), Base);
	// The base fields hold indices 0 to 4, so the derived class continues at 5, yet its fields are
	// visited first: 5, 6, then 0 to 4. An inherited field thus keeps its index in a derived
	// class.
	TArray<FString> Detail = {"_detail:5", "_progress:6"};
	Detail.Append(Base);
	EXPECT_EQ(Walk(ClassOf("FixtureDetailViewModel")), Detail) << "indices continue past every ancestor's fields";

	// More than sixteen members take the header tool's reordering.
	TArray<FString> Large;
	// The position in this array is the expected index, so GetBeta must come out as "GetBeta:7"
	// and GetAlpha as "GetAlpha:16".
	const char* Order[] = {"_field00", "_field14", "_field13", "_field12", "_field11", "_field10", "_field09", "GetBeta", "_field08",
		"_field06", "_field05", "_field04", "_field03", "_field02", "_field01", "_field07", "GetAlpha"};
	for (int32 Index = 0; Index < 17; ++Index) Large.Add(FString::Printf("%s:%d", Order[Index], Index));
	EXPECT_EQ(Walk(ClassOf("FixtureLargeViewModel")), Large);

	UClass* Root = FindChecked<UClass>("/Script/ModelViewViewModel.MVVMViewModelBase");
	EXPECT_TRUE(Root->ImplementsInterface(FindChecked<UClass>("/Script/CoreUObject.NotifyFieldValueChanged")));
	EXPECT_TRUE(Walk(Root).IsEmpty());
}

TEST_F(FieldNotificationTest, WalkStopsAsSoonAsTheCallbackSaysSo)
{
	UClass* Detail = ClassOf("FixtureDetailViewModel");
	// The class has two fields of its own. Stopping after 2 ends on the last of them and must not
	// run on into the parent, while 3 ends on the parent's first field.
	for (int32 StopAfter : {1, 2, 3})
	{
		int32 Visited = 0;
		DescriptorOf(Detail).ForEachField(Detail, [&](FFieldId) { return ++Visited < StopAfter; });
		EXPECT_EQ(Visited, StopAfter) << "stops within its own fields and within its parent's";
	}
}

TEST_F(FieldNotificationTest, ClassesWithoutOwnFieldsAnswerTheirParentsDescriptor)
{
	const IClassDescriptor& Parent = DescriptorOf(ClassOf("FixtureViewModel"));
	// Addresses are compared, so an equal but separate descriptor would fail.
	EXPECT_EQ(&DescriptorOf(ClassOf("FixtureQuietViewModel")), &Parent);
	EXPECT_EQ(&DescriptorOf(ClassOf("FixtureViewModel")), &Parent) << "one descriptor instance per class";
	EXPECT_NE(&DescriptorOf(ClassOf("FixtureDetailViewModel")), &Parent);
}

TEST_F(FieldNotificationTest, ListenersAreAddedRemovedAndCalledPerField)
{
	UObject* ViewModel = NewObject<UObject>(nullptr, ClassOf("FixtureViewModel"));
	INotifyFieldValueChanged* Notifier = Cast<INotifyFieldValueChanged>(ViewModel);
	ASSERT_TRUE(Notifier);
	// These ids are built by hand and must agree with the walk above, where _name has index 0 and
	// _count index 1.
	const FFieldId Count("_count", 1);
	const FFieldId Name("_name", 0);
	// Only the addresses of these two integers matter: they are the owner keys for removal in
	// bulk.
	int32 WidgetA = 0;
	int32 WidgetB = 0;
	TArray<FString> Calls;
	const auto Listener = [&Calls](const char* Who) {
		return [&Calls, Who](UObject* Object, FFieldId Field) {
			Calls.Add(FString::Printf("%s %s %s", Who, *Object->GetName(), Field.GetName().GetChars()));
		};
	};
	// Two listeners with the same owner and field are both kept and are expected to run in the
	// order they were added.
	const FDelegateHandle First = Notifier->AddFieldValueChangedDelegate(Count, {&WidgetA, Listener("A1")});
	Notifier->AddFieldValueChangedDelegate(Count, {&WidgetA, Listener("A2")});
	Notifier->AddFieldValueChangedDelegate(Name, {&WidgetB, Listener("B")});
	EXPECT_FALSE(Notifier->AddFieldValueChangedDelegate(FFieldId(), {&WidgetA, Listener("X")}).IsValid())
		<< "an invalid field takes no listener";
	EXPECT_FALSE(Notifier->AddFieldValueChangedDelegate(Count, {&WidgetA, nullptr}).IsValid());

	Notifier->BroadcastFieldValueChanged(Count);
	const FString Object = ViewModel->GetName();
	EXPECT_EQ(Calls, (TArray<FString>{"A1 " + Object + " _count", "A2 " + Object + " _count"})) << "only the field's listeners";

	EXPECT_TRUE(Notifier->RemoveFieldValueChangedDelegate(Count, First));
	// The handle was used up by the first removal, so a second attempt finds nothing and reports
	// false.
	EXPECT_FALSE(Notifier->RemoveFieldValueChangedDelegate(Count, First));
	EXPECT_FALSE(Notifier->RemoveFieldValueChangedDelegate(Name, FDelegateHandle()));
	Calls.Empty();
	Notifier->BroadcastFieldValueChanged(Count);
	EXPECT_EQ(Calls, (TArray<FString>{"A2 " + Object + " _count"}));

	// WidgetA never listened to _name, hence 0. On _count only A2 is left after A1 went by handle,
	// hence 1. The overload without a field finds WidgetB's listener on _name.
	EXPECT_EQ(Notifier->RemoveAllFieldValueChangedDelegates(Name, &WidgetA), 0);
	EXPECT_EQ(Notifier->RemoveAllFieldValueChangedDelegates(Count, &WidgetA), 1);
	EXPECT_EQ(Notifier->RemoveAllFieldValueChangedDelegates(&WidgetB), 1);
	Calls.Empty();
	Notifier->BroadcastFieldValueChanged(Count);
	Notifier->BroadcastFieldValueChanged(Name);
	EXPECT_TRUE(Calls.IsEmpty());
}
