/*
 * Checks the compiled view-model module from outside, through reflection: types are found by name,
 * fields are walked through their notification descriptors, functions are called through parameter
 * records and library symbols are resolved by declaration. The helpers build on each other: Walk
 * reads a class's fields, OwnFieldCount subtracts two walks, and ExpectTables compares defaults,
 * indices and results with tables. Counts and field indices are literals, so adding, removing or
 * reordering a type or field means updating them here too. The tests build their own objects and
 * share only constant field lists.
 */
#include "FieldNotification/NotifyFieldValueChanged.h"
#include "InputCoreTypes.h"
#include "ModuleTest.h"
#include "SerializationTestSupport.h"
#include "UObject/ScriptClass.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/SoftObjectPtr.h"
#include <map>

using namespace ReflectionTest;
using UE::FieldNotification::FFieldId;
using UE::FieldNotification::IClassDescriptor;

namespace
{
	using ViewModelKitTest = TModuleTest<"ViewModelKit">;

	// Takes the reflected name, without the U prefix and without a package path: "ButtonVM" finds
	// UButtonVM. The lookup is tied to this module, so a class of another module, such as
	// MVVMViewModelBase, has to be asked for through Types with that module's name.
	UClass* ClassNamed(std::string_view Name)
	{
		return Types("ViewModelKit").Class(Name);
	}

	// Every class the package registered, interfaces aside.
	std::vector<UClass*> PackageClasses()
	{
		std::vector<UClass*> Classes;
		// The package is the outer of its enumerations, structures and delegate signatures as well
		// as of its classes, so the callback receives plain objects and has to pick out the
		// classes itself.
		ForEachObjectWithOuter(FindPackage("/Script/ViewModelKit"), [&Classes](UObject* Object) {
			UClass* Class = Cast<UClass>(Object);
			// Cast answers null for an object that is not a class, so the null test must come
			// before the flag test. The flag test drops the class that stands for the
			// DescriptionProvider interface, which no view model implements. What stays is the 131
			// classes that the module test counts.
			if (Class && !Class->HasAnyClassFlags(CLASS_Interface)) Classes.push_back(Class);
		});
		return Classes;
	}

	// Goes through the class default object, so no instance has to be created. That also makes it
	// work for the abstract HudPlayerBaseVM, of which NewObject gives none.
	const IClassDescriptor& DescriptorOf(UClass* Class)
	{
		INotifyFieldValueChanged* Notifier = Cast<INotifyFieldValueChanged>(Class->GetDefaultObject());
		// The next line dereferences Notifier, so a class that does not implement the notification
		// interface is reported here, by its path, before that can happen.
		if (!Notifier) LookupFailed(std::string(Class->GetPathName().View()) + " announces no field changes");
		// Returned by reference on purpose: the descriptor test compares addresses to tell a class
		// with a descriptor of its own from one that answers its parent's. A copy would make every
		// such comparison fail.
		return Notifier->GetFieldNotificationDescriptor();
	}

	// "name:index" of each field the class's walk visits, in walk order.
	std::vector<std::string> Walk(UClass* Class)
	{
		std::vector<std::string> Fields;
		// The descriptor visits the class's own fields first and then each ancestor's, while the
		// indices count from the top of the chain down. For HudKillerPlayerVM the result therefore
		// starts with "_presenceTag:7" and goes on with "_name:0" to "_subVMsFromPlayerId:6". Name
		// and index are joined into one string so that a single vector comparison covers names,
		// indices and order.
		DescriptorOf(Class).ForEachField(Class, [&Fields](FFieldId Field) {
			Fields.push_back(std::string(Field.GetName().View()) + ":" + std::to_string(Field.GetIndex()));
			// True asks for the next field. False would end the walk here and leave the list
			// short, which is what IndexOf uses to stop at a match.
			return true;
		});
		return Fields;
	}

	// Names numbered from First on, in order, followed by the walk of the ancestors.
	std::vector<std::string> Numbered(
		std::initializer_list<const char*> Names, int32 First = 0, const std::vector<std::string>& Ancestors = {})
	{
		std::vector<std::string> Fields;
		// First is a by-value parameter used as the running index, so the caller's number is not
		// touched. Numbered({"_isKillerPerk", "_useNewPerkDescriptions"}, 27, LoadoutPartFields)
		// gives "_isKillerPerk:27" and "_useNewPerkDescriptions:28", and the next line appends the
		// 27 inherited entries, 29 strings in all.
		for (const char* Name : Names) Fields.push_back(std::string(Name) + ":" + std::to_string(First++));
		// Ancestors already carry their own indices and are appended unchanged, because a
		// descendant never renumbers what it inherits. Appending them after the own names mirrors
		// the order of a walk.
		Fields.insert(Fields.end(), Ancestors.begin(), Ancestors.end());
		return Fields;
	}

	// What the module's library exports under Declaration, as another library links it.
	template <typename T>
	T* Exported(const char* Declaration)
	{
		// Finds the symbol by its readable declaration, so the spelling must match exactly,
		// parameter types included, for example
		// "FOnConsentEnteredDelegate_DelegateWrapper(FMulticastScriptDelegate const&)".
		void* Address = ExportedSymbol("ViewModelKit", Declaration);
		if (!Address) LookupFailed(std::string("ViewModelKit exports no ") + Declaration);
		// T may be a function type or a data type, and the cast takes the caller's word for it:
		// nothing compares T with Declaration. A wrong T compiles and then misreads the data or
		// calls with the wrong arguments, so the two must be changed together.
		return reinterpret_cast<T*>(Address);
	}

	// A Blueprint class of Parent whose CreateDebugData counts its calls: a handler to bind delegates to.
	UObject* CountingHandler(int32& Calls)
	{
		// CreateDebugData is borrowed as the handler because it takes no parameters and returns
		// nothing, which matches the delegate signatures without parameters. Overriding it in a
		// script class lets a lambda run when a delegate calls the function by name.
		UClass* Script = MakeScriptClass(ClassNamed("ViewModelBase"));
		// The lambda keeps a reference to the caller's counter, so that counter must live for as
		// long as anything can still call the handler. The callers declare it as a local before
		// they bind and broadcast within the same scope.
		if (!AddScriptFunction(Script, "CreateDebugData", [&Calls](UObject*, void*) { ++Calls; })) LookupFailed("no handler class");
		return NewObject<UObject>(nullptr, Script);
	}

	// The loadout part's 27 fields in index order: the order the header tool derives for more than 16.
	const std::vector<std::string> LoadoutPartFields = Numbered({"_itemId", "_keywordsVM", "_isReducedValue", "_isCharacterClassItemLocked",
		"_hasCharacterClassForcedChanged", "_skillCharacterClass", "_forceShowTooltip", "_disabledMessage", "_disabledItemOption",
		"_flavorText", "_gameplayText", "_subtitleText", "_specialEventVM", "_description", "_parentDisplayName", "_displayName",
		"_isRandomItem", "_isEquipped", "_availability", "_itemSourceTags", "_level", "_stackCount", "_rarity", "_iconTexture", "ItemType",
		"_isParentAvailable", "GetIsAllowedTooltip"});
	// The own fields of the three middle parts start at 27, since the base part uses 0 to 26.
	// Their children start where these lists end: 29 below the perk and power parts, 28 below the
	// skill part, which adds one field.
	const std::vector<std::string> PerkPartFields = Numbered({"_isKillerPerk", "_useNewPerkDescriptions"}, 27, LoadoutPartFields);
	const std::vector<std::string> PowerPartFields = Numbered({"_powerAbilities", "_extendedPowerAbilities"}, 27, LoadoutPartFields);
	const std::vector<std::string> SkillPartFields = Numbered({"_isSkillUnlockable"}, 27, LoadoutPartFields);
	// Seven fields, indices 0 to 6, so both kinds of player number their own fields from 7.
	const std::vector<std::string> HudPlayerFields =
		Numbered({"_name", "_id", "_role", "_isBot", "_isSpectable", "_subVMs", "_subVMsFromPlayerId"});

	// How many notifying fields the class adds to its parent's.
	int32 OwnFieldCount(UClass* Class)
	{
		// Relies on a class's walk containing its parent's walk in full. HudPowerLoadoutPartVM
		// visits 33 fields and PowerLoadoutPartVM 29, so it adds 4. The parent needs a descriptor
		// too; the topmost one asked for here, MVVMViewModelBase, has one without fields, so
		// ViewModelBase counts 0.
		return int32(Walk(Class).size() - Walk(Class->GetSuperClass()).size());
	}

	// The index of the class's notifying field Name, or -1.
	int32 IndexOf(UClass* Class, std::string_view Name)
	{
		// Stays -1 when no field has the name, a value no real index can take, so a table row with
		// a misspelled or no longer notifying field fails against its expected index.
		int32 Index = -1;
		DescriptorOf(Class).ForEachField(Class, [&](FFieldId Field) {
			// Returning true skips a field with another name. On the match the callback stores the
			// index and returns false to end the walk, and because own fields come first, a
			// class's own field is found before an ancestor's.
			if (Field.GetName().View() != Name) return true;
			Index = Field.GetIndex();
			return false;
		});
		return Index;
	}

	// Calls Function on a new view model with inputs that no default equals; it must change no field and announce none.
	void ExpectCallChangesNothing(UClass* Class, const char* Function)
	{
		// The trace names the class and function in each failure below, which matters because one
		// loop runs this helper for many functions.
		SCOPED_TRACE(std::string(Class->GetName().View()) + "." + Function);
		// A fresh object starts from its defaults, so a function that stored one of the inputs
		// would show as a difference. The class must not be abstract: NewObject gives null for
		// one, and the rows without a result name none.
		UObject* ViewModel = NewObject<UObject>(nullptr, Class);
		INotifyFieldValueChanged* Notifier = Cast<INotifyFieldValueChanged>(ViewModel);
		ASSERT_TRUE(Notifier);
		int32 Heard = 0;
		// One listener goes on each field of the chain, inherited ones included, all adding to the
		// same counter. A function that announced a field without changing it would leave the
		// values equal and be caught only by this count.
		DescriptorOf(Class).ForEachField(Class, [&](FFieldId Field) {
			Notifier->AddFieldValueChangedDelegate(Field, {ViewModel, [&Heard](UObject*, FFieldId) { ++Heard; }});
			return true;
		});
		// The snapshot is taken after the listeners are added and just before the call, so the
		// comparison below sees the effect of the call alone.
		const std::vector<std::string> Before = AllValues(ViewModel);
		FParameterRecord Call(FunctionOf(Class, Function));
		// Functions with a return value belong in the result tables, where the value is checked.
		// This assertion keeps one from passing here with its result ignored; being fatal, it
		// leaves this helper but not the test that called it.
		ASSERT_EQ(Call.GetFunction()->GetReturnProperty(), nullptr);
		// Every parameter gets a value different from its default. With default inputs, a setter
		// that did store its argument would write what the field already held and go unnoticed.
		// ViewModel is passed along so that object parameters can be filled as well.
		for (TFieldIterator<FProperty> It(Call.GetFunction()); It; ++It)
			SetNonDefault(*It, It->ContainerPtrToValuePtr<void>(Call.Get()), ViewModel);
		Call.Call(ViewModel);
		// Compares all values at once, not just the field the function's name suggests, so a write
		// to any other field is found too.
		EXPECT_EQ(AllValues(ViewModel), Before);
		EXPECT_EQ(Heard, 0);
	}

	// A value as a table gives it: "#N" an enumeration's value N, "=" the default its type constructs, anything else its text.
	void ExpectTabledValue(const UStruct* Owner, const void* Container, const FProperty* Property, std::string_view Expected)
	{
		// The const_cast only satisfies the accessor's signature: the value is read and compared
		// below, never written.
		const void* Value = Property->ContainerPtrToValuePtr<void>(const_cast<void*>(Container));
		if (Expected == "=")
		{
			// Builds a second value of the same property type to compare with. This serves types
			// whose default has no handy text, such as dates, keys, delegates and structures. The
			// buffer holds one element and starts zeroed, so "=" is meant for properties without a
			// fixed array dimension.
			void* Constructed = FMemory::MallocZeroed(SIZE_T(Property->ElementSize));
			Property->InitializeValue(Constructed);
			EXPECT_TRUE(Property->Identical(Value, Constructed)) << "holds " << ValueText(Owner, Container, Property->GetName().View());
			// The value is destroyed before its memory is freed, so that whatever it allocated for
			// itself is released; Free alone returns only the outer buffer.
			Property->DestroyValue(Constructed);
			FMemory::Free(Constructed);
		}
		else if (Expected.starts_with("#"))
		{
			// An enumeration reaches reflection in two ways: as an enumeration property with an
			// integer underneath, or as a byte property. Both end in a numeric property through
			// which the number is read, so "#16" compares 16 whatever the storage width. Giving
			// numbers keeps the table independent of the entries' names.
			const FEnumProperty* Enum = CastField<FEnumProperty>(Property);
			const FNumericProperty* Number = Enum ? Enum->GetUnderlyingProperty() : CastField<FByteProperty>(Property);
			// Anything else under "#" stops here, since the next line reads through Number. This
			// is a mistake in the table, not a wrong default.
			ASSERT_TRUE(Number) << "not an enumeration";
			// substr(1) drops the "#" before the number is parsed, so "#0" becomes 0 and "#20"
			// becomes 20.
			EXPECT_EQ(Number->GetSignedIntPropertyValue(Value), std::stoll(std::string(Expected.substr(1))));
		}
		else EXPECT_EQ(ValueText(Owner, Container, Property->GetName().View()), Expected);
	}

	// One row per notifying field or function. Default uses the notation of ExpectTabledValue, and
	// Index is the position in the whole inheritance chain, not within the class: the first own
	// field of a class directly below the loadout part has 27.
	struct FTabledField
	{
		const char* Class;
		const char* Field;
		// A function has no stored value to compare, so a null here limits the row to its index.
		// What the function answers is checked by a separate result row.
		const char* Default; // null for a notifying function
		int32 Index;
	};

	// Structures carry no notification index, so a row holds only the default. Unlike the class
	// rows these are not checked for completeness: a structure may be listed in part.
	struct FTabledMember
	{
		const char* Struct;
		const char* Member;
		const char* Default;
	};

	// Also used for functions that are not notifying fields, such as GetProgression, which takes a
	// parameter. Result uses the same notation as a default.
	struct FTabledResult
	{
		const char* Class;
		const char* Function;
		const char* Result; // null: the function does nothing
	};

	// A table of defaults and field indices, of structure defaults and of function results, checked through the
	// registry: class default objects, field walks and calls through the reflected functions. Each class it lists
	// it lists whole; Bare names the classes it lists without a field of their own.
	void ExpectTables(const std::vector<FTabledField>& Fields, const std::vector<FTabledMember>& Members,
		const std::vector<FTabledResult>& Results, std::initializer_list<const char*> Bare = {})
	{
		// Counts the rows of each class by name. A map is used because the rows of one class need
		// not stand together.
		std::map<std::string, int32> Listed;
		// A class without own fields has no row and would never enter the map. Entering it with 0
		// makes the completeness check below cover it, so a first own field added to it is
		// noticed.
		for (const char* Name : Bare) Listed[Name] = 0;
		for (const FTabledField& Row : Fields)
		{
			SCOPED_TRACE(std::string(Row.Class) + "." + Row.Field);
			UClass* Class = ClassNamed(Row.Class);
			// The default is read from the class default object, which carries what the
			// constructor left. For a notifying function Default is null and PropertyOf must not
			// be asked, since no property has that name.
			if (Row.Default) ExpectTabledValue(Class, Class->GetDefaultObject(), PropertyOf(Class, Row.Field), Row.Default);
			EXPECT_EQ(IndexOf(Class, Row.Field), Row.Index);
			// Counts functions as well as properties, because both are notifying fields and both
			// appear in the walk that OwnFieldCount measures.
			++Listed[Row.Class];
		}
		// Turns each table into a complete list: the rows of a class must be as many as the fields
		// it adds to its parent. ZovidezeNodeVM has four rows and four own fields; a fifth field
		// without a row would make it 5 against 4.
		for (const auto& [Name, Count] : Listed) EXPECT_EQ(OwnFieldCount(ClassNamed(Name)), Count) << Name << ": fields not in the table";
		for (const FTabledMember& Row : Members)
		{
			SCOPED_TRACE(std::string(Row.Struct) + "." + Row.Member);
			UScriptStruct* Struct = Types("ViewModelKit").Struct(Row.Struct);
			// FStructValue provides a constructed instance, so the row is compared with what the
			// structure's own construction leaves, not with a default inside some class.
			FStructValue Value(Struct);
			ExpectTabledValue(Struct, Value.Get(), PropertyOf(Struct, Row.Member), Row.Default);
		}
		for (const FTabledResult& Row : Results)
		{
			UClass* Class = ClassNamed(Row.Class);
			if (!Row.Result)
			{
				// A null result means that the function returns nothing and must leave no trace,
				// which needs the snapshot and the listeners of the other helper. The continue
				// skips the result check below, which would have no return property to read.
				ExpectCallChangesNothing(Class, Row.Function);
				continue;
			}
			SCOPED_TRACE(std::string(Row.Class) + "." + Row.Function);
			// Whatever the fields hold: a result that came from a field would show.
			UObject* ViewModel = NewObject<UObject>(nullptr, Class->HasAnyClassFlags(CLASS_Abstract) ? MakeScriptClass(Class) : Class);
			// Runs before the call so that the fields differ from their defaults.
			// GetInboxNotificationsCount is then asked on an inbox with altered counts and must
			// still answer 0, which tells a constant answer from one read out of a field.
			SetNonDefaultValues(ViewModel);
			FParameterRecord Call(FunctionOf(Class, Row.Function));
			for (TFieldIterator<FProperty> It(Call.GetFunction()); It; ++It)
			{
				// Only inputs and reference parameters are filled. The return slot keeps the value
				// the record was created with, because it is what the call writes and the last
				// line reads.
				if (!It->HasAnyPropertyFlags(CPF_ReturnParm)) SetNonDefault(*It, It->ContainerPtrToValuePtr<void>(Call.Get()), ViewModel);
			}
			Call.Call(ViewModel);
			// The record's buffer is the container here: a return value is a property of the
			// function, laid out among its parameters, so it can be compared exactly like a field
			// of an object.
			ExpectTabledValue(Call.GetFunction(), Call.Get(), Call.GetFunction()->GetReturnProperty(), Row.Result);
		}
	}
}

// Fixes the module's inventory. A type that is added, removed or no longer registered changes one
// of the counts, even if no other test mentions it by name.
TEST_F(ViewModelKitTest, RegistersItsPackageAsAGameModule)
{
	// The numbers agree with the tables further down: 17 enumerations are listed there, 10
	// structures are nine from the defaults test plus the collectible and tag pair, and 33
	// signatures are 9 of the package, 14 named with their class and 10 of the lobby player. A new
	// type needs its count and its table row.
	ExpectGameModule("ViewModelKit", {.Classes = 131, .Structures = 10, .Enumerations = 17, .DelegateSignatures = 33, .Interfaces = 1});
	UPackage* Package = FindPackage("/Script/ViewModelKit");
	ASSERT_TRUE(Package);
	// Compares the whole flag word instead of testing one bit, so that any additional flag on the
	// package fails as well.
	EXPECT_EQ(Package->PackageFlags, PKG_CompiledIn) << "neither editor-only nor anything else";
}

