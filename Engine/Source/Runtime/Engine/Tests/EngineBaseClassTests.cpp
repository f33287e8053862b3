/*
 * Checks the base classes that games derive from: how they are registered, and how subsystems,
 * commandlets and actors behave when the engine drives them. The first test compares a table of
 * classes with their reflected parents and flags. The subsystem tests follow one life cycle for
 * the engine, game instances and worlds: the owner makes its subsystems, lookups find them, and
 * ending the owner ends them. The fixture subsystems count their endings in static members shared
 * by the whole process, so tests compare the count before and after.
 */
#include "TypeTestSupport.h"
#include "SubsystemTestSupport.h"
#include "Commandlets/Commandlet.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "GameFramework/Actor.h"
#include "FixtureSubsystems.h"

using namespace ReflectionTest;

namespace
{
	// One row of the class table: the class's path, its direct parent, and the exact combination
	// it must have of the abstract, minimal API and required API flags.
	struct FBaseClassCase
	{
		const char* Path;
		const char* Super;
		EClassFlags Flags;
	};
}

TEST(EngineBaseClasses, SubsystemLibraryAndAssetBasesExportOnlyWhatSubclassesNeed)
{
	LoadModule("Engine");
	const FBaseClassCase Cases[] = {
		{"/Script/Engine.Subsystem", "/Script/CoreUObject.Object", CLASS_Abstract | CLASS_MinimalAPI},
		{"/Script/Engine.GameInstanceSubsystem", "/Script/Engine.Subsystem", CLASS_Abstract | CLASS_MinimalAPI},
		{"/Script/Engine.WorldSubsystem", "/Script/Engine.Subsystem", CLASS_Abstract | CLASS_MinimalAPI},
		{"/Script/Engine.EngineSubsystem", "/Script/Engine.Subsystem", CLASS_Abstract | CLASS_MinimalAPI},
		{"/Script/Engine.BlueprintFunctionLibrary", "/Script/CoreUObject.Object", CLASS_Abstract | CLASS_MinimalAPI},
		{"/Script/Engine.MaterialInterface", "/Script/CoreUObject.Object", CLASS_Abstract | CLASS_MinimalAPI},
		{"/Script/Engine.MaterialInstance", "/Script/Engine.MaterialInterface", CLASS_Abstract | CLASS_MinimalAPI},
		{"/Script/Engine.MaterialInstanceConstant", "/Script/Engine.MaterialInstance", CLASS_MinimalAPI},
		{"/Script/Engine.MaterialInstanceDynamic", "/Script/Engine.MaterialInstance", CLASS_MinimalAPI},
		{"/Script/Engine.Texture", "/Script/CoreUObject.Object", CLASS_Abstract | CLASS_MinimalAPI},
		{"/Script/Engine.Texture2D", "/Script/Engine.Texture", CLASS_MinimalAPI},
		{"/Script/Engine.TextureCube", "/Script/Engine.Texture", CLASS_MinimalAPI},
		{"/Script/Engine.BlueprintAsyncActionBase", "/Script/CoreUObject.Object", CLASS_MinimalAPI},
	};
	for (const FBaseClassCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Path);
		UClass* Class = Find<UClass>(Case.Path);
		ASSERT_TRUE(Class);
		ASSERT_TRUE(Class->GetSuperClass());
		EXPECT_EQ(Class->GetSuperClass()->GetPathName(), Case.Super);
		// CLASS_RequiredAPI is in the mask though no row lists it, so a class that starts to
		// export everything fails here.
		EXPECT_EQ(Class->ClassFlags & (CLASS_Abstract | CLASS_MinimalAPI | CLASS_RequiredAPI), Case.Flags);
		EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
		// Neither a reflected property nor a reflected function may be declared on these classes
		// themselves, so adding one to any of them means changing this test.
		EXPECT_EQ(Class->ChildProperties, nullptr);
		EXPECT_EQ(Class->Children, nullptr);
		// Both sides are booleans: Texture2D is not abstract and must give an object, while
		// Texture is abstract and must give null.
		EXPECT_EQ(NewObject<UObject>(nullptr, Class) != nullptr, (Case.Flags & CLASS_Abstract) == 0)
			<< "only concrete classes are instanced";
	}
	for (const char* Path : {"/Script/Engine.Texture2D", "/Script/Engine.MaterialInterface", "/Script/Engine.MaterialInstanceDynamic",
			 "/Script/Engine.Texture", "/Script/Engine.TextureCube"})
	{
		EXPECT_EQ(Find<UClass>(Path)->GetMetaData("BlueprintType"), "true") << Path;
	}
}

