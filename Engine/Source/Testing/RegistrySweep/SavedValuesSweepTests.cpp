// Every default the modules register survives the two ways values leave and come
// back: the saved form and the text form. Each class default object and each
// structure's default value is saved in full (or written as text) and read into a
// fresh instance whose properties are all zero, which must then hold the same values.
#include "RegistrySweep.h"
#include "Serialization/PropertyTag.h"
#include "SerializationTestSupport.h"

using namespace RegistryWalk;

namespace
{
	constexpr EPropertyFlags NotSaved = CPF_Transient | CPF_SkipSerialization;

	FString Difference(const FProperty* Property, const void* Loaded, const void* Saved);

	// The first saved property (or element) of Struct whose values differ, as ".Name[Index] what"; empty when none.
	FString StructDifference(const UStruct* Struct, const void* Loaded, const void* Saved)
	{
		for (const FProperty* Property = Struct->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (Property->HasAnyPropertyFlags(NotSaved)) continue;
			for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
			{
				const FString Found =
					Difference(Property, Property->ContainerPtrToValuePtr(Loaded, Index), Property->ContainerPtrToValuePtr(Saved, Index));
				if (!Found.IsEmpty())
					return FString::Printf(Property->ArrayDim > 1 ? ".%s[%d]" : ".%s", *Property->GetName(), Index) + Found;
			}
		}
		return FString();
	}

	// How saving promises a value comes back: an instanced sub-object as the
	// loading object's own, of the same class and name with the same values; a
	// reference to an instance of a transient class as null; anything else equal.
	FString Difference(const FProperty* Property, const void* Loaded, const void* Saved)
	{
		if (const FStructProperty* Struct = CastField<FStructProperty>(Property)) return StructDifference(Struct->Struct, Loaded, Saved);
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			FScriptArrayHelper LoadedArray(Array, Loaded), SavedArray(Array, Saved);
			if (LoadedArray.Num() != SavedArray.Num())
				return FString::Printf(" has %d elements instead of %d", LoadedArray.Num(), SavedArray.Num());
			for (int32 Index = 0; Index < SavedArray.Num(); ++Index)
			{
				const FString Found = Difference(Array->Inner, LoadedArray.GetRawPtr(Index), SavedArray.GetRawPtr(Index));
				if (!Found.IsEmpty()) return FString::Printf("[%d]", Index) + Found;
			}
			return FString();
		}
		if (const FOptionalProperty* Optional = CastField<FOptionalProperty>(Property))
		{
			if (Optional->IsSet(Loaded) != Optional->IsSet(Saved)) return FString(" is set where it was not, or the other way");
			return Optional->IsSet(Saved) ? Difference(Optional->GetValueProperty(), Loaded, Saved) : FString();
		}
		if (CastField<FStrProperty>(Property))
		{
			return static_cast<const FString*>(Loaded)->Equals(*static_cast<const FString*>(Saved)) ? FString() : FString(" differs");
		}
		const FObjectPropertyBase* Reference = CastField<FObjectPropertyBase>(Property);
		if (Reference && !CastField<FSoftObjectProperty>(Property))
		{
			const UObject* LoadedObject = Reference->GetObjectPropertyValue(Loaded);
			const UObject* SavedObject = Reference->GetObjectPropertyValue(Saved);
			if (SavedObject && SavedObject->GetClass()->HasAnyClassFlags(CLASS_Transient)) SavedObject = nullptr;
			if (LoadedObject == SavedObject) return FString();
			const bool bSameSubobject = LoadedObject && SavedObject && Property->HasAnyPropertyFlags(CPF_InstancedReference) &&
				LoadedObject->GetClass() == SavedObject->GetClass() && LoadedObject->GetFName() == SavedObject->GetFName();
			if (!bSameSubobject) return FString(" refers to another object");
			return StructDifference(SavedObject->GetClass(), LoadedObject, SavedObject);
		}
		return Property->Identical(Loaded, Saved) ? FString() : FString(" differs");
	}

	// An object of Class whose properties are all zero. It is built as a class
	// default object is, which abstract classes allow; the sub-objects its
	// constructors made stay, as a new object's would.
	UObject* NewZeroedObject(UClass* Class)
	{
		UObject* Object = StaticConstructObject_Internal(
			Class, GetTransientPackage(), MakeUniqueObjectName(GetTransientPackage(), Class), RF_ClassDefaultObject | RF_ArchetypeObject);
		for (FProperty* Property = Class->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			void* Value = Property->ContainerPtrToValuePtr(Object);
			Property->DestroyValue(Value);
			// A bit field shares its byte with others: clear only its bit.
			if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property); Bool && !Bool->IsNativeBool())
				Bool->SetPropertyValue(Value, false);
			else FMemory::Memzero(Value, SIZE_T(Property->GetSize()));
			Property->InitializeValue(Value);
		}
		return Object;
	}

	// A value of Struct whose properties are all zero.
	class FZeroedStruct
	{
	public:
		explicit FZeroedStruct(const UScriptStruct* InStruct)
			: Struct(InStruct), Data(FMemory::MallocZeroed(SIZE_T(InStruct->GetPropertiesSize()), uint32(InStruct->GetMinAlignment())))
		{
			Struct->InitializeProperties(Data);
		}
		~FZeroedStruct()
		{
			Struct->DestroyProperties(Data);
			FMemory::Free(Data);
		}
		FZeroedStruct(const FZeroedStruct&) = delete;
		FZeroedStruct& operator=(const FZeroedStruct&) = delete;

		void* Get() const { return Data; }

	private:
		const UScriptStruct* Struct;
		void* Data;
	};

	// The defaults the sweeps read: each class's default object, each structure's default value.
	template <typename ClassVisitor, typename StructVisitor>
	void ForEachDefault(ClassVisitor&& VisitClass, StructVisitor&& VisitStruct)
	{
		int32 Classes = 0, Structures = 0;
		for (UObject* Type : RegisteredTypes())
		{
			SCOPED_TRACE(PathOf(Type));
			if (UClass* Class = Cast<UClass>(Type))
			{
				if (Class->HasAnyClassFlags(CLASS_Intrinsic | CLASS_Interface) || !Class->PropertyLink) continue;
				UObject* Defaults = Class->GetDefaultObject(false);
				ASSERT_TRUE(Defaults);
				VisitClass(Class, Defaults);
				++Classes;
			}
			else if (UScriptStruct* Struct = Cast<UScriptStruct>(Type))
			{
				const ReflectionTest::FStructValue Defaults(Struct);
				VisitStruct(Struct, Defaults.Get());
				++Structures;
			}
		}
		// A walk that found a handful of types would have missed most modules.
		EXPECT_GT(Classes, 100);
		EXPECT_GT(Structures, 50);
	}

	// A full saved form holds every property but the transient and skipped ones.
	void ExpectSavedProperties(const UStruct* Struct, const TArray<uint8>& Bytes)
	{
		int32 Expected = 0;
		for (const FProperty* Property = Struct->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (!Property->HasAnyPropertyFlags(NotSaved)) Expected += Property->ArrayDim;
		}
		const TArray<FPropertyTag> Tags = ReadPropertyTags(Bytes);
		EXPECT_EQ(Tags.Num(), Expected);
		for (const FPropertyTag& Tag : Tags)
		{
			const FProperty* Property = Struct->FindPropertyByName(FName::Find(Tag.Name.View()));
			EXPECT_TRUE(Property && !Property->HasAnyPropertyFlags(NotSaved)) << *Tag.Name << " is saved";
		}
	}

	// The value of every property written as text and read back into the zeroed instance.
	void ExpectTextRoundTrips(const UStruct* Struct, const void* Defaults, void* Zeroed)
	{
		for (const FProperty* Property = Struct->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
			{
				const void* Source = Property->ContainerPtrToValuePtr(Defaults, Index);
				void* Target = Property->ContainerPtrToValuePtr(Zeroed, Index);
				FString Text, Error;
				Property->ExportTextItem_Direct(Text, Source);
				EXPECT_TRUE(Property->ImportText_Direct(Text.View(), Target, Error)) << *Error;
				EXPECT_TRUE(Property->Identical(Target, Source)) << *Property->GetName() << " read back from " << *Text;
			}
		}
	}
}

