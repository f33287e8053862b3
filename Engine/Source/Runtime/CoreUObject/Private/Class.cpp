/*
 * Implements the run-time reflection types: metadata lookup, property chains, and the operations
 * of structures, classes, functions and enumerations. UStruct::Link threads a type's own
 * properties ahead of its super's, and the property walks that find, initialise, destroy, copy and
 * compare values follow that chain. A super must therefore be linked before the types that extend
 * it. A class's default object is made on first request, after its super's, and published only
 * when whole.
 */
#include "UObject/CodeGen.h"
#include "UObject/Script.h"
#include "UObject/UObjectGlobals.h"
#include "Misc/FirstUse.h"
#include "UObjectRegistry.h"
#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <strings.h>

DEFINE_LOG_CATEGORY_STATIC(LogClass, Log, All)

const char* FMetaDataView::Find(std::string_view Key) const
{
	// Pairs packs its texts end to end, key then value, each closed by a zero byte, so a text's
	// length plus one leads to the next.
	const char* Text = Pairs;
	for (int32 Index = 0; Index < Num; ++Index)
	{
		const std::string_view Name(Text);
		const char* Value = Text + Name.size() + 1;
		// Keys match regardless of case. The sizes are compared first because strncasecmp alone
		// would accept a longer name that merely begins with Key.
		if (Name.size() == Key.size() && strncasecmp(Name.data(), Key.data(), Key.size()) == 0) return Value;
		Text = Value + std::strlen(Value) + 1;
	}
	return nullptr;
}

const char* FMetaDataView::KeyText(int32 Index) const
{
	checkf(Index >= 0 && Index < Num, "Metadata pair %d of %d", Index, int32(Num));
	const char* Text = Pairs;
	// Two texts make a pair, so the key of pair 3 lies six texts in.
	for (int32 Skipped = 0; Skipped < 2 * Index; ++Skipped) Text += std::strlen(Text) + 1;
	return Text;
}

std::string_view FMetaDataView::KeyAt(int32 Index) const
{
	return KeyText(Index);
}

std::string_view FMetaDataView::ValueAt(int32 Index) const
{
	const char* Key = KeyText(Index);
	return Key + std::strlen(Key) + 1;
}

// UStruct

bool UStruct::IsChildOf(const UStruct* Other) const
{
	// The walk starts at the type itself, so a type counts as its own child; a null Other matches
	// nothing.
	for (const UStruct* Struct = this; Struct; Struct = Struct->SuperStruct)
	{
		if (Struct == Other) return true;
	}
	return false;
}

FProperty* UStruct::FindPropertyByName(FName Name) const
{
	for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (Property->GetFName() == Name) return Property;
	}
	return nullptr;
}

void UStruct::Link()
{
	// Tail points at the link to fill next. Own properties A and B over a super's C give A, B, C;
	// with none of its own, the type's PropertyLink is the super's chain. The super's nodes are
	// shared, not copied.
	FProperty** Tail = &PropertyLink;
	for (FField* Field = ChildProperties; Field; Field = Field->Next)
	{
		FProperty* Property = static_cast<FProperty*>(Field);
		*Tail = Property;
		Tail = &Property->PropertyLinkNext;
		MinAlignment = std::max(MinAlignment, int32(Property->Alignment));
	}
	*Tail = SuperStruct ? SuperStruct->PropertyLink : nullptr;
	if (SuperStruct) MinAlignment = std::max(MinAlignment, SuperStruct->MinAlignment);
}

void UStruct::InitializeProperties(void* Dest) const
{
	for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		// Properties for which zero bytes are already a valid value are skipped, so Dest must be
		// zeroed beforehand.
		if (!Property->HasZeroConstructor()) Property->InitializeValue(Property->ContainerPtrToValuePtr(Dest));
	}
}

void UStruct::DestroyProperties(void* Dest) const
{
	for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (Property->NeedsDestructor()) Property->DestroyValue(Property->ContainerPtrToValuePtr(Dest));
	}
}

// UScriptStruct

UScriptStruct::~UScriptStruct()
{
	// The structure owns its operations object; deleting null does nothing.
	delete CppStructOps;
}