// Walks all classes of the package and compares each with its expected parent. The map below holds
// the exceptions, so a new class that derives straight from ViewModelBase needs no entry, while
// one with any other parent does.
TEST_F(ViewModelKitTest, ViewModelsAreExportedBlueprintClassesCreatedInlineBelowTheBase)
{
	// Every view model stands on the view-model base, but these.
	const std::map<std::string_view, const char*> Supers = {
		{"ViewModelBase", "/Script/ModelViewViewModel.MVVMViewModelBase"},
		{"ButtonVM", "/Script/ModelViewViewModel.MVVMViewModelBase"},
		{"AddonLoadoutPartVM", "/Script/ViewModelKit.BaseLoadoutPartVM"},
		{"ItemLoadoutPartVM", "/Script/ViewModelKit.BaseLoadoutPartVM"},
		{"OfferingLoadoutPartVM", "/Script/ViewModelKit.BaseLoadoutPartVM"},
		{"PerkLoadoutPartVM", "/Script/ViewModelKit.BaseLoadoutPartVM"},
		{"PowerLoadoutPartVM", "/Script/ViewModelKit.BaseLoadoutPartVM"},
		{"SkillLoadoutPartVM", "/Script/ViewModelKit.BaseLoadoutPartVM"},
		{"ClassLoadoutPartVM", "/Script/ViewModelKit.BaseLoadoutPartVM"},
		{"HudOfferingLoadoutPartVM", "/Script/ViewModelKit.OfferingLoadoutPartVM"},
		{"HudPerkLoadoutPartVM", "/Script/ViewModelKit.PerkLoadoutPartVM"},
		{"HudPowerLoadoutPartVM", "/Script/ViewModelKit.PowerLoadoutPartVM"},
		{"HudSkillLoadoutPartVM", "/Script/ViewModelKit.SkillLoadoutPartVM"},
		{"HudItemLoadoutPartVM", "/Script/ViewModelKit.ItemLoadoutPartVM"},
		{"HudAddonLoadoutPartVM", "/Script/ViewModelKit.AddonLoadoutPartVM"},
		{"MenuItemLoadoutPartVM", "/Script/ViewModelKit.ItemLoadoutPartVM"},
		{"MenuOfferingLoadoutPartVM", "/Script/ViewModelKit.OfferingLoadoutPartVM"},
		{"MenuPerkLoadoutPartVM", "/Script/ViewModelKit.PerkLoadoutPartVM"},
		{"MenuPowerLoadoutPartVM", "/Script/ViewModelKit.PowerLoadoutPartVM"},
		{"MenuSkillLoadoutPartVM", "/Script/ViewModelKit.SkillLoadoutPartVM"},
		{"MenuAddonLoadoutPartVM", "/Script/ViewModelKit.AddonLoadoutPartVM"},
		{"MenuClassLoadoutPartVM", "/Script/ViewModelKit.ClassLoadoutPartVM"},
		{"ZovidezeAddonLoadoutPartVM", "/Script/ViewModelKit.AddonLoadoutPartVM"},
		{"ZovidezeItemLoadoutPartVM", "/Script/ViewModelKit.ItemLoadoutPartVM"},
		{"ZovidezeOfferingLoadoutPartVM", "/Script/ViewModelKit.OfferingLoadoutPartVM"},
		{"ZovidezePerkLoadoutPartVM", "/Script/ViewModelKit.PerkLoadoutPartVM"},
		{"HudSurvivorPlayerVM", "/Script/ViewModelKit.HudPlayerBaseVM"},
		{"HudKillerPlayerVM", "/Script/ViewModelKit.HudPlayerBaseVM"},
		{"K044SinSubVM", "/Script/ViewModelKit.HudPlayerBaseSubVM"},
		{"HudSurvivorActivitySubVM", "/Script/ViewModelKit.HudPlayerBaseSubVM"},
		{"HudSelfRecoveryVM", "/Script/ViewModelKit.HudPlayerBaseSubVM"},
		{"HudAntiCampSelfUnhookMeterVM", "/Script/ViewModelKit.HudPlayerBaseSubVM"},
		{"HudDeepWoundMeterVM", "/Script/ViewModelKit.HudPlayerBaseSubVM"},
		{"PerkRewardVM", "/Script/ViewModelKit.RewardVM"},
	};
	// The in-match player is taken out of the loop because it is the one abstract class; its
	// parent and flags are checked separately below.
	UClass* Player = ClassNamed("HudPlayerBaseVM");
	int32 Found = 0;
	for (UClass* Class : PackageClasses())
	{
		if (Class == Player) continue;
		const auto Super = Supers.find(Class->GetName().View());
		// Adds one for each class that has an entry. An entry whose name matches no class would
		// otherwise simply never be used, so the count is compared with the size of the map after
		// the loop.
		Found += Super != Supers.end();
		// A class without an entry falls back to ViewModelBase as parent. Of the 131 classes, 34
		// have an entry and one is skipped, so 96 take this fallback.
		ExpectExportedBlueprintClass(Class, Super == Supers.end() ? "/Script/ViewModelKit.ViewModelBase" : Super->second);
		// ViewModelBase carries EditInlineNew and its descendants inherit it. ButtonVM derives
		// directly from the library's view model and therefore stands outside that inheritance,
		// which makes it the one class expected without the flag.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_EditInlineNew), Class->GetName() != "ButtonVM") << *Class->GetName();
		// Without this interface DescriptorOf has nothing to ask, and bindings could not listen
		// for changes of the class's fields.
		EXPECT_TRUE(Class->ImplementsInterface(Types("CoreUObject").Interface("NotifyFieldValueChanged"))) << *Class->GetName();
	}
	EXPECT_EQ(Found, int32(Supers.size())) << "every class named above exists";

	// The player of the in-match display exists only as a survivor or a killer.
	EXPECT_EQ(Player->GetSuperClass(), ClassNamed("ViewModelBase"));
	// HasAllClassFlags demands all three together: abstract, so that only a survivor or a killer
	// can be created, inline creation inherited from the base, and an exported interface.
	EXPECT_TRUE(Player->HasAllClassFlags(CLASS_Abstract | CLASS_EditInlineNew | CLASS_RequiredAPI));
	// Creating an abstract class yields null rather than an object. The next line creates a
	// concrete child the same way, which shows that the null comes from the abstract flag and not
	// from the call.
	EXPECT_EQ(NewObject<UObject>(nullptr, Player), nullptr);
	EXPECT_NE(NewObject<UObject>(nullptr, ClassNamed("HudSurvivorPlayerVM")), nullptr);
	// Runs over all classes again and compares both ways: the player must be abstract and no other
	// class may be, since an abstract view model could not be created by a widget.
	for (UClass* Class : PackageClasses()) { EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Abstract), Class == Player) << *Class->GetName(); }

	// The description provider marks objects; no view model is one.
	UClass* Provider = Types().Interface("DescriptionProvider");
	// The interface's class stands directly on the engine's root interface and, as a declared type
	// without functions, has no children.
	EXPECT_EQ(Provider->GetSuperClass(), Types("CoreUObject").Interface("Interface"));
	EXPECT_TRUE(Provider->HasAllClassFlags(CLASS_Interface | CLASS_Abstract | CLASS_RequiredAPI));
	EXPECT_EQ(Provider->Children, nullptr) << "it declares no function";
	for (UClass* Class : PackageClasses()) EXPECT_FALSE(Class->ImplementsInterface(Provider)) << *Class->GetName();
	// The property must name this interface as its type, since that is what limits the objects
	// which can be assigned to _descriptionProvider.
	EXPECT_EQ(FindProperty<FInterfaceProperty>(ClassNamed("PowerAbilityVM"), "_descriptionProvider")->InterfaceClass, Provider);
}

// Saved data and the "#N" rows of the tables depend on these numbers and names. Inserting an entry
// in the middle renumbers the ones after it and fails here.
TEST_F(ViewModelKitTest, EnumerationsNumberTheirScopedEntriesFromZero)
{
	const struct
	{
		const char* Name;
		std::vector<const char*> Entries;
	} Cases[] = {
		{"EChallengeTooltipImageType", {"None", "Default", "Character"}},
		{"EChallengeTooltipType", {"ChallengeMenu", "MatchDetails"}},
		{"EEventMealPayoffEffectStatus", {"Inactive", "Active"}},
		{"EFlagItemType", {"Unbreakable", "Outfit", "Item"}},
		{"EFlagSize", {"Short", "Medium", "Large", "Preview"}},
		{"EFlagType", {"Default", "Sale", "Limited", "ArchiveRift", "Trial"}},
		{"EInteractionPromptType",
			{"None", "PressButton", "MashButton", "HoldButton", "AlternateTwoButtons", "WiggleThumbstick", "MovementAxes", "MovementKeys"}},
		{"ELobbyPlayerTagType", {"None", "Info", "Invite", "Condition"}},
		{"ENarrativeCollectionAvailabilityState", {"Ended", "Available", "Upcoming"}},
		{"EOriginWidgetState", {"None", "CurrencyPurchase", "Store", "Archives", "Gameplay", "MilestonePoints", "Challenges"}},
		{"ESingleHookState", {"EMPTY", "UNHOOKED", "HOOKED", "HOOKED_ASSISTED", "DISCONNECTED", "HOOKED_UNIQUE"}},
		{"ESkillCheckWidgetAction", {"None", "Show", "Hide", "HideImmediate", "Success", "Fail"}},
		{"EStaminaBarState", {"None", "Charging", "Decharging"}},
		{"EStoreItemAvailabilityType", {"None", "Disabled", "Unavailable", "Available", "AlsoAvailable"}},
		{"EStoreItemUnlockType",
			{"None", "Tutorial", "Store", "Event", "ChapterPack", "HeritagePack", "SpecialPack", "ArchiveTome", "Rift", "Challenges"}},
		{"ETierType", {"Lower", "Deep", "Infinite"}},
		{"ETomesState", {"Default", "Loading", "Locked", "Disabled"}},
	};
	for (const auto& Case : Cases)
	{
		std::vector<FExpectedEnumerator> Entries;
		// The number is the size of the list before the new entry goes in, so the first entry gets
		// 0, the second 1, and "Fail" of ESkillCheckWidgetAction gets 5. The tables therefore need
		// no explicit numbers, as long as their order is that of the declaration.
		for (const char* Entry : Case.Entries) Entries.push_back({Entry, int64(Entries.size())});
		UEnum* Enum = Types("ViewModelKit").Enum(Case.Name);
		ExpectEnumerators(Enum, Entries);
		// Being an enum class is checked apart from the entries, because the entry names and
		// numbers alone do not tell a scoped enumeration from a plain one.
		EXPECT_EQ(Enum->CppForm, UEnum::ECppForm::EnumClass) << Case.Name;
		EXPECT_EQ(Enum->MetaData.Get("BlueprintType"), "true") << Case.Name;
		// Values that count 0, 1, 2, 3 are alternatives and not bits to combine: 3 is an entry of
		// its own and not 1 and 2 together. The Bitflags mark would present them as combinable.
		EXPECT_FALSE(Enum->HasMetaData("Bitflags")) << Case.Name;
	}
}

// Holds the full walk of each class in the package. Up to 16 own fields, the lists follow the
// declaration with functions last; longer lists have the order that the header tool derives, so
// the headers do not show it directly. Bindings in other libraries use these indices, so a changed
// index matters even when the names stay.
TEST_F(ViewModelKitTest, FieldWalksVisitOwnFieldsThenTheAncestorsWithChainIndices)
{
	const struct
	{
		const char* Class;
		std::vector<std::string> Walk;
	} Cases[] = {
		{"ViewModelBase", {}},
		{"HudPlayerBaseSubVM", {}},
		{"HudTimedEffectMeterVM", Numbered({"_visualState", "_progress"})},
		{"HudSelfRecoveryVM", Numbered({"_timedEffectMeterViewModel"})},
		{"ButtonVM", Numbered({"ActionDelegate", "ShouldBeSelectedDelegate", "LabelName", "Icon", "IconRotationAngle", "Count"})},
		{"BugReportRootVM", Numbered({"_isSubmittingBugReport", "_bugReportVM"})},
		{"BugReportVM", Numbered({"_title", "_description", "_stepsToReproduce", "_sendScreenshot", "_sendLogs"})},
		// Loadout parts: each generation continues the indices of the one above it.
		{"BaseLoadoutPartVM", LoadoutPartFields},
		{"AddonLoadoutPartVM", LoadoutPartFields},
		{"ItemLoadoutPartVM", LoadoutPartFields},
		{"OfferingLoadoutPartVM", LoadoutPartFields},
		{"ClassLoadoutPartVM", LoadoutPartFields},
		{"PerkLoadoutPartVM", PerkPartFields},
		{"PowerLoadoutPartVM", PowerPartFields},
		{"SkillLoadoutPartVM", SkillPartFields},
		{"HudOfferingLoadoutPartVM", Numbered({"_hudLoadoutPartVM"}, 27, LoadoutPartFields)},
		{"HudPerkLoadoutPartVM", Numbered({"_isDisabled", "_hudLoadoutPartVM"}, 29, PerkPartFields)},
		{"HudPowerLoadoutPartVM",
			Numbered({"_isActivated", "_isAvailableToUse", "_isCountDisplayForced", "_hudLoadoutPartVM"}, 29, PowerPartFields)},
		{"HudSkillLoadoutPartVM", Numbered({"_isLocked", "_hudLoadoutPartVM"}, 28, SkillPartFields)},
		{"MenuLoadoutPartVM", Numbered({"_isLocked", "_isRandomSlot", "_isEnabled"})},
		{"MenuItemLoadoutPartVM", Numbered({"_menuLoadoutPartVM"}, 27, LoadoutPartFields)},
		{"MenuOfferingLoadoutPartVM", Numbered({"_menuLoadoutPartVM"}, 27, LoadoutPartFields)},
		{"MenuPerkLoadoutPartVM", Numbered({"_unlockableLevel", "_parentTypeDisplayName", "_menuLoadoutPartVM"}, 29, PerkPartFields)},
		{"MenuPowerLoadoutPartVM", Numbered({"_menuLoadoutPartVM"}, 29, PowerPartFields)},
		{"MenuSkillLoadoutPartVM", Numbered({"_menuLoadoutPartVM"}, 28, SkillPartFields)},
		{"MenuAddonLoadoutPartVM", Numbered({"_parentTypeDisplayName", "_menuLoadoutPartVM"}, 27, LoadoutPartFields)},
		{"MenuClassLoadoutPartVM", Numbered({"_isStackFull", "_menuLoadoutPartVM"}, 27, LoadoutPartFields)},
		{"ZovidezeNodeVM", Numbered({"_nodeId", "_zovidezeWarningDescription", "_nodeCostVM", "_pathCostVM"})},
		{"ZovidezeAddonLoadoutPartVM", Numbered({"_parentTypeDisplayName", "_ZovidezeNodeVM"}, 27, LoadoutPartFields)},
		{"ZovidezeItemLoadoutPartVM", Numbered({"_ZovidezeNodeVM"}, 27, LoadoutPartFields)},
		{"ZovidezeOfferingLoadoutPartVM", Numbered({"_ZovidezeNodeVM"}, 27, LoadoutPartFields)},
		{"ZovidezePerkLoadoutPartVM", Numbered({"_parentTypeDisplayName", "_ZovidezeNodeVM"}, 29, PerkPartFields)},
		// Challenges: getters follow the properties in descending order of their names.
		{"ChallengeRootVM", Numbered({"_challengeSets", "_nextChallengeTime", "_isKillswitched", "GetSortedChallenges"})},
		{"ChallengeSetVM",
			Numbered({"_setId", "_challengeSetType", "_startTime", "_endTime", "_tabTitle", "_tabOrder", "_rewardTrackerId", "_maxCount",
				"_challengeLists", "_icon", "_backgroundImage", "_rewardPopupBannerImage", "_eventId", "_eventFrameLabel", "_isNew"})},
		{"ChallengeListVM", Numbered({"_listId", "_listTitle", "_challenges", "_listOrder", "_startDate", "_endDate"})},
		{"ChallengeVM",
			Numbered({"_id", "_challengeOrder", "_challengeSetType", "_objectives", "_rewards", "_challengeType", "_isFollowed", "_isNew",
				"_isSuggested", "_isCompleted", "_isLocked", "_eventFrameLabel", "_requiredChallengeId", "_isCommunityObjective",
				"CalculateProgressionPercentage", "CalculateMaxProgressionPercentage"})},
		{"ChallengeObjectiveVM",
			Numbered({"_objectiveId", "_objectiveInfoText", "_incrementWithEventRepetitions", "_progressionType", "_conditions",
				"_questEvent", "_specialBehaviours", "_isCommunityObjective", "_maxProgressionPerPlayer", "_communityRoleType",
				"_progression", "_communityProgression", "_roleType", "_challengeType", "GetMilestoneTitle"})},
		{"ChallengeObjectiveProgressionVM",
			Numbered({"_objectiveId", "_previousProgress", "_progress", "_objective", "_isCommunityObjective", "_neededProgression",
				"GetObjectiveProgressText", "GetObjectiveProgressionPercentage", "GetObjectiveProgressionNeeded",
				"GetObjectiveProgressFraction"})},
		{"ChallengeConditionVM", Numbered({"_key", "_value"})},
		{"ChallengeEventVM", Numbered({"_questEventId", "_repetition", "_parameters", "_operation"})},
		{"ChallengeSpecialBehaviourVM", Numbered({"_id", "_params"})},
		// Characters: the character's 23 fields take the derived order.
		{"CharacterVM",
			Numbered({"_icon", "_isTrialCharacter", "_isBaseCharacter", "_dlcUiOrder", "_newItemsCount", "_isDlcLockedKiller",
				"_hasNonSelectedPerks", "_isEquipped", "_equippedPower", "_killerAttributes", "_trialTimeFlag", "_backgroundImagePath",
				"_backstory", "_characterIndex", "_characterId", "_prestigeVM", "_playerRole", "_isEnabled", "_itemId", "_storeItemVM",
				"_displayName", "_hudIconImage", "_isLegacyRewardPrestigeEnabled"})},
		{"CharacterTooltipVM",
			Numbered({"_displayName", "_biography", "_unlockInfoVM", "_level", "_isNewInStore", "_isOwned", "_isTutorialItem",
				"_isAvailableInStore", "_isEnabled", "_disabledItemOption", "_characterDisabledMessage",
				"_trialCharacterDescriptionData"})},
		{"CharacterListVM", Numbered({"_selectedCharacterVM", "_characterVMs"})},
		{"CharacterRootVM",
			Numbered({"_selectedCharacterVM", "_selectedKillerVM", "_selectedSurvivorVM", "_killerVMs", "_survivorVMs", "_playerRole",
				"GetSelectedCharacterVMs"})},
		// Customization: 39 fields in the derived order.
		{"CustomizationVM",
			Numbered({"_icon", "_associatedRole", "_associatedCharacter", "_prestigeUnlockLevel", "_outfitInfoVM", "_categoryInfo",
				"_rarity", "_rarityPartInfo", "_description", "_releaseDate", "_priceTagVMs", "_itemSourceTags", "_specialPropertyFlags",
				"_inclusionVersion", "_customizationOriginInfo", "_disabledItemOption", "_customizationDisabledMessage",
				"_grantsMilestonePointOnUnlock", "_warningMessage", "_collectionDisplayName", "_displayName", "_storeItemVM",
				"_specialEventVM", "_customizationId", "_outfitId", "_facetId", "_variantGroupId", "_isOwned", "_parentName", "_isBuyable",
				"_isUnbreakable", "_isLocked", "_isAvailable", "_isEnabled", "_isEventItem", "_eventId", "_isOutfitPart", "_isEquipped",
				"_specialContent"})},
		{"CustomizationRewardOutfitPartsVM", Numbered({"_outfitParts"})},
		{"CurrencyVM", Numbered({"_type", "_filter", "_amount", "_icon", "_isTooExpensive", "_currencyProgressionTooltipVM"})},
		{"CurrencyProgressionVM",
			Numbered({"_displayName", "_specialEventVM", "_currencyType", "_progressionType", "_amount", "_isAffordable",
				"_rewardBackgroundMaterial", "_isCurrency", "_description", "_tooltipHeaderMaterial", "_tooltipDecorationIcon",
				"_expirationVMs"})},
		{"CurrencyProgressionTooltipVM",
			Numbered({"_isCurrency", "_title", "_description", "_tooltipHeaderMaterial", "_tooltipDecorationIcon", "_eventName",
				"_eventDescription", "_eventTimer", "_expirationVMs"})},
		{"CurrencyExpirationLabelVM", Numbered({"_amount", "_expirationDate"})},
		// Players of the in-match display: the survivor continues at 7.
		{"HudPlayerBaseVM", HudPlayerFields},
		{"HudSurvivorPlayerVM",
			Numbered({"_antiCampSelfUnhookMeterVM", "_deepWoundMeterVM", "_selfRecoveryVM", "_survivorActivityVM"}, 7, HudPlayerFields)},
		{"HudPlayersRootVM",
			Numbered({"_survivors", "_killers", "_allPlayers", "_observedPlayer", "_survivorsMap", "_killersMap", "_allPlayersMap"})},
		{"K044SinSubVM", Numbered({"_sinChargePercent"})},
		{"HudSurvivorActivitySubVM", Numbered({"_activityType", "_activityProgress", "_isInChase"})},
		{"HudPingStatusRootVM",
			Numbered({"_localConnectionQuality", "_localPacketLoss", "_killerConnectionQuality", "_numberOfSurvivors"})},
		{"StaminaBarRootVM", Numbered({"_shouldShow", "_chargePercent", "_canRun", "_isRunning", "_staminaBarState"})},
		{"StatusEffectViewModel",
			Numbered({"_onWidgetReset", "_onVisibilitySet", "_id", "_iconTexture", "_statusEffectType", "_level", "_percentage",
				"_displayValue", "_showDisplayValue", "_playIntroAnimation"})},
		{"InteractionProgressViewModel",
			Numbered({"_onInputProgressUpdated", "_itemCharge", "_speedOffset", "_progress", "_chargingState", "_percentageStopDischarge",
				"_permanentProgress", "_proficiencies", "_itemIcon", "_showIconCharge", "_showIcon", "_chargeBarColor", "_barColor",
				"_secondaryMessage", "_message", "_onHemorrhageAnimationCompleted", "_onHemorrhageAnimationPlayed",
				"_onInputProgressPromptVisibilitySet", "_isBlocked", "_isVisible"})},
		{"KeywordDescriptionVM",
			Numbered({"_keywordName", "_keywordDescription", "_keywordIcon", "_keywordCategory", "_keywordFormatingId",
				"GetKeywordStyledTitleText"})},
		{"PowerAbilityVM",
			Numbered({"_descriptionProvider", "_title", "_description", "_abilityCategory", "_abilityVideoPath", "_killerTipText",
				"_killerTipIcon", "_survivorTipText", "_survivorTipIcon", "_keywordsVM"})},
		{"PowerAbilityCategoryVM", Numbered({"_name", "_icon"})},
		// In-match loadout, prompts and players: the item's 18 fields take the derived order.
		{"HudLoadoutPartVM",
			Numbered({"_cooldown", "_secondaryCooldown", "_inputData", "_showInput", "_progression", "_progressionColor",
				"_statusEffectType", "_isRechargeable", "_isRechargeableActive", "_isSpectatorPlayer"})},
		{"HudItemLoadoutPartVM",
			Numbered({"_isEnergyTypeValid", "_energyLevel", "_isLimitedItem", "_isSpecialItem", "_isCursedItem", "_hudLoadoutPartVM"}, 27,
				LoadoutPartFields)},
		{"HudAddonLoadoutPartVM", Numbered({"_loadoutPartState", "_hudLoadoutPartVM"}, 27, LoadoutPartFields)},
		{"HudLoadoutItemViewModel",
			Numbered({"IsEnergyTypeValid", "Cooldown", "ItemSourceTags", "Rarity", "DisplayName", "IconTexture", "ItemId", "IsCursedItem",
				"IsSpecialItem", "IsAvailable", "IsLimitedItem", "ShowKeyPrompt", "InputKey", "Count", "ProgressValue", "EnergyLevel",
				"SecondaryCooldown", "StackCount"})},
		{"HudLoadoutAddonViewModel",
			Numbered({"StatusEffectType", "LoadoutPartState", "ItemId", "IconTexture", "DisplayName", "Rarity", "ItemSourceTags",
				"Cooldown", "SecondaryCooldown", "StackCount"})},
		{"HudLoadoutItemBundleViewModel",
			Numbered({"LoadoutItemViewModel", "LoadoutAddon1ViewModel", "LoadoutAddon2ViewModel", "_isVisible"})},
		{"HudItemInteractionViewModel", Numbered({"ItemBundleViewModel", "_isVisible"})},
		{"HudKillerPowerBundleVM",
			Numbered(
				{"KillerEquippedPowerVM", "KillerEquippedAddon1VM", "KillerEquippedAddon2VM", "SecondaryPowerVMs", "TertiaryPowersVM"})},
		{"HudKillerEquippedPowerRootVM", Numbered({"IsCarrying", "IsPrimaryPowerActive", "KillerPowerBundleVM"})},
		{"HudInteractionPromptViewModel",
			Numbered({"Id", "Message", "Type", "InputKey1", "InputKey2", "InputKey3", "InputKey4", "PlaceInCenter", "IsAvailable",
				"DisabledMessage", "InputInteractionType", "IsVisible", "IsVisibilityOverridden", "Description"})},
		{"HudInteractionPromptsContainerViewModel", Numbered({"_promptsViewModelKit", "_defaultPromptViewModel", "GetPromptVMArray"})},
		{"HudK16PeekingPromptsViewModel", Numbered({"_playerLeanState"})},
		{"HudKillerPlayerVM", Numbered({"_presenceTag"}, 7, HudPlayerFields)},
		{"HudAntiCampSelfUnhookMeterVM", Numbered({"_timedEffectMeterViewModel", "GetVisualState", "GetProgress"})},
		{"HudDeepWoundMeterVM", Numbered({"_timedEffectMeterViewModel", "GetVisualState", "GetProgress"})},
		// In-match roots.
		{"HudSkillCheckRootVM",
			Numbered({"_requestedAction", "_viewInfo", "_progress", "_positionOffset", "_isBonus", "_skillCheckScaleConfig"})},
		{"HudTestBuildFlagRootVM", Numbered({"_testBuildType", "_flagPosition"})},
		{"HudEndGameCollapseRootVM", Numbered({"_currentProgress", "_isSlowMode"})},
		{"HudGameStateRootVM", Numbered({"_gameType"})},
		{"HudMatchResultRootVM", Numbered({"_isSlasher", "_survivorResult", "_killerResult", "_duration", "GetMatchResultText"})},
		{"HudObjectivesRootVM",
			Numbered({"_remainingGeneratorCounts", "_requiredTotalActivatedGeneratorCount", "_displayedMaxHookCount", "_hookCountData",
				"_gameType", "_playerTeam", "_isFinisherRazoAvailable", "_isFuelGenerator", "_isGeneratorRegressionPrevented",
				"_isHatchOpen", "_isHookCountVisible", "_isHudObjectivesVisible", "_isUniqueHookStreakActive"})},
		{"HudObservedPlayerRootVM", Numbered({"_playerRole"})},
		{"HudAimingCrosshairRootVM", Numbered({"_state", "_progress"})},
		{"HudK23PowerAddon01ReticleRootVM", Numbered({"_isAiming", "_isTargeting"})},
		{"HudK23StyleRankViewModel",
			Numbered({"_previousStyleRank", "_currentStyleRank", "_currentIncrementRatio", "_elapsedDecayTimeSeconds",
				"_remainingDecayTimeSeconds", "_totalDecayTimeSeconds", "_isDecayActive", "_powerChargePercent", "_isInMainEvent"})},
		// Menu and system screens.
		{"InboxRootVM",
			Numbered({"_hasUnreadNews", "_unreadNewsCount", "_hasRewardlessUnreadMessages", "_rewardlessUnreadMessagesCount",
				"_hasUnclaimedRewards", "_unclaimedRewardsCount", "GetInboxNotificationsState", "GetInboxNotificationsCount"})},
		{"InputMappingRootVM",
			Numbered({"OnSpectateToggleVisibilityDelegate", "_spectateLeftArrowInputSwitcherKeyOverride",
				"_spectateRightArrowInputSwitcherKeyOverride", "_spectateLeftArrowTriggeredRequest", "_spectateRightArrowTriggeredRequest",
				"HasSpectateRightArrowTriggeredRequest", "HasSpectateLeftArrowTriggeredRequest"})},
		{"ChunkingRootVM", Numbered({"_isChunkingLoading"})},
		{"CinematicRootVM", Numbered({"OnIntroMovieRequestedDelegate"})},
		{"ConsentRootVM",
			Numbered({"OnConsentEnterDelegate", "OnConsentAcceptButtonClickedDelegate", "OnConsentDeclineButtonClickedDelegate", "_title",
				"_content", "_footer", "_isOverride"})},
		{"VelStatsRootVM", Numbered({"OnVelStatsUpdateRequestedDelegate", "_hasCampaignSeen", "_hasCampaignDataSet"})},
		{"EventMealCardRootVM",
			Numbered({"_shouldShowHeader", "_shouldShowSideCard", "_isSurvivor", "_mealType", "_mealPhase", "_payoffEffectStatus",
				"_remainingPayoffEffectTime", "_isCarryingFoodMorsel", "_payoffEffectStarted", "_payoffEffectRestarted"})},
		{"FriendsRootVM", Numbered({"_connectedFriendsCount", "_receivedFriendRequestsCount", "GetFriendsNotificationsState"})},
		{"CustomGameMapSelectionRootVM", Numbered({"_maps", "_areAllMapsSelected", "_selectedMap"})},
		{"SettingsRootVM", Numbered({"_hasNewFeatureFlags", "_menuScaleFactor"})},
		{"TomesRootVM", Numbered({"_hasUnreadJournal", "_hasClaimableActiveNode", "_tomesState", "GetTomesNewState"})},
		{"TrialInfoRootVM", Numbered({"_mapTheme", "_currentMapTile"})},
		{"UXStateRootVM",
			Numbered({"_activeGameFlowUXState", "_activeNavigationUXState", "_activeLowOverlayUXState", "_activeOverlayUXState",
				"_activeSystemPromptUXState", "_previousGameFlowUXState", "_previousNavigationUXState", "_previousLowOverlayUXState",
				"_previousOverlayUXState", "_previousSystemPromptUXState", "_activeUXStateMapping", "_previousUXStateMapping"})},
		{"TimerFlagVM",
			Numbered({"_flagType", "_flagSize", "_itemType", "_timerText", "_shouldTick", "_shouldExpandWithHover", "_endDate",
				"_displayFormat", "_numberOfUnitsInDisplay"})},
		// Lobby, matchmaking and player information: the player's 27 fields take the derived order.
		{"LobbyPlayerProfileVM",
			Numbered({"_position", "_publicPlayerProfileVM", "_matchmakingPlayerState", "_isLocalPlayer", "_playerRole",
				"_characterDisplayName", "_isPartyLeader", "_isABot", "_isOffNetwork", "_connectionQuality", "_playerId"})},
		{"MatchmakingRootVM",
			Numbered({"_killerLobbyPlayerProfileVMs", "_survivorLobbyPlayerProfileVMs", "_spectatorLobbyPlayerProfileVMs",
				"_aggregatedLobbyPlayerProfileVMs", "_localLobbyPlayerProfileVM", "_reportedPlayers", "GetPartySize"})},
		{"LobbyPlayerTagProjectionsRootVM",
			Numbered({"_playerInfoTagProjectionVMs", "_playerInviteTagProjectionVMs", "_playerInfoTagProjectionVMsMap",
				"_playerInviteTagProjectionVMsMap"})},
		{"LobbyPlayerTagProjectionVM", Numbered({"_coordinates", "_isVisible", "_scale", "_slotIndex"})},
		{"MapInfoVM", Numbered({"_mapId", "_mapName", "_subtitle", "_description", "_thumbnail"})},
		{"PlayerInfoVM",
			Numbered({"_isUsingCharacterClass", "_eventItemVM", "_specialItemVM", "_addonVMs", "_characterVM", "_itemVM", "_powerVM",
				"_skillVMs", "_perkVMs", "_obsessionUIState", "_isInfoHidden", "_isCensored", "_offeringVM", "_ping", "_isReportable",
				"_isOffNetwork", "_isLocalPlayer", "_isKiller", "_isABot", "_playerState", "_playerScore", "_isReported", "_characterName",
				"_characterPortraitIcon", "_publicPlayerProfileVM", "_prestigeLevel", "_classVM"})},
		{"PlayerInfoListRootVM", Numbered({"_playerInfoListData", "_isUsingCharacterClass", "IsKillerInfoHidden"})},
		{"PlayerCardVM", Numbered({"_icon", "_animationWidgetClass", "IsAnimated"})},
		// Store, outfits, narrative collections, rift, rewards and progression.
		{"NotEnoughCurrencyModalVM", Numbered({"_content", "_buttonText", "_currencyType", "_shouldShowButton"})},
		{"OutfitInfoVM",
			Numbered({"_isOutfit", "_isOutfitPart", "_isUnbreakable", "_outfitComposition", "_parentId", "_parentName", "_childrenIds"})},
		{"OutfitPartInfoVM", Numbered({"_category", "_iconPath", "_displayName"})},
		{"NarrativeCollectionsRootVM",
			Numbered({"_collectionsData", "_isFTUE", "_isCollectionMenuMapLoaded", "_switchMenuForSelectedCollectible",
				"_closeCollectionMenuEventField", "_narrativeCollectionMenuSelectedRewards", "_currentCollectionObjectPreview",
				"_selectedCollectible"})},
		{"NarrativeCollectionVM", Numbered({"_title", "_icon", "_startDate", "_endDate", "_collectibles", "_isNew"})},
		{"NarrativeCollectibleVM",
			Numbered({"_id", "_index", "_icon", "_title", "_description", "_startDate", "_endDate", "_unlockDate", "_isUnlocked", "_isNew",
				"_unlockedRelatedCollectibleRewards", "_rewards"})},
		{"NarrativeCollectibleRewardVM", Numbered({"_rewardType", "_rewardText"})},
		{"RiftRootVM",
			Numbered({"_isKillswitched", "_isRiftActive", "_hasSeenNewRift", "_currentRiftId", "_currentRiftName", "_nextRiftStartTime",
				"_currentRiftEndTime", "_hasNextRift", "_currentTier", "_maxTier", "_currentTierProgressInfo", "_hasPremiumPass",
				"_currentTierType", "_isInfiniteTier", "_isInMatchmakingSoftlock", "_rewardTiersData"})},
		{"RiftTierRewardsVM",
			Numbered({"_tier", "_tierType", "_tierProgress", "_isPremiumUnlocked", "_isCurrentTier", "_freeRewards", "_premiumRewards"})},
		{"RewardVM", Numbered({"_icon", "_animationWidgetClass"})},
		{"PerkRewardVM", Numbered({"_menuPerkLoadoutPartVM"}, 2, Numbered({"_icon", "_animationWidgetClass"}))},
		{"ItemWrapperVM", Numbered({"_rewardType", "_characterVM", "_currencyProgVM", "_custoVM", "_perkVM"})},
		{"StoreItemVM",
			Numbered({"_isOwned", "_isNewInStore", "_isInStore", "_isTutorialItem", "_limitedTimeFlag", "_discountTimeFlag",
				"_priceTagData", "_chapterPackId", "_heritagePackId", "_specialPackIds", "_unlockInfo", "_disabledItemOption", "IsBuyable",
				"IsAvailable", "HasNotification"})},
		{"PriceTagVM", Numbered({"_type", "_amount", "_isAffordable", "_fullAmount", "_notEnoughCurrencyModalVM"})},
		{"StoreItemUnlockInfoVM", Numbered({"_id", "_title", "_unlockType", "_availabilityType"})},
		{"SpecialEventVM",
			Numbered({"_eventId", "_eventBannerFrameLabel", "_eventThemeFrameLabel", "_eventName", "_hasStarted", "_isPastEvent", "_isLTE",
				"_zovidezeCollectSoundEvent"})},
		{"PlayerLevelVM", Numbered({"_playerLevel", "_prestigeLevel", "_currentXP", "_currentCapXP", "_currentXPProgress"})},
		{"PlayerRankVM", Numbered({"_rankName", "_isKiller", "_rankIndex", "_rankPipsCount", "_activePipsCount"})},
		{"PrestigeVM", Numbered({"_level", "_progress", "_isNewRewardsUnlockedState"})},
		{"PublicPlayerProfileVM", Numbered({"_badgeVM", "_bannerVM", "_survivorRankVM", "_killerRankVM", "_playerLevelVM", "_playerName"})},
		{"PlayerProfileRootVM", Numbered({"_publicPlayerProfileVM", "_currencies"})},
	};
	// Counts the cases so that they can be compared with the number of registered classes.
	int32 Walked = 0;
	for (const auto& Case : Cases)
	{
		// One comparison covers the names, the indices and the order, and a failure prints both
		// lists. Inherited fields are part of each list, so a change in the loadout part shows in
		// all the classes below it.
		EXPECT_EQ(Walk(ClassNamed(Case.Class)), Case.Walk) << Case.Class;
		++Walked;
	}
	// A new view model fails here until it gets a case, even if it declares no field; the case is
	// then an empty list or its parent's list.
	EXPECT_EQ(Walked, int32(PackageClasses().size())) << "every class walked";

	// Own fields are what a class's walk adds to its parent's: 737 in 125 classes.
	int32 Fields = 0;
	// Counts the classes that add at least one field. Six add none, ViewModelBase,
	// HudPlayerBaseSubVM and the add-on, item, offering and class loadout parts, and 131 minus 6
	// gives the 125 below.
	int32 Declaring = 0;
	for (UClass* Class : PackageClasses())
	{
		const int32 Own = OwnFieldCount(Class);
		Fields += Own;
		// The comparison yields 0 or 1, so a class counts once however many fields it adds.
		Declaring += Own > 0;
	}
	// The total is a second measure beside the walks: a field moved from a parent to its only
	// child keeps it at 737, while adding or removing a field changes it.
	EXPECT_EQ(Fields, 737);
	EXPECT_EQ(Declaring, 125);
}

