/*
 * Checks the reflected members of a hit result and the state a new one starts in, which callers
 * may read without a trace having filled it.
 */
#include "Engine/HitResult.h"
#include "ModuleTest.h"
#include "TypeTestSupport.h"

using namespace ReflectionTest;

TEST(HitResult, ANewResultHitNothingAndReachedTheEndOfItsPath)
{
	LoadModule("Engine");
	UScriptStruct* Struct = Find<UScriptStruct>("/Script/Engine.HitResult");
	ExpectBlueprintStruct(Struct);
	ExpectOwnProperties(Struct,
		{
			{"bBlockingHit", "bool", PublicMember, ""},
			{"Time", "float", PublicMember, ""},
			{"Location", "FVector", PublicMember, ""},
			{"Normal", "FVector", PublicMember, ""},
		});
	FStructValue Value(Struct);
	const FHitResult& Hit = *Value.As<FHitResult>();
	EXPECT_FALSE(Hit.bBlockingHit);
	// Time is a fraction of the path, so 1 means nothing stopped the trace.
	EXPECT_EQ(Hit.Time, 1.0f);
	EXPECT_EQ(Hit.Location, FVector(0.0, 0.0, 0.0));
	EXPECT_EQ(Hit.Normal, FVector(0.0, 0.0, 0.0));
}
