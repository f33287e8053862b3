/*
 * Checks the score module from outside, through reflection, saving, duplication, networking and
 * its exported symbols. No header of the module is included: classes are found by name and private
 * members are read and written by property name, so renaming a class or property breaks these
 * tests at run time and not at compile time. The early tests pin the declarations, such as flags,
 * types and defaults. The later ones show what those declarations lead to: what a copy owns, what
 * a save leaves out and which client receives a call.
 */
#include "Components/ActorComponent.h"
#include "Engine/World.h"
#include "FunctionTestSupport.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"
#include "ModuleTest.h"
#include "Net/NetDriverStandIn.h"
#include "SerializationTestSupport.h"

using namespace ReflectionTest;

namespace
{
	// Creates an object of a score class from its reflected name. The outer matters to the
	// duplication test, where it decides which objects belong to the category; other tests leave
	// it null.
	UObject* Make(const char* Class, UObject* Outer = nullptr)
	{
		return NewObject<UObject>(Outer, Types("VELMMRScore").Class(Class));
	}
}

// Fixture bound to the score module by its template argument, so the tests below look up classes
// and structures without repeating the module's name.
class VELMMRScoreTest : public TModuleTest<"VELMMRScore">
{
protected:
	// Reflected names drop the C++ prefix: UMMRScoreAction is looked up as "MMRScoreAction".
	static UClass* ClassNamed(const char* Name) { return Types().Class(Name); }
};