void UScriptStruct::Link()
{
	UStruct::Link();
	if (CppStructOps)
	{
		// This flag lets DestroyStruct return at once, without visiting the elements.
		if (!CppStructOps->HasDestructor()) StructFlags |= STRUCT_NoDestructor;
		if (CppStructOps->HasZeroConstructor()) StructFlags |= STRUCT_ZeroConstructor;
		if (CppStructOps->HasIdentical()) StructFlags |= STRUCT_IdenticalNative;
	}
}

void UScriptStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		// Elements lie PropertiesSize apart: at size 24, element 2 starts at byte 48. Widening to
		// SIZE_T before multiplying keeps large arrays from overflowing int32.
		uint8* Element = static_cast<uint8*>(Dest) + SIZE_T(Index) * PropertiesSize;
		if (CppStructOps) { CppStructOps->Construct(Element); }
		else
		{
			FMemory::Memzero(Element, SIZE_T(PropertiesSize));
			InitializeProperties(Element);
		}
	}
}

void UScriptStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	if (HasAnyStructFlags(STRUCT_NoDestructor)) return;
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		uint8* Element = static_cast<uint8*>(Dest) + SIZE_T(Index) * PropertiesSize;
		if (CppStructOps) CppStructOps->Destruct(Element);
		else DestroyProperties(Element);
	}
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim) const
{
	if (CppStructOps)
	{
		CppStructOps->Copy(Dest, Src, ArrayDim);
		return;
	}
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		const SIZE_T Offset = SIZE_T(Index) * PropertiesSize;
		for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			Property->CopyCompleteValue(Property->ContainerPtrToValuePtr(static_cast<uint8*>(Dest) + Offset),
				Property->ContainerPtrToValuePtr(static_cast<const uint8*>(Src) + Offset));
		}
	}
}

bool UScriptStruct::CompareScriptStruct(const void* A, const void* B) const
{
	bool bResult = false;
	// The return value of Identical tells whether the native comparison applied, and bResult holds
	// its answer. When it did not apply, the properties are compared one by one.
	if (CppStructOps && CppStructOps->Identical(A, B, bResult)) return bResult;
	for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			// Each call compares one element, so a fixed array needs ArrayDim calls; the first
			// difference settles the result.
			if (!Property->Identical(Property->ContainerPtrToValuePtr(A, Index), Property->ContainerPtrToValuePtr(B, Index))) return false;
		}
	}
	return true;
}

uint32 UScriptStruct::GetStructTypeHash(const void* Src) const
{
	// Without native operations all values hash to 0, which agrees with equality but tells no two
	// values apart.
	return CppStructOps ? CppStructOps->GetStructTypeHash(Src) : 0;
}

// UClass

namespace
{
	// "Default__" and the class's name, made without a temporary string.
	FName MakeDefaultObjectName(FName ClassName)
	{
		constexpr std::string_view Prefix = "Default__";
		const std::string_view Name = ClassName.View();
		char Text[256];
		// The 9-character prefix leaves room for a name of 247 characters in the buffer; a longer
		// one takes the std::string path. No terminator is needed, as the view carries its length.
		if (Prefix.size() + Name.size() > sizeof(Text)) return FName(std::string(Prefix) + std::string(Name));
		std::memcpy(Text, Prefix.data(), Prefix.size());
		std::memcpy(Text + Prefix.size(), Name.data(), Name.size());
		return FName(std::string_view(Text, Prefix.size() + Name.size()));
	}
}

void UClass::Link()
{
	UStruct::Link();
	SetUpRuntimeReplicationData();
}

bool UClass::ImplementsInterface(const UClass* Interface) const
{
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Implemented : Class->Interfaces)
		{
			// IsChildOf makes an interface that extends the requested one count as well, and the
			// outer loop adds the interfaces listed by super classes.
			if (Implemented.Class->IsChildOf(Interface)) return true;
		}
	}
	return false;
}

bool UClass::HasDefaultObject() const
{
	// Passing false asks for the object without making it.
	return const_cast<UClass*>(this)->GetDefaultObject(false) != nullptr;
}

namespace
{
	// The slow path of UClass::GetDefaultObject, out of line so that a read of
	// a made default object is a load: made once, as a function's
	// static is (Misc/FirstUse.h), and published (Published) when whole.
	// A class made at run time may be destroyed meanwhile: held until its
	// default object is made, or goes with it, as its making reads the class
	// to the end. A native class lives as long as the process.
	FUObjectRegistry::FPin HoldUnlessNative(UClass* Class)
	{
		if (Class->HasAnyClassFlags(CLASS_Native)) return FUObjectRegistry::FPin();
		FString Refusal;
		FUObjectRegistry::FPin Held = FUObjectRegistry::Get().Pin(Class, Refusal);
		if (!Held) UE_LOG(LogClass, Error, "Cannot make the default object of %s: its class is being destroyed", *Class->GetName());
		return Held;
	}

