/*
 * Implements the reflected property types: how a value known only by its address is initialized,
 * copied, compared and destroyed, and how its C++ type is spelled. FProperty's defaults treat a
 * value as plain bytes; containers and optionals override them and call the same methods on their
 * inner properties, so nesting works by recursion. The script helpers pair untyped storage with
 * those inner properties, and keep the elements it holds constructed. Enumeration, map and
 * optional properties need their inner properties linked before they handle values, since sizes
 * and offsets are worked out then.
 */
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"
#include <algorithm>

namespace
{
	template <typename T>
	constexpr void AddFieldClass(std::array<FFieldClass, NumFieldClasses>& Classes)
	{
		// The index comes from the kind's own flag, not from its place in the list, so the order
		// of the list does not matter.
		Classes[FieldClassIndex(T::StaticOwnCastFlag)] = FFieldClass{T::StaticClassName, T::StaticClassCastFlags, uint32(sizeof(T))};
	}

	template <typename... T>
	constexpr std::array<FFieldClass, NumFieldClasses> MakeFieldClasses()
	{
		// Slots start with a null name, which is how HasEveryClass tells one that no kind has
		// filled.
		std::array<FFieldClass, NumFieldClasses> Classes{};
		Classes[FieldClassIndex(CASTCLASS_FField)] = FFieldClass{"Field", CASTCLASS_FField, uint32(sizeof(FField))};
		(AddFieldClass<T>(Classes), ...);
		return Classes;
	}

	// Runs at compile time: a kind left out of the list below stops the build instead of leaving
	// an empty class to be found at run time.
	constexpr bool HasEveryClass(const std::array<FFieldClass, NumFieldClasses>& Classes)
	{
		for (const FFieldClass& Class : Classes)
		{
			if (!Class.Name) return false;
		}
		return true;
	}

	// Every kind of field: their classes are constants, each at its cast flag's index.
	constexpr std::array<FFieldClass, NumFieldClasses> FieldClassTable = MakeFieldClasses<FProperty, FNumericProperty, FInt8Property,
		FByteProperty, FInt16Property, FIntProperty, FInt64Property, FUInt16Property, FUInt32Property, FUInt64Property, FFloatProperty,
		FDoubleProperty, FBoolProperty, FNameProperty, FStrProperty, FTextProperty, FEnumProperty, FStructProperty, FObjectPropertyBase,
		FObjectProperty, FWeakObjectProperty, FSoftObjectProperty, FClassProperty, FSoftClassProperty, FInterfaceProperty, FArrayProperty,
		FMapProperty, FSetProperty, FOptionalProperty, FDelegateProperty, FMulticastDelegateProperty, FMulticastInlineDelegateProperty>();
	static_assert(HasEveryClass(FieldClassTable), "Every cast flag has the class of its kind");
}

// Set at compile time, so fields built during static initialization can already index it.
constinit const std::array<FFieldClass, NumFieldClasses> GFieldClasses = FieldClassTable;

// InClass must point into GFieldClasses, since its distance from the start is what is kept. One
// byte holds it, which allows indexes up to 255.
FField::FField(const FFieldClass* InClass, FFieldVariant InOwner, FName InName)
	: Owner(InOwner), NamePrivate(InName), ClassIndex(uint8(InClass - GFieldClasses.data()))
{
}

UStruct* FField::GetOwnerStruct() const
{
	// An inner property is owned by another field, so the walk goes up, for example from an
	// array's element to the array property to the structure that declares it. The result is null
	// when the chain ends without an object.
	const FField* Field = this;
	while (!Field->Owner.ToUObject() && Field->Owner.ToField()) Field = Field->Owner.ToField();
	return Field->Owner.ToUObject();
}

// InElementSize is the size of one element, not of the whole fixed array. The alignment is
// narrowed to 8 bits and the dimension to 16, so larger values would not survive.
FProperty::FProperty(const FFieldClass* InClass, FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset,
	int32 InElementSize, int32 InAlignment, int32 InArrayDim)
	: FField(InClass, InOwner, InName), Alignment(uint8(InAlignment)), Offset(InOffset), ElementSize(InElementSize),
	  ArrayDim(uint16(InArrayDim)), PropertyFlags(InFlags)
{
}