// Which classes content can make inline (non-abstract, edit-inline-new), which hold
// owned objects, and which are exported whole.
TEST_F(VELMMRScoreTest, RegistersTheScoreModelsClassesAndStructures)
{
	// The table below has 21 rows, one for each class counted here. Adding a class to the module
	// fails this line first; give it a new count and also a row, or its flags go unchecked.
	ExpectGameModule("VELMMRScore", {.Classes = 21, .Structures = 2});
	// Flags here are the final ones, including what a class inherits. EditInlineNew and
	// HasInstancedReference pass down to subclasses, so a tracker that never writes EditInlineNew
	// still has it. Abstract does not pass down, which is why the event-based tracker declares it
	// again. The component has no instanced property of its own, so its HasInstancedReference
	// comes from the engine's actor component.
	const struct
	{
		const char* Name;
		const char* Super;
		EClassFlags Flags; // among Abstract, EditInlineNew, HasInstancedReference, RequiredAPI
	} Cases[] = {
		{"MMRScoreComponent", "/Script/Engine.ActorComponent", CLASS_HasInstancedReference | CLASS_RequiredAPI},
		{"MMRScoreCategory", "/Script/CoreUObject.Object", CLASS_HasInstancedReference | CLASS_RequiredAPI},
		{"MMRScoreAction", "/Script/CoreUObject.Object", CLASS_EditInlineNew | CLASS_HasInstancedReference | CLASS_RequiredAPI},
		{"MMRScoreActionValueTrackerBase", "/Script/CoreUObject.Object", CLASS_Abstract | CLASS_EditInlineNew},
		{"MMRScoreWinThresholdData", "/Script/Engine.DataAsset", CLASS_None},
		{"MMRScoreActionValueTracker_ConstantValue", "/Script/VELMMRScore.MMRScoreActionValueTrackerBase", CLASS_EditInlineNew},
		{"MMRScoreActionValueTracker_GensRemainingEndGame", "/Script/VELMMRScore.MMRScoreActionValueTrackerBase", CLASS_EditInlineNew},
		{"MMRScoreActionValueTracker_TimeBetweenChases", "/Script/VELMMRScore.MMRScoreActionValueTrackerBase",
			CLASS_EditInlineNew | CLASS_HasInstancedReference},
		{"MMRScoreActionValueTracker_TimeStealthed", "/Script/VELMMRScore.MMRScoreActionValueTrackerBase",
			CLASS_EditInlineNew | CLASS_HasInstancedReference},
		{"MMRScoreActionValueTracker_EventBased", "/Script/VELMMRScore.MMRScoreActionValueTrackerBase",
			CLASS_Abstract | CLASS_EditInlineNew | CLASS_HasInstancedReference},
		{"MMRScoreActionValueTracker_AllSurvivorsHooked", "/Script/VELMMRScore.MMRScoreActionValueTracker_EventBased",
			CLASS_EditInlineNew | CLASS_HasInstancedReference},
		{"MMRScoreActionValueTracker_EventCustomValueTotal", "/Script/VELMMRScore.MMRScoreActionValueTracker_EventBased",
			CLASS_EditInlineNew | CLASS_HasInstancedReference},
		{"MMRScoreActionValueTracker_EventTriggerAtLeastOnce", "/Script/VELMMRScore.MMRScoreActionValueTracker_EventBased",
			CLASS_EditInlineNew | CLASS_HasInstancedReference},
		{"MMRScoreActionValueTracker_EventTriggerCount", "/Script/VELMMRScore.MMRScoreActionValueTracker_EventBased",
			CLASS_EditInlineNew | CLASS_HasInstancedReference},
		{"MMRScoreActionValueTracker_EventTriggerCountOncePerTarget", "/Script/VELMMRScore.MMRScoreActionValueTracker_EventBased",
			CLASS_EditInlineNew | CLASS_HasInstancedReference},
		{"MMRScoreActionValueTracker_SurvivorHealthLost", "/Script/VELMMRScore.MMRScoreActionValueTracker_EventBased",
			CLASS_EditInlineNew | CLASS_HasInstancedReference},
		{"MMRScoreActionValueTracker_SurvivorHookStateGained", "/Script/VELMMRScore.MMRScoreActionValueTracker_EventBased",
			CLASS_EditInlineNew | CLASS_HasInstancedReference},
		{"MMRScoreEventConditionBase", "/Script/CoreUObject.Object", CLASS_Abstract | CLASS_EditInlineNew},
		{"MMRScoreEventCondition_CustomValueInRange", "/Script/VELMMRScore.MMRScoreEventConditionBase",
			CLASS_EditInlineNew | CLASS_HasInstancedReference},
		{"MMRScoreEventCondition_DuringEndGame", "/Script/VELMMRScore.MMRScoreEventConditionBase", CLASS_EditInlineNew},
		{"MMRScoreEventCondition_WithStateTagQuery", "/Script/VELMMRScore.MMRScoreEventConditionBase", CLASS_EditInlineNew},
	};
	// Just these four flags are compared; the mask drops the many others a class carries, so
	// CLASS_None in a row means none of the four and not a class without flags.
	constexpr EClassFlags Compared = CLASS_Abstract | CLASS_EditInlineNew | CLASS_HasInstancedReference | CLASS_RequiredAPI;
	for (const auto& Case : Cases)
	{
		// Names the class in a failure message, since the checks in this loop are the same lines
		// for all 21 rows.
		SCOPED_TRACE(Case.Name);
		UClass* Class = ClassNamed(Case.Name);
		// The full path also pins the module that the parent lives in, not just its name.
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), Case.Super);
		EXPECT_EQ(Class->ClassFlags & Compared, Case.Flags);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_MatchedSerializers));
		EXPECT_EQ(Class->GetMetaData("BlueprintType").View(), "true");
		// This metadata comes from the Blueprintable specifier, as the line above comes from
		// BlueprintType.
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
	}

	UClass* Component = ClassNamed("MMRScoreComponent");
	// The component's own UCLASS line names neither flag: both come from UActorComponent, as does
	// the Engine config name checked next.
	EXPECT_TRUE(Component->HasAllClassFlags(CLASS_Config | CLASS_DefaultToInstanced));
	EXPECT_EQ(Component->ClassConfigName, FName("Engine"));
	EXPECT_TRUE(Component->HasMetaData("BlueprintSpawnableComponent"));
	// The class default object holds the values that new components start from, so no instance is
	// needed to read the replication default.
	const UActorComponent* Defaults = static_cast<const UActorComponent*>(Component->GetDefaultObject());
	EXPECT_FALSE(Defaults->GetIsReplicated()) << "the component keeps the actor component's replication";
	// An empty list: none of the component's properties is replicated, so the categories reach a
	// client by no property update.
	ExpectReplicated(Component, {});

	ExpectBlueprintStruct(Types().Struct("MMRScoreWinThreshold"));
	ExpectBlueprintStruct(Types().Struct("KillerStealthInfo"));
}