TEST_F(RegistrySweep, EveryDefaultLoadsAsSavedInFull)
{
	ForEachDefault(
		[](UClass* Class, UObject* Defaults) {
			const TArray<uint8> Bytes = ReflectionTest::SaveObject(Defaults);
			ExpectSavedProperties(Class, Bytes);
			UObject* Loaded = NewZeroedObject(Class);
			ReflectionTest::LoadObject(Loaded, Bytes);
			const FString Found = StructDifference(Class, Loaded, Defaults);
			EXPECT_TRUE(Found.IsEmpty()) << *Class->GetName() << *Found;
			Loaded->ConditionalBeginDestroy();
		},
		[](UScriptStruct* Struct, void* Defaults) {
			const TArray<uint8> Bytes = ReflectionTest::SaveStruct(Struct, Defaults);
			ExpectSavedProperties(Struct, Bytes);
			const FZeroedStruct Loaded(Struct);
			ReflectionTest::LoadStruct(Struct, Loaded.Get(), Bytes);
			const FString Found = StructDifference(Struct, Loaded.Get(), Defaults);
			EXPECT_TRUE(Found.IsEmpty()) << *Struct->GetName() << *Found;
		});
}

TEST_F(RegistrySweep, EveryDefaultReadsBackFromItsText)
{
	ForEachDefault(
		[](UClass* Class, UObject* Defaults) {
			UObject* Read = NewZeroedObject(Class);
			ExpectTextRoundTrips(Class, Defaults, Read);
			Read->ConditionalBeginDestroy();
		},
		[](UScriptStruct* Struct, void* Defaults) {
			const FZeroedStruct Read(Struct);
			ExpectTextRoundTrips(Struct, Defaults, Read.Get());
		});
}