// Covers a fixed array such as int32 Values[4], whose elements lie at 0, 4, 8 and 12. The methods
// named Single handle one element, and these loops are what apply them to the rest.
void FProperty::InitializeValue(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index) InitializeSingleValue(static_cast<uint8*>(Dest) + Index * ElementSize);
}

void FProperty::DestroyValue(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index) DestroySingleValue(static_cast<uint8*>(Dest) + Index * ElementSize);
}

// Dest must already hold initialized elements, since the overrides of CopySingleValue assign over
// a live value.
void FProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		CopySingleValue(static_cast<uint8*>(Dest) + Index * ElementSize, static_cast<const uint8*>(Src) + Index * ElementSize);
	}
}

// Right for types whose empty value is all zero bytes; another type has to override it.
void FProperty::InitializeSingleValue(void* Dest) const
{
	FMemory::Memzero(Dest, ElementSize);
}

// A byte copy shares whatever the value points to, so types that own memory override this.
void FProperty::CopySingleValue(void* Dest, const void* Src) const
{
	FMemory::Memcpy(Dest, Src, ElementSize);
}

// Compares one element, not the whole fixed array. Padding counts as well, so a type whose equal
// values can differ in their bytes needs its own version.
bool FProperty::Identical(const void* A, const void* B) const
{
	return FMemory::Memcmp(A, B, ElementSize) == 0;
}

// Numbers and bools

FString FByteProperty::GetCPPType() const
{
	if (!Enum) return TEXT("uint8");
	// A namespaced enumeration is held as TEnumAsByte of its inner type.
	return Enum->CppForm == UEnum::ECppForm::EnumClass ? Enum->CppType : FString("TEnumAsByte<") + Enum->CppType + ">";
}

// A mask of 0xff means a whole bool of InFieldSize bytes. Any other mask picks bits within one
// byte, which other properties may share at the same offset.
FBoolProperty::FBoolProperty(
	FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, uint8 InFieldMask, int32 InFieldSize, int32 InArrayDim)
	: FProperty(StaticClass(), InOwner, InName, InFlags, InOffset, InFieldMask == 0xff ? InFieldSize : 1, 1, InArrayDim),
	  FieldMask(InFieldMask)
{
}

void FBoolProperty::SetPropertyValue(void* Address, bool Value) const
{
	uint8* Byte = static_cast<uint8*>(Address);
	// A bit field changes its own bit and keeps its neighbours: with mask 0x04, setting turns 0x0A
	// into 0x0E, and clearing turns it back.
	if (IsNativeBool()) *reinterpret_cast<bool*>(Byte) = Value;
	else *Byte = Value ? uint8(*Byte | FieldMask) : uint8(*Byte & ~FieldMask);
}

FString FBoolProperty::GetCPPType() const
{
	return IsNativeBool() ? FString("bool") : FString("uint8");
}

// Enumerations and structures

FEnumProperty::FEnumProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UEnum* InEnum, int32 InArrayDim)
	: FProperty(StaticClass(), InOwner, InName, InFlags, InOffset, 0, 1, InArrayDim), Enum(InEnum)
{
}

// The constructor leaves the size at 0, so this must run before the property's size is used for
// layout or for copying values.
void FEnumProperty::SetUnderlyingProperty(FNumericProperty* Property)
{
	UnderlyingProp = Property;
	ElementSize = Property->ElementSize;
	Alignment = Property->Alignment;
}

FString FEnumProperty::GetCPPType() const
{
	return Enum ? Enum->CppType : FString("uint8");
}

