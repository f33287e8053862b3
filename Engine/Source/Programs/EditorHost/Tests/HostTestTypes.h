#pragma once

#include "Templates/SubclassOf.h"
#include "UObject/CodeGen.h"

// Types registered at run time from hand-written tables, the way generated code
// registers a module's types, so that the editor host's code can be tested
// without loading a module. They live in "/Script/EditorHostTests".

enum class EHostColor : uint8
{
	Red,
	Green = 4,
};

namespace EHostMode
{
	enum Type
	{
		First,
		Second,
	};
}

struct FHostInner
{
	int32 A = 1;
	FString Label = "x";
};

struct FHostDerived : FHostInner
{
	float Extra = 2.5f;
};

// One property of each kind the dump shows a default for.
struct FHostValues
{
	FHostValues();

	int8 Small = -5;
	int64 Big = -9000000000;
	uint64 Huge = ~0ull;
	float Ratio = 0.1f;
	double Precise = 0.1;
	bool bNative = true;
	uint8 bBitA : 1;
	uint8 bBitB : 1;
	uint8 Byte = 200;
	FName Name = "Alpha";
	FString Str = "say \"hi\"\n";
	FText Text = FText::FromString("Shown");
	EHostColor Color = EHostColor::Green;
	EHostColor Stray = EHostColor(9);
	uint8 Mode = EHostMode::Second;
	FHostDerived Nested;
	TArray<int32> Numbers = {1, 2};
	TSet<FName> Names = {"N"};
	TMap<FString, int32> Counts = {{"k", 3}};
	TOptional<int32> Present = 4;
	TOptional<int32> Absent;
	int32 Fixed[3] = {7, 8, 9};
	UObject* Object = nullptr;
	UObject* NoObject = nullptr;
	FWeakObjectPtr Weak;
	FSoftObjectPtr Soft = FSoftObjectPath("/Game/Maps/Arena.Arena");
	TSubclassOf<UObject> ClassRef;
	FScriptInterface Interface;
	FScriptDelegate Delegate;
	FMulticastScriptDelegate Multicast;
	FHostInner Pair[2] = {{1, "x"}, {2, "y"}};
	TArray<int32> Lists[2] = {{1}, {}};
};

class UHostTestInterface : public UObject
{
	DECLARE_CLASS_BODY(UHostTestInterface, UObject, CLASS_Native | CLASS_Interface | CLASS_Abstract, "/Script/EditorHostTests", )
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(UHostTestInterface)
public:
	UHostTestInterface() = default;
};

class UHostTestObject : public UObject
{
	DECLARE_CLASS_BODY(UHostTestObject, UObject, CLASS_Native, "/Script/EditorHostTests", )
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(UHostTestObject)
public:
	UHostTestObject() = default;

	int32 Count = 3;
	FHostInner Inner;
};

// Registers every type above once; later calls do nothing.
void RegisterHostTestTypes();

UScriptStruct* StaticHostValues();