// A class that declares no notifying field gets no descriptor of its own; its virtual call ends in
// the nearest ancestor that has one. The test shows this by address, since the walks of both
// classes would look the same either way.
TEST_F(ViewModelKitTest, ClassesWithoutOwnFieldsAnswerTheirParentsDescriptor)
{
	// The parent named is the one whose descriptor answers, which need not be the direct parent:
	// HudPlayerBaseSubVM derives from ViewModelBase, but that one has no fields either, so both
	// answer the descriptor of MVVMViewModelBase.
	const struct
	{
		const char* Class;
		UClass* Parent;
	} Cases[] = {
		{"ViewModelBase", Types("ModelViewViewModel").Class("MVVMViewModelBase")},
		{"HudPlayerBaseSubVM", Types("ModelViewViewModel").Class("MVVMViewModelBase")},
		{"AddonLoadoutPartVM", ClassNamed("BaseLoadoutPartVM")},
		{"ItemLoadoutPartVM", ClassNamed("BaseLoadoutPartVM")},
		{"OfferingLoadoutPartVM", ClassNamed("BaseLoadoutPartVM")},
		{"ClassLoadoutPartVM", ClassNamed("BaseLoadoutPartVM")},
	};
	for (const auto& Case : Cases) { EXPECT_EQ(&DescriptorOf(ClassNamed(Case.Class)), &DescriptorOf(Case.Parent)) << Case.Class; }
	UClass* Meter = ClassNamed("HudSelfRecoveryVM");
	// The contrast case: this class adds one field to the same parent, so it needs a descriptor of
	// its own. Asking it twice must give the same object, because callers keep a reference to it
	// and do not own it.
	EXPECT_NE(&DescriptorOf(Meter), &DescriptorOf(ClassNamed("HudPlayerBaseSubVM")));
	EXPECT_EQ(&DescriptorOf(Meter), &DescriptorOf(Meter)) << "one descriptor per class";

	// A walk ends as soon as the callback says so, within the class's own fields or its parent's.
	for (const char* Name : {"AddonLoadoutPartVM", "HudSurvivorPlayerVM", "HudPowerLoadoutPartVM"})
	{
		// The three classes end the walk in different places. AddonLoadoutPartVM has no own
		// fields, so its first field is the parent's _itemId; the other two each have four of
		// their own and stop within these.
		UClass* Class = ClassNamed(Name);
		int32 Visited = 0;
		// The first call raises Visited to 1, and 1 < 1 is false, which asks the walk to end. If a
		// descriptor ignored that answer and went on to its parent, Visited would rise above 1.
		DescriptorOf(Class).ForEachField(Class, [&Visited](FFieldId) { return ++Visited < 1; });
		EXPECT_EQ(Visited, 1) << Name;
	}
}

// Field identifiers are static members of a nested descriptor class. Other libraries name them
// when they listen to a field, so they have to be exported data symbols and not just exist inside
// this library.
TEST_F(ViewModelKitTest, FieldIdentifiersAreExportedForOtherLibraries)
{
	// A sample of each kind: a field and a function of a descriptor, the end of its field list, a
	// constructor, the registration functions of two classes and of a structure, and a field from
	// one of the classes with a derived order.
	ExpectExports("ViewModelKit",
		{
			"UBaseLoadoutPartVM::FFieldNotificationClassDescriptor::_itemId",
			"UBaseLoadoutPartVM::FFieldNotificationClassDescriptor::GetIsAllowedTooltip",
			"UBaseLoadoutPartVM::FFieldNotificationClassDescriptor::AllFields",
			"UButtonVM::FFieldNotificationClassDescriptor::ActionDelegate",
			"UHudSelfRecoveryVM::UHudSelfRecoveryVM()",
			"Z_Construct_UClass_UHudTimedEffectMeterVM()",
			"Z_Construct_UClass_UHudSurvivorPlayerVM()",
			"Z_Construct_UScriptStruct_FHudPlayerSubVMsContainer()",
			"UCustomizationVM::FFieldNotificationClassDescriptor::_specialContent",
		});
	using FFieldIdConstant = const FFieldId;
	// Reads the exported constant itself and not the walk, so it checks the value that another
	// library would see when linking. The alias adds const to the type, as the symbol is declared.
	const FFieldId& ItemType = *Exported<FFieldIdConstant>("UBaseLoadoutPartVM::FFieldNotificationClassDescriptor::ItemType");
	// The identifier compares name and index together. The loadout part has more than 16 fields,
	// so the position in the header says nothing about the index; the walk table above gives 24
	// for the same field.
	EXPECT_EQ(ItemType, FFieldId(FName("ItemType"), 24)) << "declared second, indexed 24th";
	const FFieldId& Meter =
		*Exported<FFieldIdConstant>("UHudSurvivorPlayerVM::FFieldNotificationClassDescriptor::_antiCampSelfUnhookMeterVM");
	// The inherited fields take 0 to 6, so the survivor's first own identifier must hold 7. An
	// identifier numbered from 0 within its class would collide with _name.
	EXPECT_EQ(Meter, FFieldId(FName("_antiCampSelfUnhookMeterVM"), 7)) << "after the player's seven";
}

// Runs the functions that return nothing through ExpectCallChangesNothing. At the end it shows
// that the listening mechanism itself works, since a count of zero proves little if listeners
// could never hear anything.
TEST_F(ViewModelKitTest, SettersAndRequestsNeitherStoreNorAnnounce)
{
	// Those of the classes that no table of defaults lists.
	const struct
	{
		const char* Class;
		std::vector<const char*> Functions;
	} Cases[] = {
		{"InteractionProgressViewModel", {"CreateProficiencies"}},
		{"PowerAbilityVM", {"UpdateDescription"}},
		{"LobbyPlayerProfileVM",
			{"SetPosition", "BlockRequest", "EditBotRequest", "ForceRefreshReadyState", "FriendInviteRequest", "HideNameRequest",
				"OnRemoveFromGroupRequested", "ReportRequest", "ShowNameRequest", "UnblockRequest", "UnfriendRequest",
				"ViewProfileRequest"}},
		{"MatchmakingRootVM",
			{"OnAddBotRequested", "OnPartyLeaveRequested", "OnSwapLocalPlayerRoleRequested", "OnTogglePlayerReadyStateRequested"}},
		{"NarrativeCollectionsRootVM", {"SetCurrentCollectionObjectPreview", "SetIsCollectionMenuMapLoaded", "SetSelectedCollectible"}},
		{"NarrativeCollectibleVM", {"SetIsNew"}},
		{"RiftRootVM", {"OnRiftTransitionRequested"}},
		{"PlayerProfileRootVM", {"OnExitGameRequested"}},
	};
	for (const auto& Case : Cases)
	{
		// Each call creates its own view model, so the functions cannot influence one another and
		// the order of the names has no meaning.
		for (const char* Function : Case.Functions) ExpectCallChangesNothing(ClassNamed(Case.Class), Function);
	}

	// A broadcast reaches the listener of that field with the view model and the field.
	UObject* Root = NewObject<UObject>(nullptr, ClassNamed("BugReportRootVM"));
	INotifyFieldValueChanged* Notifier = Cast<INotifyFieldValueChanged>(Root);
	int32 Heard = 0;
	// The identifier is built by hand from name and index, and both have to agree with the class's
	// walk: _isSubmittingBugReport is 0 and _bugReportVM is 1 in BugReportRootVM.
	const FFieldId Submitting(FName("_isSubmittingBugReport"), 0);
	// The listener adds 1 only if the sender is the object that was broadcast on, so the count
	// checks the sender along with the delivery.
	Notifier->AddFieldValueChangedDelegate(Submitting, {this, [&Heard, Root](UObject* Sender, FFieldId) { Heard += Sender == Root; }});
	// Another field of the same object goes first and must not reach the listener. If listeners
	// were kept per object and not per field, Heard would already be 1 here.
	Notifier->BroadcastFieldValueChanged(FFieldId(FName("_bugReportVM"), 1));
	EXPECT_EQ(Heard, 0);
	Notifier->BroadcastFieldValueChanged(Submitting);
	EXPECT_EQ(Heard, 1);
}