// Serves both ways of holding an enumeration: a number that names one, and FEnumProperty, whose
// value is read through its underlying number. Returns null for other properties and then leaves
// OutNumber as it was.
const UEnum* GetEnumValue(const FProperty* Property, const void* Value, int64& OutNumber)
{
	const FNumericProperty* Number = CastField<FNumericProperty>(Property);
	const UEnum* Enum = Number ? Number->GetIntPropertyEnum() : nullptr;
	if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
	{
		Number = EnumProperty->GetUnderlyingProperty();
		Enum = EnumProperty->GetEnum();
	}
	if (Enum) OutNumber = Number->GetSignedIntPropertyValue(Value);
	return Enum;
}

// Size and alignment are read from the structure once, here, so InStruct must not be null and must
// have its final layout already.
FStructProperty::FStructProperty(
	FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UScriptStruct* InStruct, int32 InArrayDim)
	: FProperty(StaticClass(), InOwner, InName, InFlags, InOffset, InStruct->GetPropertiesSize(), InStruct->GetMinAlignment(), InArrayDim),
	  Struct(InStruct)
{
}

// Answered from the structure's flag alone, without looking at its members.
bool FStructProperty::NeedsDestructor() const
{
	return !Struct->HasAnyStructFlags(STRUCT_NoDestructor);
}

FString FStructProperty::GetCPPType() const
{
	return FString("F") + Struct->GetName();
}

// Object references

namespace
{
	// The walk starts at Class itself, so Actor becomes AActor and a class derived from it, such
	// as Pawn, becomes APawn. The outer is compared too, so that a class named Actor in another
	// package keeps the U. Class must not be null.
	FString PrefixedName(const UClass* Class)
	{
		// Actors are "A" in C++; every other class is "U".
		for (const UClass* Parent = Class; Parent; Parent = Parent->GetSuperClass())
		{
			if (Parent->GetFName() == FName("Actor") && Parent->GetOuter()->GetFName() == FName("/Script/Engine"))
				return FString("A") + Class->GetName();
		}
		return FString("U") + Class->GetName();
	}
}

FObjectProperty::FObjectProperty(const FFieldClass* InClass, FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset,
	UClass* InPropertyClass, int32 InArrayDim)
	: TProperty<UObject*, FObjectPropertyBase>(InClass, InOwner, InName, InFlags, InOffset, InArrayDim)
{
	PropertyClass = InPropertyClass;
}

FString FObjectProperty::GetCPPType() const
{
	return PrefixedName(PropertyClass) + "*";
}

FWeakObjectProperty::FWeakObjectProperty(
	FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UClass* InPropertyClass, int32 InArrayDim)
	: TProperty<FWeakObjectPtr, FObjectPropertyBase>(StaticClass(), InOwner, InName, InFlags, InOffset, InArrayDim)
{
	PropertyClass = InPropertyClass;
}

FString FWeakObjectProperty::GetCPPType() const
{
	return FString("TWeakObjectPtr<") + PrefixedName(PropertyClass) + ">";
}

FSoftObjectProperty::FSoftObjectProperty(const FFieldClass* InClass, FFieldVariant InOwner, FName InName, EPropertyFlags InFlags,
	int32 InOffset, UClass* InPropertyClass, int32 InArrayDim)
	: TProperty<FSoftObjectPtr, FObjectPropertyBase>(InClass, InOwner, InName, InFlags, InOffset, InArrayDim)
{
	PropertyClass = InPropertyClass;
}

FString FSoftObjectProperty::GetCPPType() const
{
	return FString("TSoftObjectPtr<") + PrefixedName(PropertyClass) + ">";
}

// Two classes are involved: the value points to a UClass object, so that is the property class,
// while MetaClass is the one named in TSubclassOf.
FClassProperty::FClassProperty(
	FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UClass* InMetaClass, int32 InArrayDim)
	: FObjectProperty(StaticClass(), InOwner, InName, InFlags, InOffset, UClass::StaticClass(), InArrayDim), MetaClass(InMetaClass)
{
}