// Compares the properties that each class itself declares with a table of name, type, flags and
// category, then looks closer at ownership. The final true stands on just those rows whose
// UPROPERTY carries AllowPrivateAccess; the protected fields and the two tag queries do not have
// it.
TEST_F(VELMMRScoreTest, PropertiesDeclareOwnershipAccessAndWhatIsSaved)
{
	const struct
	{
		const char* Class;
		std::vector<FExpectedProperty> Properties;
	} Cases[] = {
		{"MMRScoreComponent",
			{
				{"_mmrScoreCategoriesClasses", "TArray<TSubclassOf<UMMRScoreCategory>>", EditAnywhereBlueprintReadWrite | PrivateMember,
					"MMRScoreComponent", true},
				{"_mmrScoreCategories", "TArray<UMMRScoreCategory*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
					"MMRScoreComponent", true},
			}},
		{"MMRScoreCategory",
			{
				{"_categoryName", "FName", EditAnywhereBlueprintReadWrite | PrivateMember, "MMRScoreCategory", true},
				{"_winThresholdData", "UMMRScoreWinThresholdData*", EditAnywhereBlueprintReadWrite | PrivateMember, "MMRScoreCategory",
					true},
				{"_scoreActions", "TArray<UMMRScoreAction*>", EditAnywhereBlueprintReadWrite | PrivateMember, "MMRScoreCategory", true},
			}},
		{"MMRScoreAction",
			{
				{"_actionName", "FName", EditAnywhereBlueprintReadWrite | PrivateMember, "MMRScoreAction", true},
				{"_actionValueTracker", "UMMRScoreActionValueTrackerBase*", EditAnywhereBlueprintReadWrite | PrivateMember,
					"MMRScoreAction", true},
				{"_pointsPerValue", "UFloatValueStrategy*", EditAnywhereBlueprintReadWrite | PrivateMember, "MMRScoreAction", true},
				{"_maxPoints", "UFloatValueStrategy*", EditAnywhereBlueprintReadWrite | PrivateMember, "MMRScoreAction", true},
				{"_minPoints", "UFloatValueStrategy*", EditAnywhereBlueprintReadWrite | PrivateMember, "MMRScoreAction", true},
			}},
		{"MMRScoreActionValueTrackerBase", {}},
		{"MMRScoreWinThresholdData",
			{
				{"_winThresholds", "TArray<FMMRScoreWinThreshold>", EditAnywhereBlueprintReadWrite | PrivateMember,
					"MMRScoreWinThresholdData", true},
				{"_pointsMinClampValue", "int32", EditAnywhereBlueprintReadWrite | PrivateMember, "MMRScoreWinThresholdData", true},
				{"_pointsMaxClampValue", "int32", EditAnywhereBlueprintReadWrite | PrivateMember, "MMRScoreWinThresholdData", true},
			}},
		{"MMRScoreActionValueTracker_ConstantValue",
			{
				{"_constantValue", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "MMRScoreActionValueTracker_ConstantValue",
					true},
			}},
		{"MMRScoreActionValueTracker_TimeBetweenChases",
			{
				{"_minTimeIntervalBetweenChase", "UFloatValueStrategy*", EditAnywhereBlueprintReadWrite | PrivateMember,
					"MMRScoreActionValueTracker_TimeBetweenChases", true},
				{"_maxTimeIntervalBetweenChase", "UFloatValueStrategy*", EditAnywhereBlueprintReadWrite | PrivateMember,
					"MMRScoreActionValueTracker_TimeBetweenChases", true},
			}},
		{"MMRScoreActionValueTracker_TimeStealthed",
			{
				{"_range", "UFloatValueStrategy*", EditAnywhereBlueprintReadWrite | PrivateMember,
					"MMRScoreActionValueTracker_TimeStealthed", true},
				{"_killerInfos", "TMap<AKiller*, FKillerStealthInfo>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
					"MMRScoreActionValueTracker_TimeStealthed", true},
			}},
		{"MMRScoreActionValueTracker_EventBased",
			{
				{"_eventTags", "FGameplayTagContainer", EditAnywhereBlueprintReadWrite | ProtectedMember,
					"MMRScoreActionValueTracker_EventBased"},
				{"_eventInstigatorMustBeTrackedPlayer", "bool", EditAnywhereBlueprintReadWrite | ProtectedMember,
					"MMRScoreActionValueTracker_EventBased"},
				{"_eventTargetMustBeTrackedPlayer", "bool", EditAnywhereBlueprintReadWrite | ProtectedMember,
					"MMRScoreActionValueTracker_EventBased"},
				{"_eventConditions", "TArray<UMMRScoreEventConditionBase*>", EditAnywhereBlueprintReadWrite | ProtectedMember,
					"MMRScoreActionValueTracker_EventBased"},
			}},
		{"MMRScoreActionValueTracker_AllSurvivorsHooked",
			{
				{"_survivorsToHook", "TArray<ASurvivor*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
					"MMRScoreActionValueTracker_AllSurvivorsHooked", true},
			}},
		{"MMRScoreEventCondition_CustomValueInRange",
			{
				{"_minValue", "UFloatValueStrategy*", EditAnywhereBlueprintReadWrite | PrivateMember,
					"MMRScoreEventCondition_CustomValueInRange", true},
				{"_maxValue", "UFloatValueStrategy*", EditAnywhereBlueprintReadWrite | PrivateMember,
					"MMRScoreEventCondition_CustomValueInRange", true},
			}},
		// Editable in the details view, out of Blueprints' reach.
		{"MMRScoreEventCondition_WithStateTagQuery",
			{
				{"_instigatorStateTagQuery", "FGameplayTagQuery", EditAnywhere | PrivateMember, "MMRScoreEventCondition_WithStateTagQuery"},
				{"_targetStateTagQuery", "FGameplayTagQuery", EditAnywhere | PrivateMember, "MMRScoreEventCondition_WithStateTagQuery"},
			}},
	};
	// Own properties only, so inherited ones must not be listed: the row for the survivors tracker
	// has its list but none of the event filter's fields.
	for (const auto& Case : Cases) ExpectOwnProperties(ClassNamed(Case.Class), Case.Properties);
	// These nine declare no properties. With the twelve rows above they make up the module's 21
	// classes, so a property added to one of them fails here until it gets a row.
	for (const char* Class : {"MMRScoreActionValueTracker_GensRemainingEndGame", "MMRScoreActionValueTracker_EventCustomValueTotal",
			 "MMRScoreActionValueTracker_EventTriggerAtLeastOnce", "MMRScoreActionValueTracker_EventTriggerCount",
			 "MMRScoreActionValueTracker_EventTriggerCountOncePerTarget", "MMRScoreActionValueTracker_SurvivorHealthLost",
			 "MMRScoreActionValueTracker_SurvivorHookStateGained", "MMRScoreEventConditionBase", "MMRScoreEventCondition_DuringEndGame"})
	{
		ExpectOwnProperties(ClassNamed(Class), {});
	}

	// Owned objects, single and in arrays; an array only contains them, its elements
	// are the instanced references. Every other reference is plain.
	constexpr EPropertyFlags Owned = EditAnywhereBlueprintReadWrite | Instanced | PrivateMember;
	// A name ending in ".element" stands for the array's inner property, whose flags differ from
	// the array's: for _scoreActions, the array is marked as a container and the element as the
	// instanced reference.
	const struct
	{
		const char* Class;
		std::vector<FExpectedPropertyFlags> Rows;
	} OwnedCases[] = {
		{"MMRScoreCategory",
			{{"_scoreActions", EditAnywhereBlueprintReadWrite | InstancedContainer | PrivateMember}, {"_scoreActions.element", Instanced}}},
		{"MMRScoreAction", {{"_actionValueTracker", Owned}, {"_pointsPerValue", Owned}, {"_maxPoints", Owned}, {"_minPoints", Owned}}},
		{"MMRScoreActionValueTracker_TimeBetweenChases", {{"_minTimeIntervalBetweenChase", Owned}, {"_maxTimeIntervalBetweenChase", Owned}}},
		{"MMRScoreActionValueTracker_TimeStealthed", {{"_range", Owned}}},
		{"MMRScoreActionValueTracker_EventBased",
			{{"_eventConditions", EditAnywhereBlueprintReadWrite | InstancedContainer | ProtectedMember | CPF_Protected},
				{"_eventConditions.element", Instanced}}},
		{"MMRScoreEventCondition_CustomValueInRange", {{"_minValue", Owned}, {"_maxValue", Owned}}},
	};
	for (const auto& Case : OwnedCases)
	{
		ExpectPropertyFlags(ClassNamed(Case.Class), Case.Rows);
		for (const FExpectedPropertyFlags& Row : Case.Rows)
		{
			// The element rows have done their work in the flag check above; the EditInline
			// metadata is looked up on the declared property, so a name with a dot is skipped.
			if (std::string_view(Row.Property).find('.') != std::string_view::npos) continue;
			EXPECT_EQ(PropertyOf(ClassNamed(Case.Class), Row.Property)->GetMetaData("EditInline").View(), "true") << Row.Property;
		}
	}
	// These three refer to objects they do not own: a shared asset, the match's categories and
	// actors in the world. Marking one Instanced would make the editor and duplication treat the
	// target as part of its holder.
	for (const auto& [Class, Property] :
		{std::pair{"MMRScoreCategory", "_winThresholdData"}, std::pair{"MMRScoreComponent", "_mmrScoreCategories"},
			std::pair{"MMRScoreActionValueTracker_AllSurvivorsHooked", "_survivorsToHook"}})
	{
		EXPECT_FALSE(PropertyOf(ClassNamed(Class), Property)
						 ->HasAnyPropertyFlags(CPF_InstancedReference | CPF_ContainsInstancedReference | CPF_ExportObject))
			<< Property << " is a plain reference";
	}
	// TSubclassOf is a wrapper around a class pointer, and Unreal marks both the array and its
	// element for it. A plain UClass* element would compile as well but lose the restriction to
	// categories checked below.
	const FArrayProperty* Classes = FindProperty<FArrayProperty>(ClassNamed("MMRScoreComponent"), "_mmrScoreCategoriesClasses");
	EXPECT_TRUE(HasFlags(Classes, CPF_UObjectWrapper));
	EXPECT_TRUE(HasFlags(Classes->Inner, CPF_UObjectWrapper));
	// The meta class is what limits the editor's class picker to UMMRScoreCategory and its
	// subclasses.
	EXPECT_EQ(CastField<FClassProperty>(Classes->Inner)->MetaClass, ClassNamed("MMRScoreCategory"));
	for (const char* Flag : {"_eventInstigatorMustBeTrackedPlayer", "_eventTargetMustBeTrackedPlayer"})
	{
		// Native means a real bool and not a one-bit field, so each flag takes a whole byte and
		// can be addressed directly.
		EXPECT_TRUE(FindProperty<FBoolProperty>(ClassNamed("MMRScoreActionValueTracker_EventBased"), Flag)->IsNativeBool()) << Flag;
	}
	// The false leaves out inherited properties, so the loop covers the four that the event-based
	// tracker declares.
	for (TFieldIterator<FProperty> Property(ClassNamed("MMRScoreActionValueTracker_EventBased"), false); Property; ++Property)
	{
		EXPECT_TRUE(HasFlags(*Property, CPF_Protected)) << *Property->GetName();
	}
}