// Compares name, flags, parameter names, parameter types and their const or reference form with
// the table. Blueprint graphs refer to functions and pins by these names, so a renamed parameter
// is a visible change even where the C++ call still compiles.
TEST_F(ViewModelKitTest, FunctionsTakeTheirDeclaredParameters)
{
	const struct
	{
		const char* Class;
		FExpectedFunction Function;
	} Cases[] = {
		{"BaseLoadoutPartVM", {"GetIsAllowedTooltip", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}}},
		{"ChallengeRootVM",
			{"GetSortedChallenges", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "TArray<UChallengeVM*>", ReturnParam}}}},
		{"ChallengeVM",
			{"CalculateProgressionPercentage", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "TArray<int32>", ReturnParam}}}},
		{"ChallengeVM",
			{"CalculateMaxProgressionPercentage", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "int32", ReturnParam}}}},
		{"ChallengeObjectiveVM", {"GetMilestoneTitle", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "FText", ReturnParam}}}},
		{"ChallengeObjectiveVM",
			{"GetProgression", BlueprintPure | FUNC_Const | FUNC_Public,
				{{"isCommunityGlobal", "bool", ConstParam}, {"ReturnValue", "UChallengeObjectiveProgressionVM*", ReturnParam}}}},
		{"ChallengeObjectiveProgressionVM",
			{"GetObjectiveProgressFraction", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "float", ReturnParam}}}},
		{"CharacterRootVM",
			{"GetSelectedCharacterVMs", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "TArray<UCharacterVM*>", ReturnParam}}}},
		{"CharacterRootVM",
			{"FindCharacterVMByPowerId", BlueprintPure | FUNC_Const | FUNC_Public,
				{{"itemId", "FName", ConstParam}, {"ReturnValue", "UCharacterVM*", ReturnParam}}}},
		// A const request that keeps its execution pins.
		{"CharacterRootVM",
			{"OnSelectCharacterRoleRequested", BlueprintCallable | FUNC_Const | FUNC_Public, {{"playerRole", "EPlayerRole", ConstParam}}}},
		{"CharacterRootVM", {"SetSelectedCharacterRole", BlueprintCallable | FUNC_Public, {{"playerRole", "EPlayerRole", ConstParam}}}},
		{"CharacterListVM", {"SetSelectedCharacterVM", BlueprintCallable | FUNC_Public, {{"characterVM", "UCharacterVM*", InParam}}}},
		{"HudPlayerBaseVM",
			{"FindFirstSubVMOfType", BlueprintPure | FUNC_Static | FUNC_Public | FUNC_HasOutParms,
				{{"subVMs", "TMap<FSoftClassPath, FHudPlayerSubVMsContainer>", ConstRefParam},
					{"classType", "TSubclassOf<UHudPlayerBaseSubVM>", InParam}, {"ReturnValue", "UHudPlayerBaseSubVM*", ReturnParam}}}},
		{"HudPlayerBaseVM",
			{"FindSubVMsOfType", BlueprintPure | FUNC_Static | FUNC_Public | FUNC_HasOutParms,
				{{"subVMs", "TMap<FSoftClassPath, FHudPlayerSubVMsContainer>", ConstRefParam},
					{"classType", "TSubclassOf<UHudPlayerBaseSubVM>", InParam},
					{"ReturnValue", "TArray<UHudPlayerBaseSubVM*>", ReturnParam}}}},
		{"InteractionProgressViewModel",
			{"CreateProficiencies", BlueprintCallable | FUNC_Public, {{"proficiencies", "TArray<UStatusEffectViewModel*>", ConstParam}}}},
		{"KeywordDescriptionVM",
			{"GetKeywordStyledTitleText", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "FText", ReturnParam}}}},
		{"PowerAbilityVM", {"UpdateDescription", BlueprintCallable | FUNC_Public, {}}},
		{"InboxRootVM", {"GetInboxNotificationsCount", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "int32", ReturnParam}}}},
		{"InputMappingRootVM",
			{"HasSpectateLeftArrowTriggeredRequest", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}}},
		{"InputMappingRootVM", {"SetSpectateRightArrowTriggeredRequest", BlueprintCallable | FUNC_Public, {{"value", "bool", ConstParam}}}},
		{"FriendsRootVM",
			{"GetFriendsNotificationsState", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}}},
		{"CustomGameMapSelectionRootVM", {"SetSelectedMap", BlueprintCallable | FUNC_Public, {{"selectedMap", "UMapInfoVM*", InParam}}}},
		{"HudInteractionPromptViewModel", {"ClearData", BlueprintCallable | FUNC_Public, {}}},
		{"HudInteractionPromptsContainerViewModel",
			{"AddPrompt", BlueprintCallable | FUNC_Public, {{"promptVM", "UHudInteractionPromptViewModel*", InParam}}}},
		{"HudInteractionPromptsContainerViewModel",
			{"GetPromptVMArray", BlueprintPure | FUNC_Const | FUNC_Public,
				{{"ReturnValue", "TArray<UHudInteractionPromptViewModel*>", ReturnParam}}}},
		{"HudInteractionPromptsContainerViewModel", {"RemovePrompt", BlueprintCallable | FUNC_Public, {{"id", "FName", InParam}}}},
		{"HudLoadoutItemViewModel",
			{"SetAllData", BlueprintCallable | FUNC_Public,
				{{"isEnergyTypeValidNew", "bool", InParam}, {"energyLevelNew", "float", InParam}, {"progressValueNew", "float", InParam},
					{"countNew", "int32", InParam}, {"inputKeyNew", "FKey", InParam}, {"showKeyPromptNew", "bool", InParam},
					{"isLimitedItemNew", "bool", InParam}, {"isAvailableNew", "bool", InParam}, {"isSpecialItemNew", "bool", InParam},
					{"isCursedItemNew", "bool", InParam}, {"itemIdNew", "FName", InParam},
					{"iconTextureNew", "TSoftObjectPtr<UTexture2D>", InParam}, {"displayNameNew", "FString", InParam},
					{"rarityNew", "EItemRarity", InParam}, {"itemSourceTagsNew", "EItemSourceTag", InParam},
					{"cooldownNew", "float", InParam}, {"secondaryCooldownNew", "float", InParam}, {"stackCountNew", "int32", InParam}}}},
		{"HudLoadoutAddonViewModel",
			{"SetAllData", BlueprintCallable | FUNC_Public,
				{{"statusEffectTypeNew", "EStatusEffectType", InParam}, {"loadoutPartStateNew", "ELoadoutPartState", InParam},
					{"itemIdNew", "FName", InParam}, {"iconTextureNew", "TSoftObjectPtr<UTexture2D>", InParam},
					{"displayNameNew", "FString", InParam}, {"rarityNew", "EItemRarity", InParam},
					{"itemSourceTagsNew", "EItemSourceTag", InParam}, {"cooldownNew", "float", InParam},
					{"secondaryCooldownNew", "float", InParam}, {"stackCountNew", "int32", InParam}}}},
		{"HudLoadoutItemBundleViewModel", {"SetIsVisible", BlueprintCallable | FUNC_Public, {{"isVisible", "bool", ConstParam}}}},
		{"HudAntiCampSelfUnhookMeterVM",
			{"GetVisualState", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "ETimedEffectMeterState", ReturnParam}}}},
		{"HudDeepWoundMeterVM", {"GetProgress", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "float", ReturnParam}}}},
		{"HudMatchResultRootVM", {"GetMatchResultText", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "FText", ReturnParam}}}},
		{"LobbyPlayerProfileVM", {"SetPosition", BlueprintCallable | FUNC_Public, {{"position", "int32", ConstParam}}}},
		{"LobbyPlayerProfileVM", {"ViewProfileRequest", BlueprintCallable | FUNC_Public, {}}},
		{"MatchmakingRootVM", {"GetPartySize", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "int32", ReturnParam}}}},
		{"MatchmakingRootVM", {"OnAddBotRequested", BlueprintCallable | FUNC_Const | FUNC_Public, {{"slotIndex", "int32", ConstParam}}}},
		{"MatchmakingRootVM", {"OnTogglePlayerReadyStateRequested", BlueprintCallable | FUNC_Const | FUNC_Public, {}}},
		{"PlayerInfoListRootVM",
			{"FindCharacterPowerVMByPowerId", BlueprintPure | FUNC_Const | FUNC_Public,
				{{"itemId", "FName", ConstParam}, {"ReturnValue", "UPowerLoadoutPartVM*", ReturnParam}}}},
		{"PlayerInfoListRootVM", {"IsKillerInfoHidden", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}}},
		{"PlayerCardVM", {"IsAnimated", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}}},
		{"NarrativeCollectionsRootVM",
			{"SetCurrentCollectionObjectPreview", BlueprintCallable | FUNC_Public,
				{{"currentCollectionObjectPreview", "ENarrativeCollectionObjectPreviewMenu", ConstParam}}}},
		{"NarrativeCollectionsRootVM",
			{"SetIsCollectionMenuMapLoaded", BlueprintCallable | FUNC_Public, {{"isCollectionMenuMapLoaded", "bool", ConstParam}}}},
		{"NarrativeCollectionsRootVM",
			{"SetSelectedCollectible", BlueprintCallable | FUNC_Public, {{"selectedCollectible", "UNarrativeCollectibleVM*", InParam}}}},
		{"NarrativeCollectibleVM", {"SetIsNew", BlueprintCallable | FUNC_Public, {{"isNew", "bool", InParam}}}},
		{"RiftRootVM", {"OnRiftTransitionRequested", BlueprintCallable | FUNC_Const | FUNC_Public, {}}},
		{"PlayerProfileRootVM", {"OnExitGameRequested", BlueprintCallable | FUNC_Const | FUNC_Public, {}}},
		{"StoreItemVM", {"HasNotification", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}}},
		{"TomesRootVM", {"GetTomesNewState", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}}},
	};
	// A row describes one function, so a class appears as often as it has functions worth
	// checking. The table is a selection covering each form of signature, from no parameter to the
	// 18 of the item's SetAllData.
	for (const auto& Case : Cases) ExpectFunction(ClassNamed(Case.Class), Case.Function);
	// Twelve are SetPosition and the eleven requests listed in the previous test. The delegate
	// signatures that belong to the class are objects of their own and do not count as its
	// functions.
	EXPECT_EQ(FunctionNames(ClassNamed("LobbyPlayerProfileVM")).Num(), 12);
}

// CreateDebugData is a native event: one name with two entries, one for native callers and one for
// Blueprints, and each has to choose between the native body and an override in content. The test
// takes both entries with both kinds of object.
TEST_F(ViewModelKitTest, CreateDebugDataRunsTheContentOverrideOrTheEmptyNativeBody)
{
	UClass* Base = ClassNamed("ViewModelBase");
	ExpectFunctionFlags(Base, {{"CreateDebugData", BlueprintCallableNativeEvent | FUNC_Public}});
	// The override is added to a child of BugReportVM and not of ViewModelBase, so the function
	// has to be found through an intermediate native class that does not mention it.
	UClass* Script = MakeScriptClass(ClassNamed("BugReportVM"));
	ASSERT_TRUE(Script);
	int32 Calls = 0;
	// Without the added function the script class would inherit the native body and the counter
	// would stay at 0 for both objects.
	ASSERT_TRUE(AddScriptFunction(Script, "CreateDebugData", [&Calls](UObject*, void*) { ++Calls; }));

	// What native code calls: it finds the function by name and picks the body by the owning class.
	auto* CreateDebugData = Exported<void(UObject*)>("UViewModelBase::CreateDebugData()");
	// Native is an object of the compiled class and Content one of the script class; they differ
	// only in that the second has the override. The exported member function takes the object as
	// its first argument, because a non-virtual member receives its this pointer that way.
	UObject* Native = NewObject<UObject>(nullptr, ClassNamed("BugReportVM"));
	UObject* Content = NewObject<UObject>(nullptr, Script);
	CreateDebugData(Native);
	// The native body is empty and does not touch the counter. The call itself has to succeed,
	// though, which shows that the entry does not depend on an override being present.
	EXPECT_EQ(Calls, 0);
	CreateDebugData(Content);
	EXPECT_EQ(Calls, 1);

	// What Blueprints call: the thunk on a native class, the override on a content class.
	UFunction* Event = Base->FindFunctionByName("CreateDebugData");
	FParameterRecord(Event).Call(Native);
	// Still 1 after the call on the native object, and 2 after the call on the content object:
	// each of the two entries ran the override once, and neither ran it for the native object.
	EXPECT_EQ(Calls, 1);
	FParameterRecord(Event).Call(Content);
	EXPECT_EQ(Calls, 2);
	// The sample-data function wrote nothing through either entry, since the native body is empty
	// and the override only counts. The object's own fields must therefore still be empty.
	ExpectEmptyOwnValues(ClassNamed("BugReportVM"), Content);
}