FString FClassProperty::GetCPPType() const
{
	// The flag tells the two spellings apart; the stored value is an object pointer in both cases.
	return HasAnyPropertyFlags(CPF_UObjectWrapper) ? FString("TSubclassOf<") + PrefixedName(MetaClass) + ">" : FString("UClass*");
}

FSoftClassProperty::FSoftClassProperty(
	FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, UClass* InMetaClass, int32 InArrayDim)
	: FSoftObjectProperty(StaticClass(), InOwner, InName, InFlags, InOffset, UClass::StaticClass(), InArrayDim), MetaClass(InMetaClass)
{
}

FString FSoftClassProperty::GetCPPType() const
{
	return FString("TSoftClassPtr<") + PrefixedName(MetaClass) + ">";
}

FString FInterfaceProperty::GetCPPType() const
{
	return FString("TScriptInterface<I") + InterfaceClass->GetName() + ">";
}

// Arrays

FArrayProperty::FArrayProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim)
	: FContainerProperty(StaticClass(), InOwner, InName, InFlags, InOffset, sizeof(FScriptArray), alignof(FScriptArray), InArrayDim)
{
}

FString FArrayProperty::GetCPPType() const
{
	return FString("TArray<") + Inner->GetCPPType() + ">";
}

// The elements go first, through Inner, because FScriptArray does not know their type and its
// destructor cannot destroy them. The memory must be initialized again before it holds another
// array.
void FArrayProperty::DestroySingleValue(void* Dest) const
{
	FScriptArrayHelper(this, Dest).EmptyValues();
	static_cast<FScriptArray*>(Dest)->~FScriptArray();
}

void FArrayProperty::CopySingleValue(void* Dest, const void* Src) const
{
	if (Dest == Src) return;
	FScriptArrayHelper DestHelper(this, Dest), SrcHelper(this, Src);
	// Elements that stay are assigned over rather than rebuilt. Copying 3 elements onto 5 destroys
	// the last two and overwrites the rest; copying 5 onto 3 initializes two more first.
	DestHelper.Resize(SrcHelper.Num());
	for (int32 Index = 0; Index < SrcHelper.Num(); ++Index) Inner->CopySingleValue(DestHelper.GetRawPtr(Index), SrcHelper.GetRawPtr(Index));
}

bool FArrayProperty::Identical(const void* A, const void* B) const
{
	FScriptArrayHelper HelperA(this, A), HelperB(this, B);
	// Order matters here, unlike in sets and maps: elements are compared index by index.
	if (HelperA.Num() != HelperB.Num()) return false;
	for (int32 Index = 0; Index < HelperA.Num(); ++Index)
	{
		if (!Inner->Identical(HelperA.GetRawPtr(Index), HelperB.GetRawPtr(Index))) return false;
	}
	return true;
}

// Returns the index of the first new element. Adding can move the storage, so element pointers
// taken before the call must be fetched again.
int32 FScriptArrayHelper::AddValues(int32 Count)
{
	const int32 Index = Array->Add(Count, Inner->ElementSize, uint32(Inner->Alignment));
	for (int32 Offset = 0; Offset < Count; ++Offset) Inner->InitializeSingleValue(GetRawPtr(Index + Offset));
	return Index;
}

void FScriptArrayHelper::RemoveValues(int32 Index, int32 Count)
{
	check(Index >= 0 && Count >= 0 && Index + Count <= Num());
	// Destroyed while still in place; Remove then closes the gap, treating the elements as plain
	// bytes.
	for (int32 Offset = 0; Offset < Count; ++Offset) Inner->DestroySingleValue(GetRawPtr(Index + Offset));
	Array->Remove(Index, Count, Inner->ElementSize);
}

void FScriptArrayHelper::EmptyValues()
{
	// A count of 0 passes the check in RemoveValues, so an empty array needs no special case.
	RemoveValues(0, Num());
	Array->Empty(0, Inner->ElementSize, uint32(Inner->Alignment));
}

void FScriptArrayHelper::Resize(int32 NewNum)
{
	if (NewNum > Num()) AddValues(NewNum - Num());
	else if (NewNum < Num()) RemoveValues(NewNum, Num() - NewNum);
}