// Everything starts empty, null or zero except the points clamp's top, 100, and
// the event-based trackers, which count only the tracked player's own events.
TEST_F(VELMMRScoreTest, DefaultsAreEmptyButTheClampTopAndTheTrackedInstigator)
{
	// The one class here with a nonzero number by default, so it is spelled out and kept out of
	// the list of empty classes below.
	ExpectDefaults(
		ClassNamed("MMRScoreWinThresholdData"), {{"_winThresholds", "[]"}, {"_pointsMinClampValue", "0"}, {"_pointsMaxClampValue", "100"}});
	ExpectDefaults(Types().Struct("MMRScoreWinThreshold"), {{"MinPoints", "0"}, {"MaxPoints", "0"}, {"WinValue", "0"}});
	// Read from the class default objects. The event-based trackers are missing because their
	// instigator flag starts true, which would not count as empty.
	for (const char* Class : {"MMRScoreComponent", "MMRScoreCategory", "MMRScoreAction", "MMRScoreActionValueTracker_ConstantValue",
			 "MMRScoreActionValueTracker_TimeBetweenChases", "MMRScoreActionValueTracker_TimeStealthed",
			 "MMRScoreEventCondition_CustomValueInRange", "MMRScoreEventCondition_WithStateTagQuery"})
	{
		ExpectEmptyOwnValues(ClassNamed(Class), ClassNamed(Class)->GetDefaultObject());
	}
	// The event-based tracker is abstract and cannot be created itself, so its defaults are
	// checked on instances of its seven concrete subclasses. That also shows that no subclass
	// constructor changes them.
	for (const char* Class : {"MMRScoreActionValueTracker_AllSurvivorsHooked", "MMRScoreActionValueTracker_EventCustomValueTotal",
			 "MMRScoreActionValueTracker_EventTriggerAtLeastOnce", "MMRScoreActionValueTracker_EventTriggerCount",
			 "MMRScoreActionValueTracker_EventTriggerCountOncePerTarget", "MMRScoreActionValueTracker_SurvivorHealthLost",
			 "MMRScoreActionValueTracker_SurvivorHookStateGained"})
	{
		SCOPED_TRACE(Class);
		ExpectValues(Make(Class),
			{
				{"_eventTags", R"({"GameplayTags":[]})"},
				{"_eventInstigatorMustBeTrackedPlayer", "true"},
				{"_eventTargetMustBeTrackedPlayer", "false"},
				{"_eventConditions", "[]"},
			});
	}
	// A null list means that the structure has no reflected fields. Adding one gives the map a
	// value worth checking, and this line then fails.
	EXPECT_EQ(Types().Struct("KillerStealthInfo")->ChildProperties, nullptr) << "a stealth entry is its killer key alone";
}