namespace
{
	// Counts the objects inside Outer that are a T or derive from it; each IsA result adds 0 or 1.
	// With a base class as T, it counts the objects of all its subclasses together.
	template <typename T>
	int32 CountInside(const UObject* Outer)
	{
		int32 Count = 0;
		ForEachObjectWithOuter(Outer, [&Count](UObject* Inner) { Count += Inner->IsA(T::StaticClass()); });
		return Count;
	}
}

// The engine makes one object of each concrete engine subsystem class, once.
TEST(EngineBaseClasses, TheEngineMakesEachConcreteEngineSubsystemOnce)
{
	LoadModule("EngineFixtures");
	UEngine* Engine = NewObject<UEngine>();
	Engine->Init();
	// The second call must change nothing: the checks below still expect one subsystem,
	// initialised once.
	Engine->Init();
	UFixtureEngineSubsystem* Subsystem = Engine->GetEngineSubsystem<UFixtureEngineSubsystem>();
	ASSERT_TRUE(Subsystem);
	EXPECT_EQ(Subsystem->GetOuter(), Engine);
	EXPECT_EQ(Subsystem->Initialized, 1);
	EXPECT_EQ(CountInside<UFixtureEngineSubsystem>(Engine), 1);

	const int32 EndedBefore = UFixtureEngineSubsystem::Deinitialized;
	// Taken before the engine ends, because the raw pointer must not be used once the subsystem is
	// destroyed; the weak one then reads as null.
	FWeakObjectPtr Weak(Subsystem);
	Engine->PreExit();
	EXPECT_EQ(UFixtureEngineSubsystem::Deinitialized - EndedBefore, 1);
	EXPECT_EQ(Weak.Get(), nullptr);
	EXPECT_EQ(Engine->GetEngineSubsystem<UFixtureEngineSubsystem>(), nullptr);
	// Counting by the base class covers every engine subsystem, not just the fixture's.
	EXPECT_EQ(CountInside<UEngineSubsystem>(Engine), 0) << "ending the engine destroys its subsystems";
}

// Every game instance gets its own subsystem of each concrete class that accepts it;
// abstract classes get none, and nothing else is asked to make one.
TEST(EngineBaseClasses, EachGameInstanceMakesItsOwnGameInstanceSubsystems)
{
	LoadModule("EngineFixtures");
	// The name is all that sets the two instances apart, and the choosy subsystem is made for this
	// one and refused for the other, so it has to stay as it is.
	UGameInstance* First = NewObject<UGameInstance>(nullptr, nullptr, "Accepted");
	UGameInstance* Second = NewObject<UGameInstance>();
	First->Init();
	Second->Init();
	for (UGameInstance* Instance : {First, Second})
	{
		SCOPED_TRACE(*Instance->GetName());
		EXPECT_EQ(CountInside<UFixtureGameSubsystem>(Instance), 1) << "made inside the game instance";
		// An abstract class has no object of its own; the one counted here is the
		// UFixtureGameSubsystem, found through its base.
		EXPECT_EQ(CountInside<UFixtureAbstractGameSubsystem>(Instance), 1) << "only its concrete subclass";
		// Asking for a base class must return the very object that asking for the concrete class
		// returns.
		EXPECT_EQ(Instance->GetSubsystem<UFixtureAbstractGameSubsystem>(), Instance->GetSubsystem<UFixtureGameSubsystem>());
	}
	EXPECT_NE(First->GetSubsystem<UFixtureGameSubsystem>(), Second->GetSubsystem<UFixtureGameSubsystem>());
	EXPECT_TRUE(First->GetSubsystem<UFixtureChoosyGameSubsystem>());
	EXPECT_EQ(Second->GetSubsystem<UFixtureChoosyGameSubsystem>(), nullptr) << "its creation test refused";
	for (UGameInstance* Instance : {First, Second}) Instance->Shutdown();
	EXPECT_EQ(First->GetSubsystem<UFixtureGameSubsystem>(), nullptr);
}