// Sets

FSetProperty::FSetProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim)
	: FContainerProperty(StaticClass(), InOwner, InName, InFlags, InOffset, sizeof(FScriptSet), alignof(FScriptSet), InArrayDim)
{
}

FString FSetProperty::GetCPPType() const
{
	return FString("TSet<") + ElementProp->GetCPPType() + ">";
}

void FSetProperty::DestroySingleValue(void* Dest) const
{
	FScriptSetHelper(this, Dest).EmptyElements();
	static_cast<FScriptSet*>(Dest)->~FScriptSet();
}

void FSetProperty::CopySingleValue(void* Dest, const void* Src) const
{
	if (Dest == Src) return;
	FScriptSetHelper DestHelper(this, Dest), SrcHelper(this, Src);
	// Elements are added one at a time so that each gets its place in Dest's own hash. Without the
	// clearing, elements that only Dest had would remain.
	DestHelper.EmptyElements();
	for (int32 Index = 0; Index < SrcHelper.Num(); ++Index) DestHelper.AddElement(SrcHelper.GetElementPtr(Index));
}

bool FSetProperty::Identical(const void* A, const void* B) const
{
	FScriptSetHelper HelperA(this, A), HelperB(this, B);
	// With equal counts and no duplicates within a set, finding each element of A in B proves the
	// two equal, whatever their order.
	if (HelperA.Num() != HelperB.Num()) return false;
	for (int32 Index = 0; Index < HelperA.Num(); ++Index)
	{
		if (HelperB.FindElementIndex(HelperA.GetElementPtr(Index)) < 0) return false;
	}
	return true;
}

int32 FScriptSetHelper::FindElementIndex(const void* Element) const
{
	// The hash narrows the search and Identical decides, so elements that compare equal must also
	// hash alike, or one that is present is not found.
	return Set->FindIndex(
		ElementProp->GetValueTypeHash(Element), Layout, [&](const void* Candidate) { return ElementProp->Identical(Candidate, Element); });
}

int32 FScriptSetHelper::AddElement(const void* Element)
{
	const int32 Existing = FindElementIndex(Element);
	// An equal element already there is kept as it is, not overwritten.
	if (Existing >= 0) return Existing;
	const int32 Index = Set->AddUninitialized(Layout);
	// The new slot is raw memory, and CopySingleValue expects a live value to assign to. Commit
	// comes last, once the element it makes findable is complete.
	ElementProp->InitializeSingleValue(GetElementPtr(Index));
	ElementProp->CopySingleValue(GetElementPtr(Index), Element);
	Set->Commit(Index, ElementProp->GetValueTypeHash(Element));
	return Index;
}

bool FScriptSetHelper::RemoveElement(const void* Element)
{
	const int32 Index = FindElementIndex(Element);
	if (Index < 0) return false;
	// Must come before RemoveAt, which knows only the layout. Elements occupy indexes 0 to Num() -
	// 1, so a removal can shift another into the gap and an index should not be kept across it.
	ElementProp->DestroySingleValue(GetElementPtr(Index));
	Set->RemoveAt(Index, Layout);
	return true;
}

void FScriptSetHelper::EmptyElements()
{
	for (int32 Index = 0; Index < Num(); ++Index) ElementProp->DestroySingleValue(GetElementPtr(Index));
	Set->Empty(Layout);
}

// Maps

FMapProperty::FMapProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim)
	: FContainerProperty(StaticClass(), InOwner, InName, InFlags, InOffset, sizeof(FScriptSet), alignof(FScriptSet), InArrayDim)
{
}