// An action owns its tracker and strategies, and the tracker its conditions: a
// duplicated category copies them all, while the win thresholds stay one shared asset.
TEST_F(VELMMRScoreTest, DuplicatingACategoryCopiesWhatItOwnsAndSharesItsThresholds)
{
	// Created without an outer, so it stands outside the category that is about to be copied; this
	// is what lets the copy share it.
	UObject* Thresholds = Make("MMRScoreWinThresholdData");
	UObject* Category = Make("MMRScoreCategory");
	// From here each object's outer is the one that owns it: category, action, tracker, condition,
	// then the condition's strategy. Duplication follows this chain, so an object made with the
	// wrong outer would be shared and not copied.
	UObject* Action = Make("MMRScoreAction", Category);
	UObject* Tracker = Make("MMRScoreActionValueTracker_EventTriggerCount", Action);
	UObject* Condition = Make("MMRScoreEventCondition_CustomValueInRange", Tracker);
	// The strategy class belongs to another module, so it is looked up there and not through Make.
	UClass* Strategy = Types("VELSharedTypes").Class("FloatValueStrategy");
	UObject* MinValue = NewObject<UObject>(Condition, Strategy);
	UObject* Points = NewObject<UObject>(Action, Strategy);
	// Setting the outers alone links nothing: the properties must also point at the objects, as an
	// asset edited by hand would have them.
	ValueOf<UObject*>(Category, "_winThresholdData") = Thresholds;
	ValueOf<TArray<UObject*>>(Category, "_scoreActions").Add(Action);
	ValueOf<FName>(Action, "_actionName") = "Hooks";
	ValueOf<UObject*>(Action, "_actionValueTracker") = Tracker;
	ValueOf<UObject*>(Action, "_pointsPerValue") = Points;
	ValueOf<TArray<UObject*>>(Tracker, "_eventConditions").Add(Condition);
	ValueOf<UObject*>(Condition, "_minValue") = MinValue;

	// Copies the category and the objects inside it, and redirects references between them to the
	// copies. References to outside objects are kept as they are.
	UObject* Copy = StaticDuplicateObject(Category, nullptr);
	ASSERT_TRUE(Copy);
	EXPECT_EQ(ValueOf<UObject*>(Copy, "_winThresholdData"), Thresholds) << "the asset is shared, not copied";
	const TArray<UObject*>& Actions = ValueOf<TArray<UObject*>>(Copy, "_scoreActions");
	// An assertion and not an expectation, because the next line indexes the array and would read
	// past its end if it were empty.
	ASSERT_EQ(Actions.Num(), 1);
	UObject* ActionCopy = Actions[0];
	EXPECT_NE(ActionCopy, Action);
	// A different pointer is not enough: the copy must also sit inside the new category, or a
	// later duplicate or save of that category would treat it as foreign.
	EXPECT_EQ(ActionCopy->GetOuter(), Copy);
	EXPECT_EQ(ValueOf<FName>(ActionCopy, "_actionName"), FName("Hooks"));
	UObject* TrackerCopy = ValueOf<UObject*>(ActionCopy, "_actionValueTracker");
	ASSERT_TRUE(TrackerCopy);
	EXPECT_NE(TrackerCopy, Tracker);
	// The property is typed as the abstract base, so this checks that the copy kept the concrete
	// class it was made from.
	EXPECT_EQ(TrackerCopy->GetClass(), Tracker->GetClass());
	EXPECT_EQ(TrackerCopy->GetOuter(), ActionCopy);
	UObject* PointsCopy = ValueOf<UObject*>(ActionCopy, "_pointsPerValue");
	// The null test comes first so that a missing copy fails the check and does not crash on
	// GetOuter.
	EXPECT_TRUE(PointsCopy && PointsCopy != Points && PointsCopy->GetOuter() == ActionCopy);
	const TArray<UObject*>& Conditions = ValueOf<TArray<UObject*>>(TrackerCopy, "_eventConditions");
	ASSERT_EQ(Conditions.Num(), 1);
	EXPECT_NE(Conditions[0], Condition);
	EXPECT_EQ(Conditions[0]->GetOuter(), TrackerCopy);
	// The deepest link, four owners below the category: it shows that copying goes all the way
	// down and does not stop at the action.
	UObject* MinValueCopy = ValueOf<UObject*>(Conditions[0], "_minValue");
	EXPECT_TRUE(MinValueCopy && MinValueCopy != MinValue && MinValueCopy->GetOuter() == Conditions[0]);
	EXPECT_EQ(ValueOf<UObject*>(Action, "_actionValueTracker"), Tracker) << "the source keeps its own";
}