// A world starts its own world subsystems once and ends each when it is cleaned up.
TEST(EngineBaseClasses, EachWorldMakesItsOwnWorldSubsystemsOnce)
{
	LoadModule("EngineFixtures");
	// Earlier tests may already have raised this static count, so only the growth from here on is
	// meaningful.
	const int32 EndedBefore = UFixtureWorldSubsystem::Deinitialized;
	ExpectOnePerWorld(UFixtureWorldSubsystem::StaticClass(),
		[](UWorldSubsystem* Made) { EXPECT_EQ(static_cast<UFixtureWorldSubsystem*>(Made)->Initialized, 1); });
	// ExpectOnePerWorld has to end its worlds before it returns, as the count is read straight
	// after it; two endings are expected, no more and no fewer.
	EXPECT_EQ(UFixtureWorldSubsystem::Deinitialized - EndedBefore, 2);
}

// The outer classes that the engine's bases name hold for their subclasses,
// native and script alike, without being named again.
TEST(EngineBaseClasses, SubclassesLiveWithinWhatTheirBasesLiveWithin)
{
	LoadModule("EngineFixtures");
	UClass* GameInstance = Find<UClass>("/Script/Engine.GameInstance");
	for (const char* Path : {"/Script/Engine.GameInstanceSubsystem", "/Script/EngineFixtures.FixtureAbstractGameSubsystem",
			 "/Script/EngineFixtures.FixtureGameSubsystem"})
	{
		// The two fixture classes must answer with the same class object as the engine base, which
		// shows that the outer class passes down through an abstract class in between.
		EXPECT_EQ(Find<UClass>(Path)->ClassWithin, GameInstance) << Path;
	}
	EXPECT_EQ(Find<UClass>("/Script/EngineFixtures.FixtureCheatExtension")->ClassWithin, Find<UClass>("/Script/Engine.CheatManager"));
	EXPECT_EQ(Find<UClass>("/Script/Engine.CheatManager")->ClassWithin, Find<UClass>("/Script/Engine.PlayerController"));
	EXPECT_EQ(Find<UClass>("/Script/Engine.EngineSubsystem")->ClassWithin, UObject::StaticClass()) << "no outer class named: any object";
}

// A commandlet runs by its name with or without the "Commandlet" suffix; Main's
// result is the run's result. Names of no concrete commandlet fail with 1.
TEST(EngineBaseClasses, CommandletsRunByNameAndAnswerWhatMainReturns)
{
	LoadModule("EngineFixtures");
	EXPECT_TRUE(UCommandlet::StaticClass()->HasAllClassFlags(CLASS_Abstract | CLASS_Transient));
	// The 7 is the fixture's own result from Main; being neither 0 nor the 1 used for failure, it
	// cannot be mistaken for a result of the launcher.
	EXPECT_EQ(RunCommandlet("Fixture", "-all files"), 7);
	EXPECT_EQ(UFixtureCommandlet::LastParams, FString("-all files"));
	EXPECT_EQ(RunCommandlet("FixtureCommandlet", ""), 7);
	EXPECT_EQ(UFixtureCommandlet::LastParams, FString(""));
	// Three ways to fail: a name without a class, the abstract commandlet base, and a concrete
	// class that is not a commandlet.
	for (const char* NoCommandlet : {"NoSuchThing", "Commandlet", "FixtureEngineSubsystem"})
	{
		// GoogleTest allows one stderr capture at a time, so each pass must read its capture back,
		// which also ends it, before the next pass starts another.
		testing::internal::CaptureStderr();
		EXPECT_EQ(RunCommandlet(NoCommandlet, ""), 1) << NoCommandlet;
		EXPECT_NE(testing::internal::GetCapturedStderr().find(NoCommandlet), std::string::npos) << "the error names " << NoCommandlet;
	}
}

TEST(EngineBaseClasses, AnActorBeginsPlayWhenTheEngineDispatchesIt)
{
	LoadModule("Engine");
	for (const char* Path : {"/Script/Engine.Actor", "/Script/Engine.TargetPoint"})
	{
		SCOPED_TRACE(Path);
		// The actor is made without a world, so nothing but the explicit dispatch below can begin
		// its play. The cast is unchecked, so every path in the list must name an actor class.
		AActor* Actor = static_cast<AActor*>(NewObject<UObject>(nullptr, Find<UClass>(Path)));
		EXPECT_FALSE(Actor->HasActorBegunPlay());
		Actor->DispatchBeginPlay();
		EXPECT_TRUE(Actor->HasActorBegunPlay());
	}
	UClass* Point = Find<UClass>("/Script/Engine.TargetPoint");
	ExpectExportedBlueprintClass(Point, "/Script/Engine.Actor");
	// The empty list states that a target point is expected to bring no default subobjects.
	ExpectDefaultSubobjects(Point, {});
}