	[[gnu::noinline]] UObject* MakeDefaultObjectOnFirstUse(UClass* Class, std::atomic_ref<UObject*> Published)
	{
		const FUObjectRegistry::FPin HeldClass = HoldUnlessNative(Class);
		// An empty pin is normal for a native class, which needs none; for any other class it
		// means the pin was refused.
		if (!HeldClass && !Class->HasAnyClassFlags(CLASS_Native)) return nullptr;
		static constexpr FFirstUseDomain DefaultObjectDomain{[](const FFirstUseKey& Key, void*) {
			return "the default object of " + reinterpret_cast<const UClass*>(Key.Id)->GetPathName();
		}};
		const FFirstUseClaim Claim(FFirstUseKey{&DefaultObjectDomain, UPTRINT(Class)});
		// Going on would make the object inside its own making, or wait in a circle of makings.
		// Both cases return null, so code that runs during construction may get no default object.
		if (Claim.IsMadeHere() || Claim.IsInCircle())
		{
			UE_LOG(LogClass, Error, "Cannot make the default object of %s: %s", *Class->GetPathName(),
				Claim.IsMadeHere() ? "its own making asks for it on the same thread" : *Claim.GetCircle());
			return nullptr;
		}
		// Another thread may have finished the object before this one got the claim. The acquire
		// load pairs with the release store below, so its contents are visible here.
		if (UObject* Default = Published.load(std::memory_order_acquire)) return Default;
		// The super's defaults exist before the class's, as its constructor may read them.
		if (UClass* SuperClass = Class->GetSuperClass()) SuperClass->GetDefaultObject(true);
		UObject* Default = nullptr;
		{
			// The inner braces end Kept right after the construction, before the object is
			// published.
			const FUObjectRegistry::FKeepNext Kept(FUObjectRegistry::EKept::DefaultObject);
			Default = StaticConstructObject_Internal(
				Class, Class->GetOuter(), MakeDefaultObjectName(Class->GetFName()), RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject);
		}
		// A class made at run time may have been destroyed as its default object was made, which went with it.
		if (HeldClass) FUObjectRegistry::Get().PublishDefaultObject(Class, Default);
		else Published.store(Default, std::memory_order_release);
		Class->ValidateRuntimeReplicationData();
		return Default;
	}
}

UObject* UClass::MakeDefaultObject()
{
	// The member is a plain pointer, so concurrent access to it has to go through atomic_ref.
	return MakeDefaultObjectOnFirstUse(this, std::atomic_ref<UObject*>(ClassDefaultObject));
}

void UClass::AddNativeFunction(FName FunctionName, FNativeFuncPtr Pointer)
{
	for (FNativeFunctionLookup& Existing : NativeFunctionLookupTable)
	{
		// Registering a name again replaces its pointer, which keeps one entry per name.
		if (Existing.Name == FunctionName)
		{
			Existing.Pointer = Pointer;
			return;
		}
	}
	NativeFunctionLookupTable.Add(FNativeFunctionLookup{FunctionName, Pointer});
}

FNativeFuncPtr UClass::FindNativeFunction(FName Name) const
{
	for (const FNativeFunctionLookup& Entry : NativeFunctionLookupTable)
	{
		if (Entry.Name == Name) return Entry.Pointer;
	}
	return nullptr;
}

void UClass::ReserveFunctions(int32 Count)
{
	// Count comes on top of the functions already mapped: 10 present and 5 to come reserve 15.
	FuncMap.Reserve(FuncMap.Num() + Count);
}

void UClass::AddFunctionToFunctionMap(UFunction* Function, FName Name)
{
	FuncMap.Add(Name, Function);
}