// The match's categories, the killers met and the survivors still to hook are run-time
// state: never saved, and not offered on class defaults.
TEST_F(VELMMRScoreTest, RunTimeReferencesAreNeitherSavedNorEditableOnDefaults)
{
	// The component gets one category first, since saving an empty array would leave nothing in
	// the save either way and prove nothing.
	UObject* Component = Make("MMRScoreComponent");
	ValueOf<TArray<UObject*>>(Component, "_mmrScoreCategories").Add(Make("MMRScoreCategory"));
	EXPECT_TRUE(SavedPropertyNames(SaveObject(Component, true)).IsEmpty());

	UObject* Survivors = Make("MMRScoreActionValueTracker_AllSurvivorsHooked");
	ValueOf<TArray<UObject*>>(Survivors, "_survivorsToHook").Add(NewObject<UObject>(nullptr, Types("Velmora").Class("Survivor")));
	// Changed from its default of false so that the save has something to write. The one name
	// expected below then shows that saving works and that the survivor list is left out on
	// purpose.
	ValueOf<bool>(Survivors, "_eventTargetMustBeTrackedPlayer") = true;
	EXPECT_EQ(SavedPropertyNames(SaveObject(Survivors, true)), (TArray<FString>{"_eventTargetMustBeTrackedPlayer"}));

	UObject* Stealth = Make("MMRScoreActionValueTracker_TimeStealthed");
	// The key type, AKiller, is not available to this file, so the map is found as a property and
	// filled through the script map helper.
	const FMapProperty* Infos = FindProperty<FMapProperty>(Stealth->GetClass(), "_killerInfos");
	FScriptMapHelper Map(Infos, Infos->ContainerPtrToValuePtr<void>(Stealth));
	UObject* Killer = NewObject<UObject>(nullptr, Types("Velmora").Class("Killer"));
	// The helper takes the address of the key, here the address of the pointer and not the killer
	// itself, and gives the new entry a default value.
	Map.FindOrAdd(&Killer);
	// Confirms that the map really holds an entry, without which the empty save below would mean
	// nothing.
	EXPECT_EQ(Map.Num(), 1);
	EXPECT_TRUE(SavedPropertyNames(SaveObject(Stealth, true)).IsEmpty());
	EXPECT_EQ(CastField<FObjectProperty>(Infos->KeyProp)->PropertyClass, Types("Velmora").Class("Killer"));
}