// Needs both inner properties with their final sizes, and must run before the map's helper touches
// a pair.
void FMapProperty::LinkPairLayout()
{
	// The same layout as TPair<Key, Value>: the value after the key at its alignment.
	const int32 ValueAlignment = ValueProp->Alignment;
	// Rounds the key's end up to the value's alignment: a key of 4 bytes and a value aligned to 8
	// give (4 + 7) / 8 * 8 = 8.
	ValueOffset = (KeyProp->ElementSize + ValueAlignment - 1) / ValueAlignment * ValueAlignment;
	const int32 PairAlignment = std::max(int32(KeyProp->Alignment), ValueAlignment);
	const int32 Size = ValueOffset + ValueProp->ElementSize;
	// The size is rounded up as well, so that pairs in a row stay aligned: a key of 8 bytes and a
	// value of 1 end at 9 and take 16.
	PairLayout = FScriptSetLayout{(Size + PairAlignment - 1) / PairAlignment * PairAlignment, uint32(PairAlignment)};
}

FString FMapProperty::GetCPPType() const
{
	return FString("TMap<") + KeyProp->GetCPPType() + ", " + ValueProp->GetCPPType() + ">";
}

void FMapProperty::DestroySingleValue(void* Dest) const
{
	// Keys and values are destroyed through their properties before the storage goes, as
	// FScriptSet sees only untyped pairs.
	FScriptMapHelper(this, Dest).EmptyValues();
	static_cast<FScriptSet*>(Dest)->~FScriptSet();
}

void FMapProperty::CopySingleValue(void* Dest, const void* Src) const
{
	if (Dest == Src) return;
	FScriptMapHelper DestHelper(this, Dest), SrcHelper(this, Src);
	DestHelper.EmptyValues();
	for (int32 Index = 0; Index < SrcHelper.Num(); ++Index)
	{
		// FindOrAdd copies the key and returns an initialized value, which is what CopySingleValue
		// needs to assign over.
		ValueProp->CopySingleValue(DestHelper.FindOrAdd(SrcHelper.GetKeyPtr(Index)), SrcHelper.GetValuePtr(Index));
	}
}

bool FMapProperty::Identical(const void* A, const void* B) const
{
	FScriptMapHelper HelperA(this, A), HelperB(this, B);
	if (HelperA.Num() != HelperB.Num()) return false;
	for (int32 Index = 0; Index < HelperA.Num(); ++Index)
	{
		// Looked up by key, since the same pair may sit at another index in B. Keys are unique and
		// the counts equal, so checking A's pairs against B is enough.
		const int32 Other = HelperB.FindMapIndexWithKey(HelperA.GetKeyPtr(Index));
		if (Other < 0 || !ValueProp->Identical(HelperA.GetValuePtr(Index), HelperB.GetValuePtr(Other))) return false;
	}
	return true;
}

int32 FScriptMapHelper::FindMapIndexWithKey(const void* Key) const
{
	// The key lies at the start of the pair, so a pair's address serves directly as its key's
	// address.
	return Map->FindIndex(Property->KeyProp->GetValueTypeHash(Key), Property->PairLayout,
		[&](const void* Pair) { return Property->KeyProp->Identical(Pair, Key); });
}

// A key already present returns its current value untouched; a new one gets a default value for
// the caller to fill. The pointer is good only until the map next changes, since adding can move
// the pairs.
uint8* FScriptMapHelper::FindOrAdd(const void* Key)
{
	const int32 Existing = FindMapIndexWithKey(Key);
	if (Existing >= 0) return GetValuePtr(Existing);
	const int32 Index = Map->AddUninitialized(Property->PairLayout);
	// Clears the padding between and after key and value too, which initializing the two would not
	// touch.
	FMemory::Memzero(GetPairPtr(Index), SIZE_T(Property->PairLayout.Size));
	Property->KeyProp->InitializeSingleValue(GetKeyPtr(Index));
	Property->KeyProp->CopySingleValue(GetKeyPtr(Index), Key);
	Property->ValueProp->InitializeSingleValue(GetValuePtr(Index));
	Map->Commit(Index, Property->KeyProp->GetValueTypeHash(Key));
	return GetValuePtr(Index);
}