UFunction* UClass::FindFunctionByName(FName Name, bool bIncludeSuper) const
{
	// Each class is searched before its interfaces, and both before the super class, so an
	// interface's function hides a super's of the same name. Without bIncludeSuper the interfaces
	// of this class are still searched.
	for (const UClass* Class = this; Class; Class = bIncludeSuper ? Class->GetSuperClass() : nullptr)
	{
		if (UFunction* const* Found = Class->FuncMap.Find(Name)) return *Found;
		for (const FImplementedInterface& Implemented : Class->Interfaces)
		{
			// An interface's functions include those of the interfaces it extends.
			for (const UClass* Interface = Implemented.Class; Interface; Interface = Interface->GetSuperClass())
			{
				if (UFunction* const* Found = Interface->FuncMap.Find(Name)) return *Found;
			}
		}
	}
	return nullptr;
}

// UFunction

FProperty* UFunction::GetReturnProperty() const
{
	for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm)) return Property;
	}
	return nullptr;
}

UClass* UFunction::GetOwnerClass() const
{
	// Null when the function's outer is not a class.
	return Cast<UClass>(GetOuter());
}

void UFunction::Invoke(UObject* Object, FFrame& Stack, void* Result)
{
	checkf(Func, "Function %s has no native body to call", *GetPathName());
	Func(Object, Stack, Result);
}

void UFunction::Link()
{
	UStruct::Link();
	NumParms = 0;
	// 0xffff stands for no return value. Both fields are reset so that linking again counts
	// afresh.
	ReturnValueOffset = 0xffff;
	for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (!Property->HasAnyPropertyFlags(CPF_Parm)) continue;
		// The result counts too: two arguments and a result give 3.
		++NumParms;
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm)) ReturnValueOffset = uint16(Property->GetOffset_ForInternal());
	}
}

// UEnum

void UEnum::SetEnums(TArray<TPair<FName, int64>> InNames, ECppForm InForm)
{
	Names = std::move(InNames);
	CppForm = InForm;
}

FName UEnum::GetNameByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Key : FName();
}

int64 UEnum::GetValueByIndex(int32 Index) const
{
	// An entry may itself hold -1, so a caller that must tell the cases apart checks the index
	// first.
	return Names.IsValidIndex(Index) ? Names[Index].Value : -1;
}

FString UEnum::GetNameStringByIndex(int32 Index) const
{
	if (!Names.IsValidIndex(Index)) return FString();
	const std::string_view Name = Names[Index].Key.View();
	// "EFixtureColor::Red" gives "Red"; a name without colons is returned whole.
	const size_t Colons = Name.rfind("::");
	return FString(Colons == std::string_view::npos ? Name : Name.substr(Colons + 2));
}

FString UEnum::GetNameStringByValue(int64 Value) const
{
	return GetNameStringByIndex(GetIndexByValue(Value));
}

int64 UEnum::GetValueByName(FName Name) const
{
	// Exact names are tried over the whole list first, so a full match wins over an earlier entry
	// that matches only without its qualifier.
	for (const TPair<FName, int64>& Entry : Names)
	{
		if (Entry.Key == Name) return Entry.Value;
	}
	// Also accept the name without its qualifier.
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (GetNameStringByIndex(Index) == Name.ToString()) return Names[Index].Value;
	}
	return -1;
}

int32 UEnum::GetIndexByValue(int64 Value) const
{
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		// When entries share a value the earliest wins, so looking up a name by value gives the
		// first one listed.
		if (Names[Index].Value == Value) return Index;
	}
	return -1;
}

bool UEnum::IsValidEnumValueOrBitfield(int64 Value) const
{
	if (IsValidEnumValue(Value)) return true;
	if (!HasAnyEnumFlags(EEnumFlags::Flags)) return false;
	// Gathers the bits of all entries: 1, 2 and 8 give 11, so 9 passes as 8 + 1 while 4 fails.
	int64 Bits = 0;
	for (const TPair<FName, int64>& Entry : Names) Bits |= Entry.Value;
	return (Value & ~Bits) == 0;
}

int64 UEnum::GetMaxEnumValue() const
{
	// Starting from 0 means an enumeration that is empty or has only negative values reports 0.
	int64 Max = 0;
	for (const TPair<FName, int64>& Entry : Names) Max = std::max(Max, Entry.Value);
	return Max;
}

FString UEnum::GetMetaData(std::string_view Key, int32 Index) const
{
	// An index without metadata gives an empty string.
	return EntryMetaData.IsValidIndex(Index) ? EntryMetaData[Index].Get(Key) : FString();
}