// Pins how the component's two functions are exposed: both can be called from Blueprints although
// they are private in C++, and the log call alone is routed over the network, with Reliable asking
// for it to be resent if a packet is lost.
TEST_F(VELMMRScoreTest, TheComponentsFunctionsArePrivateAndTheLogCallIsAReliableClientCall)
{
	UClass* Component = ClassNamed("MMRScoreComponent");
	ExpectFunctions(Component,
		{
			{"Authority_OnLevelReadyToPlay", BlueprintCallable | FUNC_Private, {}},
			{"Client_DebugSendLogs", BlueprintCallableClientReliable | FUNC_Const | FUNC_Private, {{"mmrScoreLogs", "FString", InParam}}},
		});
	// The parameter is declared as a const reference, and the metadata keeps that const, which the
	// reflected FString type alone would not show.
	EXPECT_TRUE(FunctionOf(Component, "Client_DebugSendLogs")->FindPropertyByName("mmrScoreLogs")->HasMetaData("NativeConst"));

	UObject* Instance = Make("MMRScoreComponent");
	FParameterRecord(FunctionOf(Component, "Authority_OnLevelReadyToPlay")).Call(Instance);
	ExpectEmptyOwnValues(Component, Instance);
}

// The server's scoring log reaches the client that owns the component and no
// other; a component whose actor no client owns sends it nowhere.
TEST_F(VELMMRScoreTest, TheScoringLogReachesOnlyTheOwningClient)
{
	// A server with two clients is the smallest setup that can tell "the owner got it" from
	// "everyone got it".
	FNetDriverStandIn Net;
	FNetConnectionStandIn& Owner = Net.AddClient();
	FNetConnectionStandIn& Other = Net.AddClient();
	AActor* Player = Net.GetServerWorld()->SpawnActor<AActor>();
	Player->SetReplicates(true);
	// A client call travels over the connection found through the actor's owner. Owning the actor
	// by the first client's player controller gives the call its destination.
	Player->SetOwner(Owner.GetPlayerController());
	// Same setup but with no owner, so its component has no connection to send over.
	AActor* Unowned = Net.GetServerWorld()->SpawnActor<AActor>();
	Unowned->SetReplicates(true);
	UClass* Component = ClassNamed("MMRScoreComponent");
	// Both components can be called "Score" because a name has to be unique just within its outer,
	// and the outers are different actors.
	UActorComponent* Scored = static_cast<UActorComponent*>(StaticConstructObject_Internal(Component, Player, "Score"));
	UActorComponent* Orphan = static_cast<UActorComponent*>(StaticConstructObject_Internal(Component, Unowned, "Score"));
	// The component is not replicated by default, as the first test checks. Without this the
	// clients would not have it, and a call on it could not be delivered.
	for (UActorComponent* Each : {Scored, Orphan}) Each->SetIsReplicated(true);
	// This pass brings the actors and components to the clients. It must come before the calls, so
	// that the receivers exist when these arrive.
	Net.Tick();
	// Checked for both clients, so that silence at the second one later comes from the routing of
	// the call and not from a component it never had.
	for (FNetConnectionStandIn* Client : {&Owner, &Other})
	{
		ASSERT_TRUE(Client->GetClientObject(Scored)) << "both clients hold the component";
		ASSERT_TRUE(Client->GetClientObject(Orphan));
	}

	UFunction* Send = FunctionOf(Component, "Client_DebugSendLogs");
	// Asked on the server for the owned component: Remote means that the call is sent and its body
	// is not run here.
	EXPECT_EQ(Scored->GetFunctionCallspace(Send, nullptr), FunctionCallspace::Remote) << "the server does not run it itself";
	// The second log is empty, which must still arrive as a call of its own: the receiver counts
	// calls, not text.
	for (const char* Logs : {"category Hooks: 3 actions, 12.5 points", ""})
	{
		for (UActorComponent* Each : {Scored, Orphan})
		{
			// A fresh parameter record for each call, so no text is left over from the one before.
			FParameterRecord Call(Send);
			Call.Param<FString>("mmrScoreLogs") = Logs;
			Call.Call(Each);
		}
	}
	// Runs the network again, after which what the clients received can be compared.
	Net.Tick();
	// Four calls were made, two logs on two components, and two arrive here: those of the owned
	// component. The unowned component's pair would have made it four.
	EXPECT_EQ(Owner.GetReceivedCalls(), (TArray<FName>{"Client_DebugSendLogs", "Client_DebugSendLogs"}));
	EXPECT_TRUE(Other.GetReceivedCalls().IsEmpty()) << "another client never receives the server's scoring log";
}