// Covers the signatures declared outside any class, which belong to the package. The table checks
// their shape, and the second half calls the exported invokers that native code uses for
// broadcasting.
TEST_F(ViewModelKitTest, PackageDelegatesAndTheirInvokers)
{
	const struct
	{
		const char* Name;
		bool bMulticast;
		std::vector<FExpectedParam> Params;
	} Cases[] = {
		{"OnCollectionMenuBackActionTriggeredDelegate", true, {}},
		{"OnConsentAcceptButtonClickedDelegate", true, {}},
		{"OnConsentDeclineButtonClickedDelegate", true, {}},
		{"OnConsentEnteredDelegate", true, {}},
		{"OnVelStatsUpdateRequestedDelegate", true, {}},
		{"OnIntroMovieRequestedDelegate", true, {}},
		{"SpectateToggleVisibilityDelegate", true, {}},
		{"ButtonVMDelegate", true, {{"viewModel", "UButtonVM*", InParam}}},
		{"ShouldBeSelectedDelegate", false, {{"ReturnValue", "bool", OutParam}}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UDelegateFunction* Signature = Types("ViewModelKit").Delegate(Case.Name);
		// The outer tells package signatures from those declared inside a class. The latter have
		// the class as outer and a name with the class in front, and they have a test of their
		// own.
		EXPECT_EQ(Signature->GetOuter(), FindPackage("/Script/ViewModelKit"));
		// The mask leaves only the two delegate bits, so access and parameter flags do not disturb
		// the comparison. A multicast signature carries both bits; the single-cast one carries
		// FUNC_Delegate alone.
		EXPECT_EQ(Signature->FunctionFlags & (FUNC_Delegate | FUNC_MulticastDelegate),
			Case.bMulticast ? FUNC_Delegate | FUNC_MulticastDelegate : FUNC_Delegate);
		EXPECT_EQ(Signature->GetReturnProperty(), nullptr) << "no delegate of the package returns a value";
		// ShouldBeSelectedDelegate has a parameter called ReturnValue, but it is an output
		// reference and not a return value. That is why the line above can demand no return
		// property for it and the table still lists the parameter.
		ExpectParams(Signature, Case.Params);
	}

	// Each invoker without parameters calls every bound function once.
	int32 Calls = 0;
	FScriptDelegate Binding;
	// The binding stores an object and a function name, not a pointer to code. The function is
	// therefore found on the handler's class when the delegate is called, which reaches the
	// counting override.
	Binding.BindUFunction(CountingHandler(Calls), "CreateDebugData");
	// One list with one binding serves all seven invokers, because their signatures all have no
	// parameters and are interchangeable at run time.
	FMulticastScriptDelegate Bound;
	Bound.AddUnique(Binding);
	const char* Invokers[] = {
		"FOnCollectionMenuBackActionTriggeredDelegate_DelegateWrapper(FMulticastScriptDelegate const&)",
		"FOnConsentAcceptButtonClickedDelegate_DelegateWrapper(FMulticastScriptDelegate const&)",
		"FOnConsentDeclineButtonClickedDelegate_DelegateWrapper(FMulticastScriptDelegate const&)",
		"FOnConsentEnteredDelegate_DelegateWrapper(FMulticastScriptDelegate const&)",
		"FOnVelStatsUpdateRequestedDelegate_DelegateWrapper(FMulticastScriptDelegate const&)",
		"FOnIntroMovieRequestedDelegate_DelegateWrapper(FMulticastScriptDelegate const&)",
		"FSpectateToggleVisibilityDelegate_DelegateWrapper(FMulticastScriptDelegate const&)",
	};
	for (const char* Invoker : Invokers)
	{
		const int32 Before = Calls;
		// The first call goes to a list with one binding and must add one; the second goes to an
		// empty list and must add nothing and not fail. Together they move the counter by exactly
		// 1 for each invoker.
		Exported<void(const FMulticastScriptDelegate&)>(Invoker)(Bound);
		Exported<void(const FMulticastScriptDelegate&)>(Invoker)(FMulticastScriptDelegate());
		EXPECT_EQ(Calls, Before + 1) << Invoker;
	}
}

// The one single-cast delegate of the package passes its answer through a bool reference. The
// binding stands on the button, but two routes lead to it or past it: the button's own function
// and the exported invoker.
TEST_F(ViewModelKitTest, ShouldBeSelectedAnswersThroughItsOutParameterOnlyWhenInvoked)
{
	// A Blueprint's answer that keeps what it was handed and answers the opposite.
	UDelegateFunction* Signature = Types("ViewModelKit").Delegate("ShouldBeSelectedDelegate");
	// The signature doubles as the description of the parameter memory, so this property is used
	// inside the handler to find the bool in the raw block it receives.
	const FProperty* Answer = PropertyOf(Signature, "ReturnValue");
	UClass* Script = MakeScriptClass(ClassNamed("ButtonVM"));
	int32 Calls = 0;
	bool bHanded = false;
	// The event is created from the delegate's signature so that both agree on the parameter
	// layout. A function with another layout would read the bool from the wrong place.
	ASSERT_TRUE(AddScriptEvent(Script, "Answer", Signature, [&](UObject*, void* Parms) {
		// Bound as a reference, so the assignment two lines further down changes the parameter
		// memory itself. The value handed in is recorded before it is inverted; the other way
		// round bHanded would show the answer and not the question.
		bool& Value = *Answer->ContainerPtrToValuePtr<bool>(Parms);
		++Calls;
		bHanded = Value;
		Value = !Value;
	}));
	UObject* Button = NewObject<UObject>(nullptr, ClassNamed("ButtonVM"));
	// A reference into the button's own field, so binding it here is what the button would see.
	// The handler is a separate object, which keeps the button itself a plain native instance.
	FScriptDelegate& Delegate = ValueOf<FScriptDelegate>(Button, "ShouldBeSelectedDelegate");
	Delegate.BindUFunction(NewObject<UObject>(nullptr, Script), "Answer");

	// The button's own question is a placeholder: it answers false and asks nobody.
	FParameterRecord Ask(ClassNamed("ButtonVM")->FindFunctionByName("ShouldBeSelected"));
	Ask.Call(Button);
	EXPECT_FALSE(Ask.Param<bool>("ReturnValue"));
	EXPECT_EQ(Calls, 0);

	// The invoker hands the caller's bool to the bound function and copies its answer back;
	// unbound, it calls nothing and leaves the caller's bool as it was.
	auto* Invoke =
		Exported<void(const FScriptDelegate&, bool&)>("FShouldBeSelectedDelegate_DelegateWrapper(FScriptDelegate const&, bool&)");
	// Both starting values are needed: with false alone, an invoker that passed a fixed false
	// would look the same as one that passes the caller's value.
	for (const bool bCaller : {false, true})
	{
		bool bSelected = bCaller;
		Invoke(Delegate, bSelected);
		// With false the handler is handed false and answers true; with true it is handed true and
		// answers false. The two checks separate the way in from the way out.
		EXPECT_EQ(bHanded, bCaller);
		EXPECT_EQ(bSelected, !bCaller);
		// A default delegate has no binding. The caller therefore has to set its bool to the
		// answer it wants for that case before invoking, because the invoker will not supply one.
		bool bUnbound = bCaller;
		Invoke(FScriptDelegate(), bUnbound);
		EXPECT_EQ(bUnbound, bCaller);
	}
	// Two bound invocations, one per round. The two unbound ones and the button's own function
	// added nothing.
	EXPECT_EQ(Calls, 2);
}

// Checks how the properties are declared: whether the editor and Blueprints can reach them,
// whether they are saved, and whether an object property owns its object. The named constants each
// stand for a set of flags, and the access of the C++ member is part of the comparison.
TEST_F(ViewModelKitTest, PropertiesAreEditableNotifyingFieldsUnderTheClassName)
{
	const struct
	{
		const char* Class;
		std::vector<FExpectedPropertyFlags> Flags;
	} Cases[] = {
		{"ButtonVM",
			{{"ActionDelegate", BlueprintAssignable | PublicMember},
				{"ShouldBeSelectedDelegate", EditAnywhereBlueprintReadWrite | PublicMember},
				{"LabelName", EditAnywhereBlueprintReadWrite | PrivateMember}, {"Icon", EditAnywhereBlueprintReadWrite | PrivateMember},
				{"IconRotationAngle", EditAnywhereBlueprintReadWrite | PrivateMember},
				{"Count", EditAnywhereBlueprintReadWrite | PrivateMember}}},
		{"BaseLoadoutPartVM",
			{{"_keywordsVM", EditAnywhereBlueprintReadWrite | PrivateMember},
				{"_specialEventVM", EditAnywhereBlueprintReadWrite | Instanced | PrivateMember}}},
		{"MenuPerkLoadoutPartVM",
			{{"_unlockableLevel", EditAnywhereBlueprintReadWrite | PrivateMember},
				{"_menuLoadoutPartVM", EditAnywhereBlueprintReadWrite | Instanced | PrivateMember}}},
		{"ChallengeConditionVM",
			{{"_key", EditAnywhereBlueprintReadWrite | ProtectedMember | CPF_Protected},
				{"_value", EditAnywhereBlueprintReadWrite | ProtectedMember | CPF_Protected}}},
		{"CharacterVM",
			{{"_equippedPower", EditAnywhereBlueprintReadWrite | Instanced | PrivateMember},
				{"_trialTimeFlag", EditAnywhereBlueprintReadWrite | Instanced | PrivateMember},
				{"_storeItemVM", EditAnywhereBlueprintReadWrite | PrivateMember}}},
		{"CharacterTooltipVM",
			{{"_isEnabled", EditAnywhereBlueprintReadWrite | ProtectedMember | CPF_Protected},
				{"_trialCharacterDescriptionData", EditAnywhereBlueprintReadWrite | ProtectedMember | CPF_Protected}}},
		{"CustomizationVM",
			{{"_specialPropertyFlags", EditAnywhere | PrivateMember}, {"_priceTagVMs", EditAnywhereBlueprintReadWrite | PrivateMember}}},
		{"CurrencyVM",
			{{"_type", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember},
				{"_currencyProgressionTooltipVM", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember}}},
		{"CurrencyProgressionTooltipVM", {{"_isCurrency", EditAnywhereBlueprintReadWrite | ProtectedMember | CPF_Protected}}},
		{"HudPlayerBaseVM",
			{{"_subVMs", EditAnywhereBlueprintReadWrite | CPF_ContainsInstancedReference | PrivateMember},
				{"_subVMsFromPlayerId", EditInstanceOnlyBlueprintReadWriteTransient | CPF_ContainsInstancedReference | PrivateMember}}},
		{"HudPlayersRootVM",
			{{"_survivors", EditAnywhereBlueprintReadWrite | InstancedContainer | PrivateMember},
				{"_observedPlayer", EditAnywhereBlueprintReadWrite | Instanced | PrivateMember},
				{"_survivorsMap", EditAnywhereBlueprintReadWrite | PrivateMember}}},
		{"HudSurvivorPlayerVM", {{"_survivorActivityVM", EditAnywhereBlueprintReadWrite | Instanced | PrivateMember}}},
		{"HudPingStatusRootVM", {{"_localPacketLoss", EditAnywhereBlueprintReadWrite | ProtectedMember | CPF_Protected}}},
		{"StatusEffectViewModel",
			{{"_onWidgetReset", BlueprintAssignable | PrivateMember}, {"_onVisibilitySet", BlueprintAssignable | PrivateMember},
				{"_iconTexture", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember}}},
		{"InteractionProgressViewModel",
			{{"_onHemorrhageAnimationPlayed", BlueprintAssignable | PrivateMember},
				{"_onHemorrhageAnimationCompleted", BlueprintAssignable | CPF_BlueprintCallable | PrivateMember},
				{"_itemIcon", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember},
				{"_proficiencies", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember}}},
		{"PowerAbilityVM",
			{{"_descriptionProvider", EditAnywhereBlueprintReadWrite | PrivateMember},
				{"_abilityCategory", EditAnywhereBlueprintReadWrite | PrivateMember}}},
		// Requests that any Blueprint may broadcast: callable, not assignable.
		{"ConsentRootVM",
			{{"OnConsentEnterDelegate", EditAnywhereBlueprintReadWrite | CPF_BlueprintCallable | PublicMember},
				{"OnConsentDeclineButtonClickedDelegate", EditAnywhereBlueprintReadWrite | CPF_BlueprintCallable | PublicMember},
				{"_title", EditAnywhereBlueprintReadWrite | PrivateMember}}},
		{"CinematicRootVM", {{"OnIntroMovieRequestedDelegate", EditAnywhereBlueprintReadWrite | CPF_BlueprintCallable | PublicMember}}},
		{"VelStatsRootVM", {{"OnVelStatsUpdateRequestedDelegate", EditAnywhereBlueprintReadWrite | CPF_BlueprintCallable | PublicMember}}},
		{"InputMappingRootVM", {{"OnSpectateToggleVisibilityDelegate", BlueprintAssignable | PublicMember}}},
		{"CustomGameMapSelectionRootVM",
			{{"_maps", EditAnywhereBlueprintReadWrite | InstancedContainer | PrivateMember},
				{"_selectedMap", EditAnywhereBlueprintReadWrite | Instanced | PrivateMember}}},
		{"HudInteractionPromptViewModel",
			{{"Type", EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember | CPF_Protected},
				{"Description", EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember | CPF_Protected}}},
		{"HudInteractionPromptsContainerViewModel",
			{{"_promptsViewModelKit", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember},
				{"_defaultPromptViewModel", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember}}},
		{"HudLoadoutItemViewModel",
			{{"IsEnergyTypeValid", EditAnywhereBlueprintReadWrite | ProtectedMember | CPF_Protected},
				{"StackCount", EditAnywhereBlueprintReadWrite | ProtectedMember | CPF_Protected}}},
		{"HudLoadoutAddonViewModel", {{"StatusEffectType", EditAnywhereBlueprintReadWrite | PublicMember}}},
		{"HudLoadoutItemBundleViewModel",
			{{"LoadoutItemViewModel", EditAnywhereBlueprintReadWrite | PublicMember},
				{"_isVisible", EditAnywhereBlueprintReadWrite | PrivateMember}}},
		{"HudKillerEquippedPowerRootVM",
			{{"IsCarrying", EditAnywhereBlueprintReadWrite | ProtectedMember | CPF_Protected},
				{"KillerPowerBundleVM", EditAnywhereBlueprintReadWrite | PrivateMember}}},
		{"HudEndGameCollapseRootVM", {{"_currentProgress", EditAnywhereBlueprintReadWrite | ProtectedMember | CPF_Protected}}},
		{"LobbyPlayerProfileVM",
			{{"_position", EditAnywhereBlueprintReadWrite | ProtectedMember | CPF_Protected},
				{"_publicPlayerProfileVM", EditAnywhereBlueprintReadWrite | Instanced | PrivateMember}}},
		{"MatchmakingRootVM",
			{{"_localLobbyPlayerProfileVM", EditAnywhereBlueprintReadWrite | Instanced | PrivateMember},
				{"_reportedPlayers", EditAnywhereBlueprintReadWrite | PrivateMember}}},
		// The run-time maps of the tags: not saved, and hidden from Blueprints.
		{"LobbyPlayerTagProjectionsRootVM",
			{{"_playerInfoTagProjectionVMs", EditAnywhereBlueprintReadWrite | InstancedContainer | PrivateMember},
				{"_playerInfoTagProjectionVMsMap", EditInstanceOnlyTransient | PrivateMember}}},
		{"PlayerInfoVM",
			{{"_classVM", EditAnywhereBlueprintReadWrite | Instanced | PrivateMember},
				{"_perkVMs", EditAnywhereBlueprintReadWrite | InstancedContainer | PrivateMember}}},
		{"RiftRootVM",
			{{"_currentTier", EditAnywhereBlueprintReadWrite | ProtectedMember | CPF_Protected},
				{"_rewardTiersData", EditAnywhereBlueprintReadWrite | ProtectedMember | CPF_Protected}}},
		{"StoreItemVM",
			{{"_limitedTimeFlag", EditAnywhereBlueprintReadWrite | Instanced | PrivateMember},
				{"_priceTagData", EditAnywhereBlueprintReadWrite | InstancedContainer | PrivateMember}}},
		{"PriceTagVM", {{"_notEnoughCurrencyModalVM", EditAnywhereBlueprintReadWrite | Instanced | ProtectedMember | CPF_Protected}}},
		{"PublicPlayerProfileVM",
			{{"_badgeVM", EditAnywhereBlueprintReadWrite | Instanced | PrivateMember},
				{"_playerName", EditAnywhereBlueprintReadWrite | PrivateMember}}},
		{"PlayerProfileRootVM",
			{{"_publicPlayerProfileVM", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember},
				{"_currencies", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember}}},
	};
	// The table picks one or more fields for each form of declaration and not all fields. The rule
	// at the end of the test is the one that runs over every property.
	for (const auto& Case : Cases) ExpectPropertyFlags(ClassNamed(Case.Class), Case.Flags);
	// The first element is written as a pair so that the compiler can deduce the type of the list;
	// the others follow it. EditInline is what lets the editor show and edit the owned object
	// inside its holder.
	for (const auto& [Class, Instanced] :
		{std::pair{"BaseLoadoutPartVM", "_specialEventVM"}, {"MenuPerkLoadoutPartVM", "_menuLoadoutPartVM"},
			{"CharacterVM", "_equippedPower"}, {"HudPlayersRootVM", "_survivors"}, {"HudSurvivorPlayerVM", "_survivorActivityVM"}})
	{
		EXPECT_EQ(PropertyOf(ClassNamed(Class), Instanced)->GetMetaData("EditInline").View(), "true") << Class << "." << Instanced;
	}
	for (const char* Holder : {"BaseLoadoutPartVM", "HudPowerLoadoutPartVM", "MenuItemLoadoutPartVM", "CharacterVM", "HudPlayerBaseVM",
			 "HudPlayersRootVM", "MatchmakingRootVM", "LobbyPlayerTagProjectionsRootVM", "PlayerInfoVM", "PlayerInfoListRootVM",
			 "StoreItemVM", "PriceTagVM", "PublicPlayerProfileVM", "InputMappingRootVM"})
	{
		// The class flag sums up the properties: a class that holds an instanced object directly
		// or in a container must carry it. HudPowerLoadoutPartVM holds its own part and inherits
		// the loadout part's _specialEventVM as well.
		EXPECT_TRUE(ClassNamed(Holder)->HasAnyClassFlags(CLASS_HasInstancedReference)) << Holder;
	}
	// The counterpart to the loop above: these classes point to objects without the Instanced
	// mark, as ZovidezeNodeVM does with its two cost view models, so duplicating them is not
	// supposed to bring copies of those objects along.
	for (const char* Referrer : {"ZovidezeNodeVM", "ConsentRootVM", "PlayerProfileRootVM", "RiftTierRewardsVM", "OutfitInfoVM"})
	{
		EXPECT_FALSE(ClassNamed(Referrer)->HasAnyClassFlags(CLASS_HasInstancedReference)) << Referrer << " refers, it does not own";
	}

	// Every property takes its class's name as category; the private ones open to Blueprints say so.
	for (UClass* Class : PackageClasses())
	{
		// The second argument leaves out inherited properties. They are visited with the class
		// that declares them, whose name is the one their category has to carry; under a child's
		// name the comparison would fail.
		for (TFieldIterator<FProperty> It(Class, false); It; ++It)
		{
			SCOPED_TRACE(std::string(Class->GetName().View()) + "." + std::string(It->GetName().View()));
			EXPECT_EQ(It->GetMetaData("Category"), Class->GetName());
			// Both flags are needed. _specialPropertyFlags of CustomizationVM is private but
			// hidden from Blueprints, so it must not carry the mark, and public or protected
			// members do not need it.
			const bool bOpenPrivate =
				It->HasAnyPropertyFlags(CPF_NativeAccessSpecifierPrivate) && It->HasAnyPropertyFlags(CPF_BlueprintVisible);
			// A key that is not present reads as an empty text, so the same comparison demands
			// "TRUE" where the mark belongs and nothing where it does not. The capitals are part
			// of the value, as the headers write it.
			EXPECT_EQ(It->GetMetaData("AllowPrivateAccess").View(), bOpenPrivate ? "TRUE" : "");
		}
	}
}

// Goes over all classes twice in one loop: the listed fields must have their listed value, and the
// remaining own fields must be empty. A new field with a default other than zero therefore fails
// until it gets an entry.
TEST_F(ViewModelKitTest, DefaultsAreZeroButForTheListedFieldsAndTextsAreTheSharedEmptyText)
{
	// Every own field of every view model starts zeroed, but these.
	const std::map<std::string, std::vector<FExpectedValue>> NotZero = {
		{"BaseLoadoutPartVM", {{"_isParentAvailable", "true"}}},
		{"MenuClassLoadoutPartVM", {{"_isStackFull", "true"}}},
		{"ChallengeObjectiveVM", {{"_progressionType", R"("Cumulative")"}}},
		{"CharacterVM", {{"_isEnabled", "true"}}},
		{"CharacterTooltipVM", {{"_isEnabled", "true"}}},
		{"CustomizationVM",
			{{"_isEnabled", "true"}, {"_associatedCharacter", "-1"}, {"_prestigeUnlockLevel", "-1"}, {"_rarity", R"("Artifact")"}}},
		{"CurrencyProgressionVM", {{"_isCurrency", "true"}}},
		{"CurrencyProgressionTooltipVM", {{"_isCurrency", "true"}}},
		{"StaminaBarRootVM", {{"_canRun", "true"}}},
		{"InboxRootVM", {{"_unreadNewsCount", "-1"}, {"_rewardlessUnreadMessagesCount", "-1"}, {"_unclaimedRewardsCount", "-1"}}},
		{"VelStatsRootVM", {{"_hasCampaignSeen", "true"}, {"_hasCampaignDataSet", "true"}}},
		{"EventMealCardRootVM", {{"_shouldShowHeader", "true"}}},
		{"HudInteractionPromptViewModel", {{"Type", R"("PressButton")"}, {"IsAvailable", "true"}}},
		{"HudItemLoadoutPartVM", {{"_isEnergyTypeValid", "true"}}},
		{"HudLoadoutItemViewModel", {{"IsEnergyTypeValid", "true"}, {"IsAvailable", "true"}}},
		{"HudEndGameCollapseRootVM", {{"_currentProgress", "1.0"}}},
		{"HudMatchResultRootVM", {{"_survivorResult", R"("InGame")"}}},
		{"HudObjectivesRootVM", {{"_requiredTotalActivatedGeneratorCount", "5"}, {"_gameType", R"("Unknown")"}}},
		{"HudAimingCrosshairRootVM", {{"_state", R"("Idle")"}}},
		{"LobbyPlayerTagProjectionVM", {{"_scale", "1.0"}, {"_slotIndex", "-1"}}},
		{"NarrativeCollectionsRootVM", {{"_switchMenuForSelectedCollectible", R"("Collectible")"}}},
		{"RiftRootVM", {{"_currentTier", "1"}, {"_maxTier", "100"}}},
		{"SettingsRootVM", {{"_menuScaleFactor", "100"}}},
		{"TomesRootVM", {{"_hasUnreadJournal", "true"}, {"_hasClaimableActiveNode", "true"}}},
		{"TimerFlagVM", {{"_flagType", R"("Limited")"}, {"_itemType", R"("Item")"}, {"_numberOfUnitsInDisplay", "2"}}},
	};
	int32 Checked = 0;
	for (UClass* Class : PackageClasses())
	{
		SCOPED_TRACE(*Class->GetName());
		const auto Found = NotZero.find(std::string(Class->GetName().View()));
		// A class without an entry gets an empty list of rows. The checks below then run the same
		// way for it and demand that all its own fields are empty.
		const std::vector<FExpectedValue> Rows = Found == NotZero.end() ? std::vector<FExpectedValue>{} : Found->second;
		std::vector<std::string_view> Named;
		// Collects the names of the listed fields, which the emptiness check has to leave out. The
		// names point into Rows, so Rows must stay alive until that check is done.
		for (const FExpectedValue& Row : Rows) Named.push_back(Row.Property);
		ExpectDefaults(Class, Rows);
		// Looks at the class default object, whose values new objects start from. Only own fields
		// are covered; an inherited one such as _isParentAvailable, true in the loadout part, is
		// checked with its parent.
		ExpectEmptyOwnValues(Class, Class->GetDefaultObject(), Named);
		// An entry whose class name matches nothing would never be read, so its expectations would
		// silently count for nothing. The comparison after the loop finds that.
		Checked += Found != NotZero.end();

		// The constructors set every text to the shared empty text, not to a text of their own.
		for (TFieldIterator<FTextProperty> It(Class, false); It; ++It)
		{
			// IdenticalTo asks for the same text and not merely for equal letters. A constructor
			// that made an empty text of its own would look the same on screen but fail here.
			EXPECT_TRUE(It->ContainerPtrToValuePtr<FText>(Class->GetDefaultObject())->IdenticalTo(FText::GetEmpty())) << *It->GetName();
		}
	}
	EXPECT_EQ(Checked, int32(NotZero.size())) << "every listed class exists";

	// Inherited defaults hold in every generation below the loadout part.
	for (const char* Name : {"ZovidezePerkLoadoutPartVM", "HudPowerLoadoutPartVM", "MenuClassLoadoutPartVM", "ClassLoadoutPartVM"})
	{
		// The loop above skipped inherited fields, so a child constructor that reset one would go
		// unnoticed there. These classes stand one to two steps below the loadout part and must
		// still show its values.
		ExpectDefaults(ClassNamed(Name), {{"_isParentAvailable", "true"}, {"_rarity", R"("None")"}});
	}
	for (const char* Player : {"HudSurvivorPlayerVM", "HudKillerPlayerVM"})
	{
		// Reads the player's fields through its two concrete children. The base is abstract, so
		// these are the classes whose objects the game can actually create.
		ExpectDefaults(ClassNamed(Player), {{"_name", R"("")"}, {"_role", R"("None")"}, {"_isBot", "false"}, {"_subVMs", "[]"}});
	}
	// Values 0 that the constructors name: the shortest flag, shown in the short format; the first skill-check action.
	ExpectDefaults(ClassNamed("TimerFlagVM"), {{"_flagSize", R"("Short")"}, {"_displayFormat", R"("Short")"}});
	// A zero offset and the entry None are the same as zeroed memory. Naming them here means that
	// renumbering the enumeration would show up as another name and not pass as an unchanged 0.
	ExpectDefaults(ClassNamed("HudSkillCheckRootVM"), {{"_requestedAction", R"("None")"}, {"_positionOffset", R"({"X":0.0,"Y":0.0})"}});
	ExpectDefaults(ClassNamed("EventMealCardRootVM"), {{"_payoffEffectStatus", R"("Inactive")"}});
}

// Structures are not objects and have no default object, so each case constructs a value and looks
// at that. Nine structures are listed; the collectible and tag pair, which serves as a key, has
// its own test.
TEST_F(ViewModelKitTest, StructuresStartFromTheirOwnDefaults)
{
	const struct
	{
		const char* Name;
		std::vector<FExpectedValue> Defaults;
		std::vector<FExpectedPropertyFlags> Flags;
	} Cases[] = {
		{"ChallengeTooltipCharacterImageData",
			{{"PlayerRole", R"("None")"}, {"CharacterImageSoftTexture", "null"}, {"CharacterImageTexture", "null"}},
			{{"PlayerRole", EditAnywhereBlueprintReadWrite | PublicMember},
				{"CharacterImageTexture", EditAnywhereBlueprintReadWrite | PublicMember}}},
		{"AllGeneratorCount",
			{{"NumberOfGeneratorsLeft", "0"}, {"NumberOfStandardGeneratorsLeft", "0"}, {"NumberOfFuelGeneratorsLeft", "0"}},
			{{"NumberOfFuelGeneratorsLeft", EditAnywhereBlueprintReadWrite | PublicMember}}},
		{"HudPlayerSubVMsContainer", {{"SubVMs", "[]"}},
			{{"SubVMs", EditAnywhereBlueprintReadWrite | InstancedContainer | PublicMember}}},
		{"SkillCheckInfo",
			{{"IsSpectating", "false"}, {"IsMirrored", "false"}, {"HitAreaStart", "0.0"}, {"HitAreaLength", "0.0"},
				{"BonusAreaStart", "0.0"}, {"BonusAreaLength", "0.0"}, {"IsReversed", "false"}, {"IsInsane", "false"}},
			{{"IsSpectating", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember},
				{"InputKey", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember},
				{"BonusAreaLength", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember}}},
		{"SkillCheckScaleConfig", {{"HudScale", "0.0"}, {"SkillCheckScale", "0.0"}},
			{{"HudScale", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember},
				{"SkillCheckScale", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember}}},
		{"TrialCharacterDescriptionData", {{"EventName", R"("")"}, {"RoleText", R"("")"}},
			{{"EndDate", EditAnywhereBlueprintReadWrite | PublicMember}}},
		{"HookCountData", {{"MaxHooks", "0"}, {"CurrentHooks", "0"}, {"AssistedHookIndices", "[]"}},
			{{"AssistedHookIndices", EditAnywhereBlueprintReadWrite | PublicMember}}},
		{"NarrativeCollectibleRewardsList", {{"Rewards", "[]"}}, {{"Rewards", EditAnywhereBlueprintReadWrite | PublicMember}}},
		{"RiftTierProgressInfo", {{"_currentStars", "0"}, {"_starsPerTier", "0"}},
			{{"_currentStars", EditAnywhereBlueprintReadWrite | PublicMember},
				{"_starsPerTier", EditAnywhereBlueprintReadWrite | PublicMember}}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UScriptStruct* Struct = Types().Struct(Case.Name);
		ExpectBlueprintStruct(Struct);
		// Checks the members named in the table by their text. Not all members are named: those
		// without a convenient text, such as the keys of the skill check, are covered by the
		// emptiness check two lines below.
		ExpectDefaults(Struct, Case.Defaults);
		// A separately constructed value, since the emptiness check needs the memory of an actual
		// structure and not only its type.
		FStructValue Value(Struct);
		ExpectEmptyOwnValues(Struct, Value.Get());
		ExpectPropertyFlags(Struct, Case.Flags);
	}
	// The container holds an array of owned objects. Without this flag, code that duplicates a
	// player would not know that it has to look inside the structure for objects to copy.
	EXPECT_TRUE(Types().Struct("HudPlayerSubVMsContainer")->HasAnyStructFlags(STRUCT_HasInstancedReference));
	UScriptStruct* EventField = Types("ModelViewViewModel").Struct("MVVMEventField");
	ExpectBlueprintStruct(EventField);
	// Bindings only react to the event being announced, so the type needs no member. The lookup
	// that follows checks that the field of the narrative collections really uses this type.
	EXPECT_EQ(EventField->ChildProperties, nullptr) << "an event carries no value";
	EXPECT_EQ(
		FindProperty<FStructProperty>(ClassNamed("NarrativeCollectionsRootVM"), "_closeCollectionMenuEventField")->Struct, EventField);

	// Copying the hook counts copies the set of assisted hooks.
	UScriptStruct* Hooks = Types().Struct("HookCountData");
	FStructValue Counted(Hooks);
	FStructValue CountedCopy(Hooks);
	// The set is filled in the source before the copy. The target starts with an empty set, so
	// finding 1 and 3 in it can only come from the copy.
	ValueOf<TSet<int32>>(Hooks, Counted.Get(), "AssistedHookIndices") = {1, 3};
	// Goes through the reflected copy, which has to use the type's own assignment. A plain copy of
	// the bytes would leave both structures pointing at the same set memory.
	Hooks->CopyScriptStruct(CountedCopy.Get(), Counted.Get());
	ExpectValues(Hooks, CountedCopy.Get(), {{"AssistedHookIndices", "[1,3]"}});

	// The skill check's keys start as no key, and a copy keeps their names.
	UScriptStruct* Info = Types().Struct("SkillCheckInfo");
	FStructValue Check(Info);
	FStructValue Copy(Info);
	// A key starts with no name and is invalid. Code that draws a key prompt therefore has to
	// allow for a key that stands for no input.
	EXPECT_FALSE(ValueOf<FKey>(Info, Check.Get(), "InputKey").IsValid());
	// Only the second key is set, so that the copy is checked on a member in the middle of the
	// structure while the first key stays unset in both.
	ValueOf<FKey>(Info, Check.Get(), "InputKey2") = FKey(FName("SpaceBar"));
	Info->CopyScriptStruct(Copy.Get(), Check.Get());
	EXPECT_EQ(ValueOf<FKey>(Info, Copy.Get(), "InputKey2").GetFName(), FName("SpaceBar"));
	// Compares all members after the copy, not just the key that was read back, so a member left
	// out of the copy or of the comparison with a differing value would show.
	EXPECT_TRUE(Info->CompareScriptStruct(Copy.Get(), Check.Get()));
}

// Sets up a survivor that refers to one sub view model from several places, duplicates the
// survivor and checks that the duplicate refers to one new sub view model in the same places.
// Copying a structure keeps pointers as they are; duplicating an object replaces those it owns.
TEST_F(ViewModelKitTest, SubViewModelsBelongToTheirPlayerAndADuplicateGetsItsOwn)
{
	UClass* Survivor = ClassNamed("HudSurvivorPlayerVM");
	UScriptStruct* Container = Types().Struct("HudPlayerSubVMsContainer");
	UObject* Player = NewObject<UObject>(nullptr, Survivor);
	// The player is given as outer, which is what makes the sub view model its property. The
	// duplication below copies objects that lie within the duplicated one; an outer of null would
	// put it outside.
	UObject* Recovery = NewObject<UObject>(Player, ClassNamed("HudSelfRecoveryVM"));
	ValueOf<UObject*>(Player, "_selfRecoveryVM") = Recovery;

	// Copying a container copies the pointers: both copies name the one sub view model.
	FStructValue Held(Container);
	FStructValue Copied(Container);
	ValueOf<TArray<UObject*>>(Container, Held.Get(), "SubVMs").Add(Recovery);
	// The copy is shallow as far as objects are concerned: it makes a second array with the same
	// pointer. That is why the maps below can hold several containers and still speak of one sub
	// view model.
	Container->CopyScriptStruct(Copied.Get(), Held.Get());
	EXPECT_EQ(ValueOf<TArray<UObject*>>(Container, Copied.Get(), "SubVMs"), TArray<UObject*>{Recovery});

	// The maps find containers by class path and by player; the two class keys hold copies of one container.
	const auto Put = [&](const char* Map, const void* Key) {
		// The map is reached by name and typed only at run time, hence the helper. Survivor
		// inherits both maps from HudPlayerBaseVM, and the lookup by name finds inherited
		// properties as well.
		FScriptMapHelper Helper(
			FindProperty<FMapProperty>(Survivor, Map), FindProperty<FMapProperty>(Survivor, Map)->ContainerPtrToValuePtr<void>(Player));
		// FindOrAdd returns the memory of the value for the key, newly constructed if the key was
		// not there, and the container is copied into it. Key is an untyped pointer, so it must
		// point to the map's own key type.
		Container->CopyScriptStruct(Helper.FindOrAdd(Key), Held.Get());
	};
	// One container is entered under the class itself and once more under its base class, so a
	// search for either finds the same sub view model. The player map is keyed by a string
	// instead.
	const FSoftClassPath RecoveryPath(ClassNamed("HudSelfRecoveryVM"));
	const FSoftClassPath BasePath(ClassNamed("HudPlayerBaseSubVM"));
	const FString PlayerId("Player-1");
	Put("_subVMs", &RecoveryPath);
	Put("_subVMs", &BasePath);
	// This third entry goes into the run-time map and is there to show later that the duplicate
	// does not receive it.
	Put("_subVMsFromPlayerId", &PlayerId);
	FScriptMapHelper ByClass(FindProperty<FMapProperty>(Survivor, "_subVMs"),
		FindProperty<FMapProperty>(Survivor, "_subVMs")->ContainerPtrToValuePtr<void>(Player));
	// Two different class paths make two entries although their containers are equal in content:
	// it is the key alone that counts.
	ASSERT_EQ(ByClass.Num(), 2);
	EXPECT_GE(ByClass.FindMapIndexWithKey(&RecoveryPath), 0);
	const FSoftClassPath Unknown(ClassNamed("K044SinSubVM"));
	// A path of a class that was never entered gives -1. Callers have to test for it before they
	// use the index to read a value.
	EXPECT_EQ(ByClass.FindMapIndexWithKey(&Unknown), -1);

	// The editor's duplicate owns one copy of the sub view model, which every one of its references names;
	// the run-time map stays behind.
	UObject* Duplicate = StaticDuplicateObject(Player, nullptr);
	ASSERT_TRUE(Duplicate);
	UObject* Copy = ValueOf<UObject*>(Duplicate, "_selfRecoveryVM");
	ASSERT_TRUE(Copy);
	// Both checks are needed: a new object proves that the pointer was not simply copied, and the
	// outer proves that the new object belongs to the duplicate and not to the original player.
	EXPECT_NE(Copy, Recovery);
	EXPECT_EQ(Copy->GetOuter(), Duplicate);
	FScriptMapHelper Copies(FindProperty<FMapProperty>(Survivor, "_subVMs"),
		FindProperty<FMapProperty>(Survivor, "_subVMs")->ContainerPtrToValuePtr<void>(Duplicate));
	ASSERT_EQ(Copies.Num(), 2);
	for (int32 Index = 0; Index < Copies.Num(); ++Index)
	{
		// The containers in the map must name the very object that _selfRecoveryVM names. Had each
		// reference been copied for itself, the addresses would differ here and the count below
		// would be 3.
		EXPECT_EQ(ValueOf<TArray<UObject*>>(Container, Copies.GetValuePtr(Index), "SubVMs"), TArray<UObject*>{Copy});
	}
	// _subVMsFromPlayerId is transient, so duplicating leaves it at its default, an empty map,
	// although the original has the entry for "Player-1".
	ExpectValues(Duplicate, {{"_subVMsFromPlayerId", "[]"}});
	int32 Owned = 0;
	ForEachObjectWithOuter(Duplicate, [&Owned](UObject*) { ++Owned; });
	// Three references to one sub view model are copied, the field and two map entries, but there
	// is one object to own. The message states the rule behind the number.
	EXPECT_EQ(Owned, 1) << "one sub view model, not one per reference";
	EXPECT_EQ(ValueOf<UObject*>(Player, "_selfRecoveryVM"), Recovery) << "the original keeps its own";
}

// Takes a sample of the transient fields, those that describe the running match or session, and
// checks that the saved form does not mention them.
TEST_F(ViewModelKitTest, RunTimeFieldsAreNotSaved)
{
	const struct
	{
		const char* Class;
		const char* Field;
	} Cases[] = {
		{"CurrencyVM", "_amount"},
		{"CurrencyVM", "_isTooExpensive"},
		{"StatusEffectViewModel", "_iconTexture"},
		{"InteractionProgressViewModel", "_proficiencies"},
		{"HudSurvivorPlayerVM", "_subVMsFromPlayerId"},
		{"HudInteractionPromptViewModel", "Message"},
		{"HudInteractionPromptsContainerViewModel", "_promptsViewModelKit"},
		{"LobbyPlayerTagProjectionsRootVM", "_playerInfoTagProjectionVMsMap"},
		{"PlayerProfileRootVM", "_currencies"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(std::string(Case.Class) + "." + Case.Field);
		UObject* ViewModel = NewObject<UObject>(nullptr, ClassNamed(Case.Class));
		const FProperty* Property = PropertyOf(ViewModel->GetClass(), Case.Field);
		// The field is changed first, so that its absence from the saved form cannot be explained
		// by its still having the default value. The assertion makes sure that the change was
		// really possible for this kind of property.
		ASSERT_TRUE(SetNonDefault(Property, Property->ContainerPtrToValuePtr<void>(ViewModel), ViewModel));
		// Searches the saved bytes for property names instead of loading them again. A load alone
		// could not tell a field that was not saved from one that was saved and then ignored.
		EXPECT_FALSE(SavedPropertyNames(SaveObject(ViewModel)).Contains(FString(Case.Field)));
	}
	// What the saved form leaves out, a load leaves at the constructor's value.
	UObject* Currency = NewObject<UObject>(nullptr, ClassNamed("CurrencyVM"));
	// 250 differs from the default 0, so after loading the two can be told apart.
	ValueOf<int32>(Currency, "_amount") = 250;
	const TArray<uint8> Saved = SaveObject(Currency);
	UObject* Loaded = NewObject<UObject>(nullptr, ClassNamed("CurrencyVM"));
	// Loads into a second, fresh object. Loading back into the first would leave its 250 in place,
	// since a field that the data does not contain is not touched.
	LoadObject(Loaded, Saved);
	ExpectValues(Loaded, {{"_amount", "0"}});

	UScriptStruct* Info = Types().Struct("SkillCheckInfo");
	FStructValue Check(Info);
	// One member is changed to 0.5 and still no name may appear, because each member of this
	// structure is transient. Saving a view model that contains it therefore keeps nothing of a
	// skill check.
	ValueOf<float>(Info, Check.Get(), "HitAreaStart") = 0.5f;
	EXPECT_TRUE(SavedPropertyNames(SaveStruct(Info, Check.Get())).IsEmpty()) << "every member of the skill check is run-time state";
}

// Follows one value above 32 bits through storage, naming and saving. Each of the three steps
// could cut it down to 32 bits without any error, and the value would then read as 0.
TEST_F(ViewModelKitTest, SpecialPropertyFlagsHoldSixtyFourBits)
{
	const FEnumProperty* Flags = FindProperty<FEnumProperty>(ClassNamed("CustomizationVM"), "_specialPropertyFlags");
	EXPECT_EQ(Flags->GetEnum(), Types("VELSharedTypes").Enum("ECustomizationSpecialProperty"));
	// Eight bytes per value and a signed 64-bit number underneath belong together: the first gives
	// the room, the second decides how the bits are read and saved.
	EXPECT_EQ(Flags->ElementSize, 8);
	EXPECT_TRUE(CastField<FInt64Property>(Flags->GetUnderlyingProperty()));
	UObject* Item = NewObject<UObject>(nullptr, ClassNamed("CustomizationVM"));
	// The cast comes before the shift, because shifting a 32-bit 1 by 32 places is undefined in
	// C++. The result, 4294967296, has only bit 32 set, the lowest one that a 32-bit field could
	// not hold.
	ValueOf<int64>(Item, "_specialPropertyFlags") = int64(1) << 32;
	// The single bit must be recognised by its entry name, which shows that the enumeration itself
	// also keeps its values in 64 bits.
	ExpectValues(Item, {{"_specialPropertyFlags", R"("Collaboration")"}});
	UObject* Loaded = NewObject<UObject>(nullptr, ClassNamed("CustomizationVM"));
	// Saves and loads in one expression into an object that starts at 0, so the bit can only come
	// from the saved data.
	LoadObject(Loaded, SaveObject(Item));
	EXPECT_EQ(ValueOf<int64>(Loaded, "_specialPropertyFlags"), int64(1) << 32) << "the high bits survive a save";
}

// The counterpart of the package delegates: these signatures are declared inside a class, so the
// class is their outer and their name starts with it. The loop checks shape and invokers, and the
// second part counts the lobby player's signatures.
TEST_F(ViewModelKitTest, ClassOwnedDelegatesAreNamedWithTheirOwnerAndBroadcastToEveryBinding)
{
	const struct
	{
		const char* Name;
		std::vector<FExpectedParam> Params;
		const char* Invoker; // of the signatures without parameters
	} Cases[] = {
		{"CharacterRootVM.OnSelectCharacterRequested", {{"CharacterVM", "UCharacterVM*", ConstParam}}, nullptr},
		{"CharacterRootVM.OnSelectCharacterRoleRequested", {{"PlayerRole", "EPlayerRole", ConstParam}}, nullptr},
		{"StatusEffectViewModel.WidgetResetDelegate", {},
			"UStatusEffectViewModel::FWidgetResetDelegate_DelegateWrapper(FMulticastScriptDelegate const&)"},
		{"StatusEffectViewModel.VisibilitySetDelegate", {{"InVisibility", "bool", InParam}}, nullptr},
		{"InteractionProgressViewModel.InputProgressUpdatedDelegate", {},
			"UInteractionProgressViewModel::FInputProgressUpdatedDelegate_DelegateWrapper(FMulticastScriptDelegate const&)"},
		{"InteractionProgressViewModel.InputProgressPromptVisibilitySetDelegate", {{"visibility", "bool", ConstParam}}, nullptr},
		{"InteractionProgressViewModel.HemorrhageAnimationPlayed", {},
			"UInteractionProgressViewModel::FHemorrhageAnimationPlayed_DelegateWrapper(FMulticastScriptDelegate const&)"},
		{"InteractionProgressViewModel.HemorrhageAnimationCompletedDelegate", {},
			"UInteractionProgressViewModel::FHemorrhageAnimationCompletedDelegate_DelegateWrapper(FMulticastScriptDelegate const&)"},
		// Requests whose handlers live in the UI models; no view model holds one of these.
		{"MatchmakingRootVM.OnAddBotRequested", {{"slot", "int32", ConstParam}}, nullptr},
		{"MatchmakingRootVM.OnPartyLeaveRequested", {},
			"UMatchmakingRootVM::FOnPartyLeaveRequested_DelegateWrapper(FMulticastScriptDelegate const&)"},
		{"MatchmakingRootVM.OnSwapLocalPlayerRoleRequested", {},
			"UMatchmakingRootVM::FOnSwapLocalPlayerRoleRequested_DelegateWrapper(FMulticastScriptDelegate const&)"},
		{"MatchmakingRootVM.OnTogglePlayerReadyStateRequested", {{"localLobbyPlayerProfileVM", "ULobbyPlayerProfileVM*", ConstParam}},
			nullptr},
		{"RiftRootVM.OnRiftTransitionRequested", {},
			"URiftRootVM::FOnRiftTransitionRequested_DelegateWrapper(FMulticastScriptDelegate const&)"},
		{"PlayerProfileRootVM.OnExitGameRequested", {},
			"UPlayerProfileRootVM::FOnExitGameRequested_DelegateWrapper(FMulticastScriptDelegate const&)"},
	};
	int32 Calls = 0;
	FScriptDelegate Binding;
	// The same handler serves all invokers without parameters. The signatures with parameters are
	// not called, since the handler takes none; for them the table has no invoker and the check
	// ends with their parameters.
	Binding.BindUFunction(CountingHandler(Calls), "CreateDebugData");
	FMulticastScriptDelegate Bound;
	Bound.AddUnique(Binding);
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UDelegateFunction* Signature = Types().Delegate(Case.Name);
		// Takes the part before the dot: "RiftRootVM.OnRiftTransitionRequested" gives
		// "RiftRootVM". The owner need not be repeated in the table and cannot disagree with the
		// name. Each name in the table has to contain a dot.
		const std::string_view Owner = std::string_view(Case.Name).substr(0, std::string_view(Case.Name).find('.'));
		// The class as outer is what keeps names apart: OnSelectCharacterRoleRequested is a
		// signature and also a function of the same class, and other classes may use the name
		// again.
		EXPECT_EQ(Signature->GetOuter(), ClassNamed(Owner));
		EXPECT_EQ(Signature->FunctionFlags & (FUNC_Delegate | FUNC_MulticastDelegate), FUNC_Delegate | FUNC_MulticastDelegate);
		ExpectParams(Signature, Case.Params);
		// Goes on to the next case before any call is made, so the null invoker never reaches
		// Exported.
		if (!Case.Invoker) continue;
		const int32 Before = Calls;
		// A call with one binding and a call with an empty list follow each other; exactly one of
		// them may reach the handler.
		Exported<void(const FMulticastScriptDelegate&)>(Case.Invoker)(Bound);
		Exported<void(const FMulticastScriptDelegate&)>(Case.Invoker)(FMulticastScriptDelegate());
		EXPECT_EQ(Calls, Before + 1) << "once for the one binding, nothing without one";
	}
	// The lobby player's ten requests each pass the player's view model.
	int32 LobbyRequests = 0;
	ForEachObjectWithOuter(ClassNamed("LobbyPlayerProfileVM"), [&LobbyRequests](UObject* Object) {
		// The class is the outer of its ordinary functions too, and these are not delegate
		// functions, so the cast gives null for them and they are passed over. What is counted is
		// only the signatures.
		UDelegateFunction* Signature = Cast<UDelegateFunction>(Object);
		if (!Signature) return;
		++LobbyRequests;
		SCOPED_TRACE(*Signature->GetName());
		EXPECT_EQ(Signature->FunctionFlags & (FUNC_Delegate | FUNC_MulticastDelegate), FUNC_Delegate | FUNC_MulticastDelegate);
		// All of these have the same single parameter, so one handler type can serve any of the
		// lobby player's requests and learn from the argument which player is meant.
		ExpectParams(Signature, {{"lobbyPlayerProfileVM", "ULobbyPlayerProfileVM*", InParam}});
	});
	EXPECT_EQ(LobbyRequests, 10);
	// Two signatures by their full names, which are formed differently: one is called like the
	// function that makes the request, the other has Delegate added to that name.
	Types().Delegate("LobbyPlayerProfileVM.OnRemoveFromGroupRequested");
	Types().Delegate("LobbyPlayerProfileVM.ViewProfileRequestDelegate");

	// The roots declare their request signatures and hold no property of them.
	for (const char* Root : {"CharacterRootVM", "LobbyPlayerProfileVM", "MatchmakingRootVM", "RiftRootVM", "PlayerProfileRootVM"})
	{
		for (TFieldIterator<FProperty> It(ClassNamed(Root), false); It; ++It)
		{
			// Declaring a delegate type inside a class gives it a signature but no storage. Any
			// multicast property in one of these roots would be a new place where handlers could
			// be bound, and it would belong in the tables of fields as well.
			EXPECT_EQ(CastField<FMulticastDelegateProperty>(*It), nullptr) << Root << "." << *It->GetName();
		}
	}
	// This signature has a parameter and is not called above, so its invoker is at least checked
	// for being exported with the expected parameter types.
	ExpectExports("ViewModelKit",
		{"UCharacterRootVM::FOnSelectCharacterRequested_DelegateWrapper(FMulticastScriptDelegate const&, UCharacterVM const*)"});
}

// Differs from the two tests before it in where the list of handlers comes from: here it is the
// delegate property of an actual view model, so the property, its type and the invoker are shown
// to fit together.
TEST_F(ViewModelKitTest, RequestDelegatesReachEveryBoundHandlerAndNoneWithout)
{
	// Any Blueprint may broadcast these requests: their invokers call whatever is bound, once each.
	const struct
	{
		const char* Class;
		const char* Property;
		const char* Invoker;
	} Cases[] = {
		{"ConsentRootVM", "OnConsentEnterDelegate", "FOnConsentEnteredDelegate_DelegateWrapper(FMulticastScriptDelegate const&)"},
		{"ConsentRootVM", "OnConsentAcceptButtonClickedDelegate",
			"FOnConsentAcceptButtonClickedDelegate_DelegateWrapper(FMulticastScriptDelegate const&)"},
		{"ConsentRootVM", "OnConsentDeclineButtonClickedDelegate",
			"FOnConsentDeclineButtonClickedDelegate_DelegateWrapper(FMulticastScriptDelegate const&)"},
		{"CinematicRootVM", "OnIntroMovieRequestedDelegate",
			"FOnIntroMovieRequestedDelegate_DelegateWrapper(FMulticastScriptDelegate const&)"},
		{"VelStatsRootVM", "OnVelStatsUpdateRequestedDelegate",
			"FOnVelStatsUpdateRequestedDelegate_DelegateWrapper(FMulticastScriptDelegate const&)"},
	};
	// Declared once for all cases and never reset, so each case compares with the count it found
	// at its start.
	int32 Calls = 0;
	UObject* Handler = CountingHandler(Calls);
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(std::string(Case.Class) + "." + Case.Property);
		UObject* Root = NewObject<UObject>(nullptr, ClassNamed(Case.Class));
		// A reference to the property inside the object. Handlers added through it are the
		// object's own; a copy of the list would leave the view model unbound.
		FMulticastScriptDelegate& Request = ValueOf<FMulticastScriptDelegate>(Root, Case.Property);
		// The invoker is named after the delegate type and not after the property, and the two can
		// differ: OnConsentEnterDelegate has the type FOnConsentEnteredDelegate.
		auto* Broadcast = Exported<void(const FMulticastScriptDelegate&)>(Case.Invoker);
		EXPECT_FALSE(Request.IsBound()) << "a new root starts unbound";
		const int32 Before = Calls;
		// Broadcasting with nothing bound is an ordinary case, as a screen may ask before anybody
		// listens. It has to return without calling anything, and the same list is used again once
		// it has a handler.
		Broadcast(Request);
		EXPECT_EQ(Calls, Before);
		FScriptDelegate Binding;
		Binding.BindUFunction(Handler, "CreateDebugData");
		// AddUnique leaves the list as it is if the same object and function are already in it, so
		// a handler that registers twice is still called once for each broadcast.
		Request.AddUnique(Binding);
		Broadcast(Request);
		EXPECT_EQ(Calls, Before + 1);
		// Asks the property for its signature and the signature for its outer. A signature
		// declared inside the class would give the class here, and the invoker would carry the
		// class name in front.
		EXPECT_EQ(FindProperty<FMulticastDelegateProperty>(ClassNamed(Case.Class), Case.Property)->SignatureFunction->GetOuter(),
			FindPackage("/Script/ViewModelKit"))
			<< "declared at file scope";
	}
}

// The pair serves as a key, for which equality and hash have to agree: equal pairs must have equal
// hashes, or a map would not find an entry again. The test takes one equal pair and three that
// differ.
TEST_F(ViewModelKitTest, ACollectibleAndTagPairIsOneKeyWhenBothStringsAgree)
{
	UScriptStruct* Pair = Types().Struct("NarrativeCollectibleIdInteractionTagIdPair");
	EXPECT_EQ(Pair->GetMetaData("BlueprintType").View(), "true");
	ExpectDefaults(Pair, {{"CollectibleId", R"("")"}, {"InteractionTagId", R"("")"}});
	// Has to be true before a hash is asked for below. It tells that the type supplies a hash
	// function of its own, which a structure needs to be the key of a reflected map or set.
	ASSERT_TRUE(Pair->GetCppStructOps()->HasGetTypeHash());
	FStructValue A(Pair);
	FStructValue B(Pair);
	// Writes both strings each time, so no value is left over from an earlier pair. The const
	// applies to the wrapper, while the memory it points to may be changed.
	const auto Set = [Pair](const FStructValue& Value, const char* Collectible, const char* Tag) {
		ValueOf<FString>(Pair, Value.Get(), "CollectibleId") = Collectible;
		ValueOf<FString>(Pair, Value.Get(), "InteractionTagId") = Tag;
	};
	Set(A, "Letter-3", "Desk");
	Set(B, "Letter-3", "Desk");
	// The two pairs were filled separately and share no string memory, so equality and hash have
	// to look at the letters and not at addresses.
	EXPECT_TRUE(Pair->CompareScriptStruct(A.Get(), B.Get()));
	EXPECT_EQ(Pair->GetStructTypeHash(A.Get()), Pair->GetStructTypeHash(B.Get()));
	const struct
	{
		const char* Collectible;
		// The three cases change the second string, then the first, then swap both. The swap needs
		// a hash that depends on the order: one that merely combined the two string hashes
		// symmetrically would give "Letter-3" with "Desk" and "Desk" with "Letter-3" the same
		// number.
		const char* Tag;
	} Others[] = {{"Letter-3", "Shelf"}, {"Letter-4", "Desk"}, {"Desk", "Letter-3"}};
	for (const auto& Other : Others)
	{
		Set(B, Other.Collectible, Other.Tag);
		EXPECT_FALSE(Pair->CompareScriptStruct(A.Get(), B.Get())) << Other.Collectible << "/" << Other.Tag;
		// Different pairs are allowed to share a hash in general; a map still tells them apart by
		// comparing. For these three the hashes are expected to differ, which shows that both
		// strings and their order enter into it.
		EXPECT_NE(Pair->GetStructTypeHash(A.Get()), Pair->GetStructTypeHash(B.Get())) << Other.Collectible << "/" << Other.Tag;
	}

	// A copy copies both strings.
	Set(B, "", "");
	// B was emptied in the line above and held the swapped strings before that, so "Letter-3" and
	// "Desk" in the right places can only have come from A.
	Pair->CopyScriptStruct(B.Get(), A.Get());
	ExpectValues(Pair, B.Get(), {{"CollectibleId", R"("Letter-3")"}, {"InteractionTagId", R"("Desk")"}});
}

// Builds a small tree and duplicates its root: the item owns a price tag and an unlock
// description, and the price tag owns a message for the case that the currency is not enough. The
// copy has to repeat the whole tree.
TEST_F(ViewModelKitTest, AStoreItemDuplicatesThePartsItOwns)
{
	UObject* Item = NewObject<UObject>(nullptr, ClassNamed("StoreItemVM"));
	// Each part is created with its holder as outer, so the outers form the same tree as the
	// references. Modal lies inside Price, one level deeper, and tests that duplication does not
	// stop at the first level.
	UObject* Price = NewObject<UObject>(Item, ClassNamed("PriceTagVM"));
	UObject* Modal = NewObject<UObject>(Price, ClassNamed("NotEnoughCurrencyModalVM"));
	UObject* Unlock = NewObject<UObject>(Item, ClassNamed("StoreItemUnlockInfoVM"));
	ValueOf<TArray<UObject*>>(Item, "_priceTagData").Add(Price);
	ValueOf<UObject*>(Price, "_notEnoughCurrencyModalVM") = Modal;
	ValueOf<UObject*>(Item, "_unlockInfo") = Unlock;
	// 450 is not the default amount, so finding it in the copied price tag shows that its values
	// were copied and that it was not just created anew.
	ValueOf<int32>(Price, "_amount") = 450;

	UObject* Copy = StaticDuplicateObject(Item, nullptr);
	ASSERT_TRUE(Copy);
	const TArray<UObject*>& Prices = ValueOf<TArray<UObject*>>(Copy, "_priceTagData");
	// Fatal, because the next line takes the first element. One entry also means that the copy did
	// not add the new price tag beside the original one.
	ASSERT_EQ(Prices.Num(), 1);
	UObject* CopiedPrice = Prices[0];
	EXPECT_NE(CopiedPrice, Price);
	// The new price tag has to belong to the copied item. If its outer were still the original
	// item, the copy would depend on an object that it does not own.
	EXPECT_EQ(CopiedPrice->GetOuter(), Copy);
	ExpectValues(CopiedPrice, {{"_amount", "450"}});
	UObject* CopiedModal = ValueOf<UObject*>(CopiedPrice, "_notEnoughCurrencyModalVM");
	EXPECT_NE(CopiedModal, Modal);
	// The second level follows the same rule: the message belongs to the copied price tag, not
	// directly to the copied item.
	EXPECT_EQ(CopiedModal->GetOuter(), CopiedPrice) << "the price tag's own part comes along";
	// The unlock description is held by a single pointer and the price tag by an array. Both forms
	// are marked as instanced, and both have to lead to a new object inside the copy.
	EXPECT_NE(ValueOf<UObject*>(Copy, "_unlockInfo"), Unlock);
	EXPECT_EQ(ValueOf<UObject*>(Copy, "_unlockInfo")->GetOuter(), Copy);
}

// The loadout parts, the Zovideze and the in-match loadout.
TEST_F(ViewModelKitTest, LoadoutPartAndZovidezeTableHolds)
{
	// Each row gives the text or number of the default and the index in the chain. The loadout
	// part has 27 fields in a derived order, so its rows do not run from 0 to 26, and the item
	// view model's 18 do not run in order either. A name without a value reads "None", an empty
	// string or text reads as two quotation marks. The two names at the end are parts without own
	// fields, listed so that their count of 0 is checked.
	ExpectTables(
		{
			{"BaseLoadoutPartVM", "_itemId", R"("None")", 0},
			{"BaseLoadoutPartVM", "ItemType", "#0", 24},
			{"BaseLoadoutPartVM", "_iconTexture", "null", 23},
			{"BaseLoadoutPartVM", "_rarity", "#0", 22},
			{"BaseLoadoutPartVM", "_stackCount", "0", 21},
			{"BaseLoadoutPartVM", "_level", "0", 20},
			{"BaseLoadoutPartVM", "_itemSourceTags", "#0", 19},
			{"BaseLoadoutPartVM", "_availability", "#0", 18},
			{"BaseLoadoutPartVM", "_isEquipped", "false", 17},
			{"BaseLoadoutPartVM", "_isRandomItem", "false", 16},
			{"BaseLoadoutPartVM", "_displayName", R"("")", 15},
			{"BaseLoadoutPartVM", "_parentDisplayName", R"("")", 14},
			{"BaseLoadoutPartVM", "_isParentAvailable", "true", 25},
			{"BaseLoadoutPartVM", "_description", R"("")", 13},
			{"BaseLoadoutPartVM", "_subtitleText", R"("")", 11},
			{"BaseLoadoutPartVM", "_gameplayText", R"("")", 10},
			{"BaseLoadoutPartVM", "_flavorText", R"("")", 9},
			{"BaseLoadoutPartVM", "_disabledItemOption", "#0", 8},
			{"BaseLoadoutPartVM", "_disabledMessage", R"("")", 7},
			{"BaseLoadoutPartVM", "_forceShowTooltip", "false", 6},
			{"BaseLoadoutPartVM", "_skillCharacterClass", R"("")", 5},
			{"BaseLoadoutPartVM", "_hasCharacterClassForcedChanged", "false", 4},
			{"BaseLoadoutPartVM", "_isCharacterClassItemLocked", "false", 3},
			{"BaseLoadoutPartVM", "_isReducedValue", "false", 2},
			{"BaseLoadoutPartVM", "_keywordsVM", "[]", 1},
			{"BaseLoadoutPartVM", "_specialEventVM", "null", 12},
			{"BaseLoadoutPartVM", "GetIsAllowedTooltip", nullptr, 26},
			{"ZovidezeAddonLoadoutPartVM", "_parentTypeDisplayName", R"("")", 27},
			{"ZovidezeAddonLoadoutPartVM", "_ZovidezeNodeVM", "null", 28},
			{"ZovidezeItemLoadoutPartVM", "_ZovidezeNodeVM", "null", 27},
			{"ZovidezeOfferingLoadoutPartVM", "_ZovidezeNodeVM", "null", 27},
			{"ZovidezePerkLoadoutPartVM", "_parentTypeDisplayName", R"("")", 29},
			{"ZovidezePerkLoadoutPartVM", "_ZovidezeNodeVM", "null", 30},
			{"ZovidezeNodeVM", "_nodeId", R"("")", 0},
			{"ZovidezeNodeVM", "_zovidezeWarningDescription", R"("")", 1},
			{"ZovidezeNodeVM", "_nodeCostVM", "null", 2},
			{"ZovidezeNodeVM", "_pathCostVM", "null", 3},
			{"HudAddonLoadoutPartVM", "_loadoutPartState", "#0", 27},
			{"HudAddonLoadoutPartVM", "_hudLoadoutPartVM", "null", 28},
			{"HudItemLoadoutPartVM", "_isEnergyTypeValid", "true", 27},
			{"HudItemLoadoutPartVM", "_energyLevel", "0.0", 28},
			{"HudItemLoadoutPartVM", "_isLimitedItem", "false", 29},
			{"HudItemLoadoutPartVM", "_isSpecialItem", "false", 30},
			{"HudItemLoadoutPartVM", "_isCursedItem", "false", 31},
			{"HudItemLoadoutPartVM", "_hudLoadoutPartVM", "null", 32},
			{"HudLoadoutPartVM", "_cooldown", "0.0", 0},
			{"HudLoadoutPartVM", "_secondaryCooldown", "0.0", 1},
			{"HudLoadoutPartVM", "_inputData", "null", 2},
			{"HudLoadoutPartVM", "_showInput", "false", 3},
			{"HudLoadoutPartVM", "_progression", "0.0", 4},
			{"HudLoadoutPartVM", "_progressionColor", "#0", 5},
			{"HudLoadoutPartVM", "_statusEffectType", "#0", 6},
			{"HudLoadoutPartVM", "_isRechargeable", "false", 7},
			{"HudLoadoutPartVM", "_isRechargeableActive", "false", 8},
			{"HudLoadoutPartVM", "_isSpectatorPlayer", "false", 9},
			{"HudLoadoutAddonViewModel", "StatusEffectType", "#0", 0},
			{"HudLoadoutAddonViewModel", "LoadoutPartState", "#0", 1},
			{"HudLoadoutAddonViewModel", "ItemId", R"("None")", 2},
			{"HudLoadoutAddonViewModel", "IconTexture", "null", 3},
			{"HudLoadoutAddonViewModel", "DisplayName", R"("")", 4},
			{"HudLoadoutAddonViewModel", "Rarity", "#0", 5},
			{"HudLoadoutAddonViewModel", "ItemSourceTags", "#0", 6},
			{"HudLoadoutAddonViewModel", "Cooldown", "0.0", 7},
			{"HudLoadoutAddonViewModel", "SecondaryCooldown", "0.0", 8},
			{"HudLoadoutAddonViewModel", "StackCount", "0", 9},
			{"HudLoadoutItemBundleViewModel", "LoadoutItemViewModel", "null", 0},
			{"HudLoadoutItemBundleViewModel", "LoadoutAddon1ViewModel", "null", 1},
			{"HudLoadoutItemBundleViewModel", "LoadoutAddon2ViewModel", "null", 2},
			{"HudLoadoutItemBundleViewModel", "_isVisible", "false", 3},
			{"HudLoadoutItemViewModel", "IsEnergyTypeValid", "true", 0},
			{"HudLoadoutItemViewModel", "EnergyLevel", "0.0", 15},
			{"HudLoadoutItemViewModel", "ProgressValue", "0.0", 14},
			{"HudLoadoutItemViewModel", "Count", "0", 13},
			{"HudLoadoutItemViewModel", "InputKey", "=", 12},
			{"HudLoadoutItemViewModel", "ShowKeyPrompt", "false", 11},
			{"HudLoadoutItemViewModel", "IsLimitedItem", "false", 10},
			{"HudLoadoutItemViewModel", "IsAvailable", "true", 9},
			{"HudLoadoutItemViewModel", "IsSpecialItem", "false", 8},
			{"HudLoadoutItemViewModel", "IsCursedItem", "false", 7},
			{"HudLoadoutItemViewModel", "ItemId", R"("None")", 6},
			{"HudLoadoutItemViewModel", "IconTexture", "null", 5},
			{"HudLoadoutItemViewModel", "DisplayName", R"("")", 4},
			{"HudLoadoutItemViewModel", "Rarity", "#0", 3},
			{"HudLoadoutItemViewModel", "ItemSourceTags", "#0", 2},
			{"HudLoadoutItemViewModel", "Cooldown", "0.0", 1},
			{"HudLoadoutItemViewModel", "SecondaryCooldown", "0.0", 16},
			{"HudLoadoutItemViewModel", "StackCount", "0", 17},
			{"HudKillerPowerBundleVM", "KillerEquippedPowerVM", "null", 0},
			{"HudKillerPowerBundleVM", "KillerEquippedAddon1VM", "null", 1},
			{"HudKillerPowerBundleVM", "KillerEquippedAddon2VM", "null", 2},
			{"HudKillerPowerBundleVM", "SecondaryPowerVMs", "[]", 3},
			{"HudKillerPowerBundleVM", "TertiaryPowersVM", "[]", 4},
		},
		{},
		{
			{"BaseLoadoutPartVM", "GetIsAllowedTooltip", "false"},
			{"HudLoadoutAddonViewModel", "SetAllData", nullptr},
			{"HudLoadoutItemBundleViewModel", "SetIsVisible", nullptr},
			{"HudLoadoutItemViewModel", "SetAllData", nullptr},
		},
		{"AddonLoadoutPartVM", "ClassLoadoutPartVM"});
}

// The challenge screens.
TEST_F(ViewModelKitTest, ChallengeTableHolds)
{
	// Dates and the image fields of a challenge set are given as "=", meaning whatever their type
	// constructs. _progressionType is the one property here that is not empty: number 1, which the
	// defaults test knows as Cumulative. GetProgression has a result row but no field row, because
	// it takes a parameter and is no notifying field. The results are asked of objects whose
	// fields were all altered, so an empty list or a 0 is not an echo of an empty field.
	ExpectTables(
		{
			{"ChallengeRootVM", "_challengeSets", "[]", 0},
			{"ChallengeRootVM", "_nextChallengeTime", "=", 1},
			{"ChallengeRootVM", "_isKillswitched", "false", 2},
			{"ChallengeRootVM", "GetSortedChallenges", nullptr, 3},
			{"ChallengeSetVM", "_setId", R"("")", 0},
			{"ChallengeSetVM", "_challengeSetType", "#0", 1},
			{"ChallengeSetVM", "_startTime", "=", 2},
			{"ChallengeSetVM", "_endTime", "=", 3},
			{"ChallengeSetVM", "_tabTitle", R"("")", 4},
			{"ChallengeSetVM", "_tabOrder", "0", 5},
			{"ChallengeSetVM", "_rewardTrackerId", R"("")", 6},
			{"ChallengeSetVM", "_maxCount", "0", 7},
			{"ChallengeSetVM", "_challengeLists", "[]", 8},
			{"ChallengeSetVM", "_icon", "=", 9},
			{"ChallengeSetVM", "_backgroundImage", "=", 10},
			{"ChallengeSetVM", "_rewardPopupBannerImage", "=", 11},
			{"ChallengeSetVM", "_eventId", R"("")", 12},
			{"ChallengeSetVM", "_eventFrameLabel", R"("")", 13},
			{"ChallengeSetVM", "_isNew", "false", 14},
			{"ChallengeListVM", "_listId", R"("")", 0},
			{"ChallengeListVM", "_listTitle", R"("")", 1},
			{"ChallengeListVM", "_challenges", "[]", 2},
			{"ChallengeListVM", "_listOrder", "0", 3},
			{"ChallengeListVM", "_startDate", "=", 4},
			{"ChallengeListVM", "_endDate", "=", 5},
			{"ChallengeVM", "_id", R"("")", 0},
			{"ChallengeVM", "_challengeOrder", "0", 1},
			{"ChallengeVM", "_challengeSetType", "#0", 2},
			{"ChallengeVM", "_objectives", "[]", 3},
			{"ChallengeVM", "_rewards", "[]", 4},
			{"ChallengeVM", "_challengeType", "#0", 5},
			{"ChallengeVM", "_isFollowed", "false", 6},
			{"ChallengeVM", "_isNew", "false", 7},
			{"ChallengeVM", "_isSuggested", "false", 8},
			{"ChallengeVM", "_isCompleted", "false", 9},
			{"ChallengeVM", "_isLocked", "false", 10},
			{"ChallengeVM", "_eventFrameLabel", R"("")", 11},
			{"ChallengeVM", "_requiredChallengeId", R"("")", 12},
			{"ChallengeVM", "_isCommunityObjective", "false", 13},
			{"ChallengeVM", "CalculateProgressionPercentage", nullptr, 14},
			{"ChallengeVM", "CalculateMaxProgressionPercentage", nullptr, 15},
			{"ChallengeObjectiveVM", "_objectiveId", R"("")", 0},
			{"ChallengeObjectiveVM", "_objectiveInfoText", R"("")", 1},
			{"ChallengeObjectiveVM", "_incrementWithEventRepetitions", "false", 2},
			{"ChallengeObjectiveVM", "_progressionType", "#1", 3},
			{"ChallengeObjectiveVM", "_conditions", "[]", 4},
			{"ChallengeObjectiveVM", "_questEvent", "[]", 5},
			{"ChallengeObjectiveVM", "_specialBehaviours", "[]", 6},
			{"ChallengeObjectiveVM", "_isCommunityObjective", "false", 7},
			{"ChallengeObjectiveVM", "_maxProgressionPerPlayer", "0", 8},
			{"ChallengeObjectiveVM", "_communityRoleType", "#0", 9},
			{"ChallengeObjectiveVM", "_progression", "null", 10},
			{"ChallengeObjectiveVM", "_communityProgression", "null", 11},
			{"ChallengeObjectiveVM", "_roleType", "#0", 12},
			{"ChallengeObjectiveVM", "_challengeType", "#0", 13},
			{"ChallengeObjectiveVM", "GetMilestoneTitle", nullptr, 14},
			{"ChallengeObjectiveProgressionVM", "_objectiveId", R"("")", 0},
			{"ChallengeObjectiveProgressionVM", "_previousProgress", "0", 1},
			{"ChallengeObjectiveProgressionVM", "_progress", "0", 2},
			{"ChallengeObjectiveProgressionVM", "_objective", "0", 3},
			{"ChallengeObjectiveProgressionVM", "_isCommunityObjective", "false", 4},
			{"ChallengeObjectiveProgressionVM", "_neededProgression", "[]", 5},
			{"ChallengeObjectiveProgressionVM", "GetObjectiveProgressText", nullptr, 6},
			{"ChallengeObjectiveProgressionVM", "GetObjectiveProgressionPercentage", nullptr, 7},
			{"ChallengeObjectiveProgressionVM", "GetObjectiveProgressionNeeded", nullptr, 8},
			{"ChallengeObjectiveProgressionVM", "GetObjectiveProgressFraction", nullptr, 9},
			{"ChallengeConditionVM", "_key", R"("")", 0},
			{"ChallengeConditionVM", "_value", "[]", 1},
			{"ChallengeEventVM", "_questEventId", R"("")", 0},
			{"ChallengeEventVM", "_repetition", "0", 1},
			{"ChallengeEventVM", "_parameters", R"("")", 2},
			{"ChallengeEventVM", "_operation", R"("")", 3},
			{"ChallengeSpecialBehaviourVM", "_id", R"("")", 0},
			{"ChallengeSpecialBehaviourVM", "_params", R"("")", 1},
		},
		{
			{"ChallengeTooltipCharacterImageData", "PlayerRole", "#0"},
			{"ChallengeTooltipCharacterImageData", "CharacterImageSoftTexture", "null"},
			{"ChallengeTooltipCharacterImageData", "CharacterImageTexture", "null"},
		},
		{
			{"ChallengeRootVM", "GetSortedChallenges", "[]"},
			{"ChallengeVM", "CalculateMaxProgressionPercentage", "0"},
			{"ChallengeVM", "CalculateProgressionPercentage", "[]"},
			{"ChallengeObjectiveVM", "GetMilestoneTitle", R"("")"},
			{"ChallengeObjectiveVM", "GetProgression", "null"},
			{"ChallengeObjectiveProgressionVM", "GetObjectiveProgressFraction", "0.0"},
			{"ChallengeObjectiveProgressionVM", "GetObjectiveProgressText", R"("")"},
			{"ChallengeObjectiveProgressionVM", "GetObjectiveProgressionNeeded", "0"},
			{"ChallengeObjectiveProgressionVM", "GetObjectiveProgressionPercentage", "0"},
		});
}

// Characters, customization items and currencies.
TEST_F(ViewModelKitTest, CharacterCustomizationAndCurrencyTableHolds)
{
	// The character's 23 and the customization item's 39 fields have derived indices, so a field
	// added to either can move the others. In CustomizationVM -1 stands in the associated
	// character and the unlock level, where 0 would be an ordinary number, and _rarity starts at
	// 16, which is the entry Artifact. SetSelectedCharacterVM is listed twice since both the root
	// and the list declare one, and each has to leave its fields alone.
	ExpectTables(
		{
			{"CharacterRootVM", "_selectedCharacterVM", "null", 0},
			{"CharacterRootVM", "_selectedKillerVM", "null", 1},
			{"CharacterRootVM", "_selectedSurvivorVM", "null", 2},
			{"CharacterRootVM", "_killerVMs", "[]", 3},
			{"CharacterRootVM", "_survivorVMs", "[]", 4},
			{"CharacterRootVM", "_playerRole", "#0", 5},
			{"CharacterRootVM", "GetSelectedCharacterVMs", nullptr, 6},
			{"CharacterListVM", "_selectedCharacterVM", "null", 0},
			{"CharacterListVM", "_characterVMs", "[]", 1},
			{"CharacterVM", "_icon", "null", 0},
			{"CharacterVM", "_displayName", R"("")", 20},
			{"CharacterVM", "_storeItemVM", "null", 19},
			{"CharacterVM", "_itemId", R"("None")", 18},
			{"CharacterVM", "_isEnabled", "true", 17},
			{"CharacterVM", "_playerRole", "#0", 16},
			{"CharacterVM", "_prestigeVM", "null", 15},
			{"CharacterVM", "_characterId", R"("None")", 14},
			{"CharacterVM", "_characterIndex", "0", 13},
			{"CharacterVM", "_backstory", R"("")", 12},
			{"CharacterVM", "_hudIconImage", "null", 21},
			{"CharacterVM", "_backgroundImagePath", R"("None")", 11},
			{"CharacterVM", "_killerAttributes", "=", 9},
			{"CharacterVM", "_equippedPower", "null", 8},
			{"CharacterVM", "_isEquipped", "false", 7},
			{"CharacterVM", "_hasNonSelectedPerks", "false", 6},
			{"CharacterVM", "_isDlcLockedKiller", "false", 5},
			{"CharacterVM", "_newItemsCount", "0", 4},
			{"CharacterVM", "_dlcUiOrder", "0", 3},
			{"CharacterVM", "_isBaseCharacter", "false", 2},
			{"CharacterVM", "_isTrialCharacter", "false", 1},
			{"CharacterVM", "_trialTimeFlag", "null", 10},
			{"CharacterVM", "_isLegacyRewardPrestigeEnabled", "false", 22},
			{"CharacterTooltipVM", "_displayName", R"("")", 0},
			{"CharacterTooltipVM", "_biography", R"("")", 1},
			{"CharacterTooltipVM", "_unlockInfoVM", "null", 2},
			{"CharacterTooltipVM", "_level", "0", 3},
			{"CharacterTooltipVM", "_isNewInStore", "false", 4},
			{"CharacterTooltipVM", "_isOwned", "false", 5},
			{"CharacterTooltipVM", "_isTutorialItem", "false", 6},
			{"CharacterTooltipVM", "_isAvailableInStore", "false", 7},
			{"CharacterTooltipVM", "_isEnabled", "true", 8},
			{"CharacterTooltipVM", "_disabledItemOption", "#0", 9},
			{"CharacterTooltipVM", "_characterDisabledMessage", R"("")", 10},
			{"CharacterTooltipVM", "_trialCharacterDescriptionData", "=", 11},
			{"CustomizationVM", "_icon", "null", 0},
			{"CustomizationVM", "_storeItemVM", "null", 21},
			{"CustomizationVM", "_specialEventVM", "null", 22},
			{"CustomizationVM", "_customizationId", R"("None")", 23},
			{"CustomizationVM", "_outfitId", R"("None")", 24},
			{"CustomizationVM", "_facetId", R"("None")", 25},
			{"CustomizationVM", "_variantGroupId", R"("None")", 26},
			{"CustomizationVM", "_isOwned", "false", 27},
			{"CustomizationVM", "_isBuyable", "false", 29},
			{"CustomizationVM", "_isEquipped", "false", 37},
			{"CustomizationVM", "_isUnbreakable", "false", 30},
			{"CustomizationVM", "_isLocked", "false", 31},
			{"CustomizationVM", "_isAvailable", "false", 32},
			{"CustomizationVM", "_isEnabled", "true", 33},
			{"CustomizationVM", "_isEventItem", "false", 34},
			{"CustomizationVM", "_eventId", R"("None")", 35},
			{"CustomizationVM", "_isOutfitPart", "false", 36},
			{"CustomizationVM", "_displayName", R"("")", 20},
			{"CustomizationVM", "_parentName", R"("")", 28},
			{"CustomizationVM", "_collectionDisplayName", R"("")", 19},
			{"CustomizationVM", "_description", R"("")", 8},
			{"CustomizationVM", "_associatedRole", "#0", 1},
			{"CustomizationVM", "_associatedCharacter", "-1", 2},
			{"CustomizationVM", "_prestigeUnlockLevel", "-1", 3},
			{"CustomizationVM", "_outfitInfoVM", "null", 4},
			{"CustomizationVM", "_categoryInfo", R"("")", 5},
			{"CustomizationVM", "_rarity", "#16", 6},
			{"CustomizationVM", "_rarityPartInfo", R"("")", 7},
			{"CustomizationVM", "_releaseDate", "=", 9},
			{"CustomizationVM", "_grantsMilestonePointOnUnlock", "false", 17},
			{"CustomizationVM", "_priceTagVMs", "[]", 10},
			{"CustomizationVM", "_itemSourceTags", "#0", 11},
			{"CustomizationVM", "_specialPropertyFlags", "#0", 12},
			{"CustomizationVM", "_inclusionVersion", R"("")", 13},
			{"CustomizationVM", "_customizationOriginInfo", R"("")", 14},
			{"CustomizationVM", "_disabledItemOption", "#0", 15},
			{"CustomizationVM", "_customizationDisabledMessage", R"("")", 16},
			{"CustomizationVM", "_warningMessage", R"("")", 18},
			{"CustomizationVM", "_specialContent", "[]", 38},
			{"CustomizationRewardOutfitPartsVM", "_outfitParts", "[]", 0},
			{"CurrencyVM", "_type", "#0", 0},
			{"CurrencyVM", "_filter", "#0", 1},
			{"CurrencyVM", "_amount", "0", 2},
			{"CurrencyVM", "_icon", "null", 3},
			{"CurrencyVM", "_isTooExpensive", "false", 4},
			{"CurrencyVM", "_currencyProgressionTooltipVM", "null", 5},
			{"CurrencyProgressionVM", "_displayName", R"("")", 0},
			{"CurrencyProgressionVM", "_specialEventVM", "null", 1},
			{"CurrencyProgressionVM", "_currencyType", "#0", 2},
			{"CurrencyProgressionVM", "_progressionType", "#0", 3},
			{"CurrencyProgressionVM", "_amount", "0", 4},
			{"CurrencyProgressionVM", "_isAffordable", "false", 5},
			{"CurrencyProgressionVM", "_rewardBackgroundMaterial", "null", 6},
			{"CurrencyProgressionVM", "_isCurrency", "true", 7},
			{"CurrencyProgressionVM", "_description", R"("")", 8},
			{"CurrencyProgressionVM", "_tooltipHeaderMaterial", "null", 9},
			{"CurrencyProgressionVM", "_tooltipDecorationIcon", "null", 10},
			{"CurrencyProgressionVM", "_expirationVMs", "[]", 11},
			{"CurrencyProgressionTooltipVM", "_isCurrency", "true", 0},
			{"CurrencyProgressionTooltipVM", "_title", R"("")", 1},
			{"CurrencyProgressionTooltipVM", "_description", R"("")", 2},
			{"CurrencyProgressionTooltipVM", "_tooltipHeaderMaterial", "null", 3},
			{"CurrencyProgressionTooltipVM", "_tooltipDecorationIcon", "null", 4},
			{"CurrencyProgressionTooltipVM", "_eventName", R"("")", 5},
			{"CurrencyProgressionTooltipVM", "_eventDescription", R"("")", 6},
			{"CurrencyProgressionTooltipVM", "_eventTimer", R"("")", 7},
			{"CurrencyProgressionTooltipVM", "_expirationVMs", "[]", 8},
			{"CurrencyExpirationLabelVM", "_amount", "0", 0},
			{"CurrencyExpirationLabelVM", "_expirationDate", R"("")", 1},
		},
		{},
		{
			{"CharacterRootVM", "FindCharacterVMByPowerId", "null"},
			{"CharacterRootVM", "GetSelectedCharacterVMs", "[]"},
			{"CharacterRootVM", "OnSelectCharacterRoleRequested", nullptr},
			{"CharacterRootVM", "SetSelectedCharacterRole", nullptr},
			{"CharacterRootVM", "SetSelectedCharacterVM", nullptr},
			{"CharacterListVM", "SetSelectedCharacterVM", nullptr},
		});
}

// The in-match display: prompts, meters, the killer and the screen roots.
TEST_F(ViewModelKitTest, InMatchDisplayTableHolds)
{
	// _gameType has two defaults: 0 in the game state root and 20, the entry Unknown, in the
	// objectives root. The killer's _presenceTag has index 7, after the seven fields of the
	// player. HudPlayerBaseVM is abstract, so its two searches are called on an object of a script
	// class made from it. KeywordDescriptionVM and the player appear only among the results; a
	// class without a field row is not checked for completeness here.
	ExpectTables(
		{
			{"HudInteractionPromptsContainerViewModel", "_promptsViewModelKit", "[]", 0},
			{"HudInteractionPromptsContainerViewModel", "_defaultPromptViewModel", "null", 1},
			{"HudInteractionPromptsContainerViewModel", "GetPromptVMArray", nullptr, 2},
			{"HudInteractionPromptViewModel", "Id", R"("None")", 0},
			{"HudInteractionPromptViewModel", "Message", R"("")", 1},
			{"HudInteractionPromptViewModel", "Type", "#1", 2},
			{"HudInteractionPromptViewModel", "InputKey1", "=", 3},
			{"HudInteractionPromptViewModel", "InputKey2", "=", 4},
			{"HudInteractionPromptViewModel", "InputKey3", "=", 5},
			{"HudInteractionPromptViewModel", "InputKey4", "=", 6},
			{"HudInteractionPromptViewModel", "PlaceInCenter", "false", 7},
			{"HudInteractionPromptViewModel", "IsAvailable", "true", 8},
			{"HudInteractionPromptViewModel", "DisabledMessage", R"("")", 9},
			{"HudInteractionPromptViewModel", "InputInteractionType", "#0", 10},
			{"HudInteractionPromptViewModel", "IsVisible", "false", 11},
			{"HudInteractionPromptViewModel", "IsVisibilityOverridden", "false", 12},
			{"HudInteractionPromptViewModel", "Description", R"("")", 13},
			{"HudItemInteractionViewModel", "ItemBundleViewModel", "null", 0},
			{"HudItemInteractionViewModel", "_isVisible", "false", 1},
			{"HudK16PeekingPromptsViewModel", "_playerLeanState", "#0", 0},
			{"HudAntiCampSelfUnhookMeterVM", "_timedEffectMeterViewModel", "null", 0},
			{"HudAntiCampSelfUnhookMeterVM", "GetVisualState", nullptr, 1},
			{"HudAntiCampSelfUnhookMeterVM", "GetProgress", nullptr, 2},
			{"HudDeepWoundMeterVM", "_timedEffectMeterViewModel", "null", 0},
			{"HudDeepWoundMeterVM", "GetVisualState", nullptr, 1},
			{"HudDeepWoundMeterVM", "GetProgress", nullptr, 2},
			{"HudSelfRecoveryVM", "_timedEffectMeterViewModel", "null", 0},
			{"HudTimedEffectMeterVM", "_visualState", "#0", 0},
			{"HudTimedEffectMeterVM", "_progress", "0.0", 1},
			{"HudKillerPlayerVM", "_presenceTag", "=", 7},
			{"HudAimingCrosshairRootVM", "_state", "#1", 0},
			{"HudAimingCrosshairRootVM", "_progress", "0.0", 1},
			{"HudEndGameCollapseRootVM", "_currentProgress", "1.0", 0},
			{"HudEndGameCollapseRootVM", "_isSlowMode", "false", 1},
			{"HudGameStateRootVM", "_gameType", "#0", 0},
			{"HudK23PowerAddon01ReticleRootVM", "_isAiming", "false", 0},
			{"HudK23PowerAddon01ReticleRootVM", "_isTargeting", "false", 1},
			{"HudK23StyleRankViewModel", "_previousStyleRank", "#0", 0},
			{"HudK23StyleRankViewModel", "_currentStyleRank", "#0", 1},
			{"HudK23StyleRankViewModel", "_currentIncrementRatio", "0.0", 2},
			{"HudK23StyleRankViewModel", "_elapsedDecayTimeSeconds", "0.0", 3},
			{"HudK23StyleRankViewModel", "_remainingDecayTimeSeconds", "0.0", 4},
			{"HudK23StyleRankViewModel", "_totalDecayTimeSeconds", "0.0", 5},
			{"HudK23StyleRankViewModel", "_isDecayActive", "false", 6},
			{"HudK23StyleRankViewModel", "_powerChargePercent", "0.0", 7},
			{"HudK23StyleRankViewModel", "_isInMainEvent", "false", 8},
			{"HudKillerEquippedPowerRootVM", "IsCarrying", "false", 0},
			{"HudKillerEquippedPowerRootVM", "IsPrimaryPowerActive", "false", 1},
			{"HudKillerEquippedPowerRootVM", "KillerPowerBundleVM", "null", 2},
			{"HudMatchResultRootVM", "_isSlasher", "false", 0},
			{"HudMatchResultRootVM", "_survivorResult", "#5", 1},
			{"HudMatchResultRootVM", "_killerResult", "#0", 2},
			{"HudMatchResultRootVM", "_duration", "0.0", 3},
			{"HudMatchResultRootVM", "GetMatchResultText", nullptr, 4},
			{"HudObjectivesRootVM", "_remainingGeneratorCounts", "=", 0},
			{"HudObjectivesRootVM", "_requiredTotalActivatedGeneratorCount", "5", 1},
			{"HudObjectivesRootVM", "_displayedMaxHookCount", "0", 2},
			{"HudObjectivesRootVM", "_hookCountData", "=", 3},
			{"HudObjectivesRootVM", "_gameType", "#20", 4},
			{"HudObjectivesRootVM", "_playerTeam", "#0", 5},
			{"HudObjectivesRootVM", "_isFinisherRazoAvailable", "false", 6},
			{"HudObjectivesRootVM", "_isFuelGenerator", "false", 7},
			{"HudObjectivesRootVM", "_isGeneratorRegressionPrevented", "false", 8},
			{"HudObjectivesRootVM", "_isHatchOpen", "false", 9},
			{"HudObjectivesRootVM", "_isHookCountVisible", "false", 10},
			{"HudObjectivesRootVM", "_isHudObjectivesVisible", "false", 11},
			{"HudObjectivesRootVM", "_isUniqueHookStreakActive", "false", 12},
			{"HudObservedPlayerRootVM", "_playerRole", "#0", 0},
			{"HudSkillCheckRootVM", "_requestedAction", "#0", 0},
			{"HudSkillCheckRootVM", "_viewInfo", "=", 1},
			{"HudSkillCheckRootVM", "_progress", "0.0", 2},
			{"HudSkillCheckRootVM", "_positionOffset", "=", 3},
			{"HudSkillCheckRootVM", "_isBonus", "false", 4},
			{"HudSkillCheckRootVM", "_skillCheckScaleConfig", "=", 5},
			{"HudTestBuildFlagRootVM", "_testBuildType", "#0", 0},
			{"HudTestBuildFlagRootVM", "_flagPosition", "#0", 1},
		},
		{
			{"AllGeneratorCount", "NumberOfGeneratorsLeft", "0"},
			{"AllGeneratorCount", "NumberOfStandardGeneratorsLeft", "0"},
			{"AllGeneratorCount", "NumberOfFuelGeneratorsLeft", "0"},
			{"HookCountData", "MaxHooks", "0"},
			{"HookCountData", "CurrentHooks", "0"},
			{"HookCountData", "AssistedHookIndices", "[]"},
		},
		{
			{"HudInteractionPromptsContainerViewModel", "AddPrompt", nullptr},
			{"HudInteractionPromptsContainerViewModel", "GetPromptVMArray", "[]"},
			{"HudInteractionPromptsContainerViewModel", "RemoveAllPrompts", nullptr},
			{"HudInteractionPromptsContainerViewModel", "RemovePrompt", nullptr},
			{"HudInteractionPromptViewModel", "ClearData", nullptr},
			{"HudAntiCampSelfUnhookMeterVM", "GetProgress", "0.0"},
			{"HudAntiCampSelfUnhookMeterVM", "GetVisualState", "#0"},
			{"HudDeepWoundMeterVM", "GetProgress", "0.0"},
			{"HudDeepWoundMeterVM", "GetVisualState", "#0"},
			{"HudMatchResultRootVM", "GetMatchResultText", R"("")"},
			{"HudPlayerBaseVM", "FindFirstSubVMOfType", "null"},
			{"HudPlayerBaseVM", "FindSubVMsOfType", "[]"},
			{"KeywordDescriptionVM", "GetKeywordStyledTitleText", R"("")"},
		},
		{"HudPlayerBaseSubVM"});
}

// The menus and system screens.
TEST_F(ViewModelKitTest, MenuAndSystemTableHolds)
{
	// The inbox counts start at -1, which keeps them apart from a count of 0. The two functions
	// that ask for a spectate request have the right arrow at 5 and the left at 6, the reverse of
	// the two flags before them. The result rows at the end include classes such as StoreItemVM
	// and TomesRootVM that have no field rows here; their defaults and indices are held by the
	// tests that run over the whole package.
	ExpectTables(
		{
			{"BugReportRootVM", "_isSubmittingBugReport", "false", 0},
			{"BugReportRootVM", "_bugReportVM", "null", 1},
			{"BugReportVM", "_title", R"("")", 0},
			{"BugReportVM", "_description", R"("")", 1},
			{"BugReportVM", "_stepsToReproduce", R"("")", 2},
			{"BugReportVM", "_sendScreenshot", "false", 3},
			{"BugReportVM", "_sendLogs", "false", 4},
			{"ButtonVM", "ActionDelegate", "=", 0},
			{"ButtonVM", "ShouldBeSelectedDelegate", "=", 1},
			{"ButtonVM", "LabelName", R"("")", 2},
			{"ButtonVM", "Icon", "null", 3},
			{"ButtonVM", "IconRotationAngle", "0.0", 4},
			{"ButtonVM", "Count", "0", 5},
			{"ChunkingRootVM", "_isChunkingLoading", "false", 0},
			{"CinematicRootVM", "OnIntroMovieRequestedDelegate", "=", 0},
			{"ConsentRootVM", "OnConsentEnterDelegate", "=", 0},
			{"ConsentRootVM", "OnConsentAcceptButtonClickedDelegate", "=", 1},
			{"ConsentRootVM", "OnConsentDeclineButtonClickedDelegate", "=", 2},
			{"ConsentRootVM", "_title", R"("")", 3},
			{"ConsentRootVM", "_content", R"("")", 4},
			{"ConsentRootVM", "_footer", R"("")", 5},
			{"ConsentRootVM", "_isOverride", "false", 6},
			{"CustomGameMapSelectionRootVM", "_maps", "[]", 0},
			{"CustomGameMapSelectionRootVM", "_areAllMapsSelected", "false", 1},
			{"CustomGameMapSelectionRootVM", "_selectedMap", "null", 2},
			{"VelStatsRootVM", "OnVelStatsUpdateRequestedDelegate", "=", 0},
			{"VelStatsRootVM", "_hasCampaignSeen", "true", 1},
			{"VelStatsRootVM", "_hasCampaignDataSet", "true", 2},
			{"EventMealCardRootVM", "_shouldShowHeader", "true", 0},
			{"EventMealCardRootVM", "_shouldShowSideCard", "false", 1},
			{"EventMealCardRootVM", "_isSurvivor", "false", 2},
			{"EventMealCardRootVM", "_mealType", "#0", 3},
			{"EventMealCardRootVM", "_mealPhase", "#0", 4},
			{"EventMealCardRootVM", "_payoffEffectStatus", "#0", 5},
			{"EventMealCardRootVM", "_remainingPayoffEffectTime", "0.0", 6},
			{"EventMealCardRootVM", "_isCarryingFoodMorsel", "false", 7},
			{"EventMealCardRootVM", "_payoffEffectStarted", "false", 8},
			{"EventMealCardRootVM", "_payoffEffectRestarted", "false", 9},
			{"FriendsRootVM", "_connectedFriendsCount", "0", 0},
			{"FriendsRootVM", "_receivedFriendRequestsCount", "0", 1},
			{"FriendsRootVM", "GetFriendsNotificationsState", nullptr, 2},
			{"InboxRootVM", "_hasUnreadNews", "false", 0},
			{"InboxRootVM", "_unreadNewsCount", "-1", 1},
			{"InboxRootVM", "_hasRewardlessUnreadMessages", "false", 2},
			{"InboxRootVM", "_rewardlessUnreadMessagesCount", "-1", 3},
			{"InboxRootVM", "_hasUnclaimedRewards", "false", 4},
			{"InboxRootVM", "_unclaimedRewardsCount", "-1", 5},
			{"InboxRootVM", "GetInboxNotificationsState", nullptr, 6},
			{"InboxRootVM", "GetInboxNotificationsCount", nullptr, 7},
			{"InputMappingRootVM", "OnSpectateToggleVisibilityDelegate", "=", 0},
			{"InputMappingRootVM", "_spectateLeftArrowInputSwitcherKeyOverride", "=", 1},
			{"InputMappingRootVM", "_spectateRightArrowInputSwitcherKeyOverride", "=", 2},
			{"InputMappingRootVM", "_spectateLeftArrowTriggeredRequest", "false", 3},
			{"InputMappingRootVM", "_spectateRightArrowTriggeredRequest", "false", 4},
			{"InputMappingRootVM", "HasSpectateRightArrowTriggeredRequest", nullptr, 5},
			{"InputMappingRootVM", "HasSpectateLeftArrowTriggeredRequest", nullptr, 6},
		},
		{},
		{
			{"BugReportRootVM", "SetBugReportVM", nullptr},
			{"BugReportRootVM", "SetIsSubmittingBugReport", nullptr},
			{"ButtonVM", "ExecuteAction", nullptr},
			{"ButtonVM", "ShouldBeSelected", "false"},
			{"CustomGameMapSelectionRootVM", "SetSelectedMap", nullptr},
			{"FriendsRootVM", "GetFriendsNotificationsState", "false"},
			{"InboxRootVM", "GetInboxNotificationsCount", "0"},
			{"InboxRootVM", "GetInboxNotificationsState", "false"},
			{"InputMappingRootVM", "HasSpectateLeftArrowTriggeredRequest", "false"},
			{"InputMappingRootVM", "HasSpectateRightArrowTriggeredRequest", "false"},
			{"InputMappingRootVM", "SetSpectateLeftArrowTriggeredRequest", nullptr},
			{"InputMappingRootVM", "SetSpectateRightArrowTriggeredRequest", nullptr},
			{"MatchmakingRootVM", "GetPartySize", "0"},
			{"PlayerInfoListRootVM", "FindCharacterPowerVMByPowerId", "null"},
			{"PlayerInfoListRootVM", "IsKillerInfoHidden", "false"},
			{"PlayerCardVM", "IsAnimated", "false"},
			{"StoreItemVM", "IsBuyable", "false"},
			{"StoreItemVM", "IsAvailable", "false"},
			{"StoreItemVM", "HasNotification", "false"},
			{"TomesRootVM", "GetTomesNewState", "false"},
		});
}
