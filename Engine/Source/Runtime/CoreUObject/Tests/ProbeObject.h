#pragma once

#include "HandMadeClass.h"
#include "UObject/Package.h"
#include <functional>

// A class made the way generated code makes one, whose constructor and
// destructor call hooks a test sets: they run while the registry holds the
// object half made or half destroyed (a hook that throws, throws out of the
// constructor). Hooks are set before a test starts threads and cleared when it
// ends.
class UProbeObject : public UObject
{
public:
	using UObject::UObject;
	explicit UProbeObject(const FObjectInitializer& Initializer) : UObject(Initializer)
	{
		if (OnConstruct) OnConstruct(this);
	}
	~UProbeObject() override
	{
		if (OnDestroy) OnDestroy(this);
		Mark = 0;
	}

	// Whether the object's destructor has not run: what a test reads of an
	// object it may only reach while the registry holds it.
	bool IsAlive() const { return Mark == AliveMark; }

	static UClass* StaticClass()
	{
		static UClass* Class = nullptr;
		return HandMadeStaticClass<UProbeObject>(Class, TEXT("/Script/CoreUObjectTests"), TEXT("ProbeObject"));
	}

	static inline std::function<void(UProbeObject*)> OnConstruct;
	static inline std::function<void(UProbeObject*)> OnDestroy;

private:
	static constexpr uint32 AliveMark = 0xA11FE;
	uint32 Mark = AliveMark;
};

// Clears the probe's hooks when a test ends, however it ends.
struct FProbeHooks
{
	FProbeHooks() = default;
	FProbeHooks(const FProbeHooks&) = delete;
	~FProbeHooks()
	{
		UProbeObject::OnConstruct = nullptr;
		UProbeObject::OnDestroy = nullptr;
	}
};

inline UProbeObject* NewProbe(UObject* Outer, FName Name = NAME_None)
{
	return static_cast<UProbeObject*>(StaticConstructObject_Internal(UProbeObject::StaticClass(), Outer, Name));
}