// Checks the symbols that other modules can link against. A class marked with the module's API
// macro exports its functions, private ones included, as the component does; where the macro
// stands on the constructor alone, the constructor is exported but the class is not.
TEST_F(VELMMRScoreTest, ExportsTheComponentCategoryAndActionWholeAndOtherwiseConstruction)
{
	ExpectExports("VELMMRScore",
		{
			"UMMRScoreComponent::UMMRScoreComponent()",
			"UMMRScoreComponent::GetPrivateStaticClass()",
			"UMMRScoreComponent::Client_DebugSendLogs(FString const&) const",
			"UMMRScoreComponent::Authority_OnLevelReadyToPlay()",
			"UMMRScoreCategory::GetPrivateStaticClass()",
			"UMMRScoreAction::GetPrivateStaticClass()",
			"UMMRScoreWinThresholdData::UMMRScoreWinThresholdData()",
			"UMMRScoreActionValueTracker_EventBased::UMMRScoreActionValueTracker_EventBased()",
			"FMMRScoreWinThreshold::FMMRScoreWinThreshold()",
			"FKillerStealthInfo::FKillerStealthInfo()",
			"FKillerStealthInfo::StaticStruct()",
		});
	// StaticClass() relies on this function, so other modules cannot call it for these two
	// classes; they can find the class by name, as these tests do. Putting the API macro on the
	// class would fail this check.
	ExpectNotExported("VELMMRScore",
		{"UMMRScoreWinThresholdData::GetPrivateStaticClass()", "UMMRScoreActionValueTracker_EventBased::GetPrivateStaticClass()"});
}