bool FScriptMapHelper::RemovePair(const void* Key)
{
	const int32 Index = FindMapIndexWithKey(Key);
	if (Index < 0) return false;
	// Key and value each need destroying, as RemoveAt takes away the pair without knowing what is
	// in it.
	Property->KeyProp->DestroySingleValue(GetKeyPtr(Index));
	Property->ValueProp->DestroySingleValue(GetValuePtr(Index));
	Map->RemoveAt(Index, Property->PairLayout);
	return true;
}

void FScriptMapHelper::EmptyValues()
{
	for (int32 Index = 0; Index < Num(); ++Index)
	{
		Property->KeyProp->DestroySingleValue(GetKeyPtr(Index));
		Property->ValueProp->DestroySingleValue(GetValuePtr(Index));
	}
	Map->Empty(Property->PairLayout);
}

// Optionals

FOptionalProperty::FOptionalProperty(FFieldVariant InOwner, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InArrayDim)
	: FProperty(StaticClass(), InOwner, InName, InFlags, InOffset, 0, 1, InArrayDim)
{
}

void FOptionalProperty::SetValueProperty(FProperty* Property)
{
	// The layout of TOptional: the value's storage, then the set flag.
	ValueProperty = Property;
	Alignment = Property->Alignment;
	// One byte for the flag, then rounded up to the alignment: a value of 4 bytes aligned to 4
	// gives (4 + 1 + 3) / 4 * 4 = 8, with the flag at offset 4.
	ElementSize = (Property->ElementSize + 1 + Alignment - 1) / Alignment * Alignment;
}

void* FOptionalProperty::MarkSetAndGetInitializedValuePointerToReplace(void* Address) const
{
	uint8* Flag = static_cast<uint8*>(Address) + ValueProperty->ElementSize;
	// While the flag is 0 the storage holds no live value, so it is initialized before anyone
	// assigns to it. A value already set is left for the caller to replace.
	if (!*Flag)
	{
		ValueProperty->InitializeSingleValue(Address);
		*Flag = 1;
	}
	return Address;
}

void FOptionalProperty::MarkUnset(void* Address) const
{
	uint8* Flag = static_cast<uint8*>(Address) + ValueProperty->ElementSize;
	// The flag guards against destroying a value twice, so unsetting an unset optional does
	// nothing.
	if (*Flag)
	{
		ValueProperty->DestroySingleValue(Address);
		*Flag = 0;
	}
}

FString FOptionalProperty::GetCPPType() const
{
	return FString("TOptional<") + ValueProperty->GetCPPType() + ">";
}

void FOptionalProperty::CopySingleValue(void* Dest, const void* Src) const
{
	if (Dest == Src) return;
	// Src's address is also its value's, because the value comes first. An unset Dest is
	// initialized before the copy, and an unset Src destroys whatever Dest held.
	if (IsSet(Src)) ValueProperty->CopySingleValue(MarkSetAndGetInitializedValuePointerToReplace(Dest), Src);
	else MarkUnset(Dest);
}

bool FOptionalProperty::Identical(const void* A, const void* B) const
{
	if (IsSet(A) != IsSet(B)) return false;
	// Two unset optionals are equal, and their storage is not compared since it holds no value.
	return !IsSet(A) || ValueProperty->Identical(A, B);
}

// Delegates

FString FDelegateProperty::GetCPPType() const
{
	FString Name = SignatureFunction->GetName();
	const int32 Suffix = Name.Find("__DelegateSignature");
	// Drops the suffix of the signature function's name: OnDone__DelegateSignature becomes
	// FOnDone. A name without the suffix is used whole.
	return FString("F") + (Suffix >= 0 ? Name.Left(Suffix) : Name);
}

FString FMulticastDelegateProperty::GetCPPType() const
{
	FString Name = SignatureFunction->GetName();
	const int32 Suffix = Name.Find("__DelegateSignature");
	// Spelled the same way as a single delegate, so the name alone does not tell the two kinds
	// apart.
	return FString("F") + (Suffix >= 0 ? Name.Left(Suffix) : Name);
}
