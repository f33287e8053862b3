/*
 * Runs a commandlet by name: finds a loaded class, makes a temporary instance, lets it prepare its
 * engine and returns the result of Main.
 */
#include "Commandlets/Commandlet.h"
#include "UObject/Package.h"

DEFINE_LOG_CATEGORY_STATIC(LogCommandlet, Log, All)

UCommandlet::UCommandlet(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	IsClient = true;
	IsServer = true;
	IsEditor = true;
	LogToConsole = true;
}

namespace
{
	UClass* FindCommandletClass(std::string_view Name)
	{
		// The name "Fixture" is tried as "FixtureCommandlet" first; the bare name comes second, so
		// a full class name works too.
		UClass* Class = Cast<UClass>(StaticFindFirstObject(UClass::StaticClass(), (FString(Name) + "Commandlet").View()));
		if (!Class) Class = Cast<UClass>(StaticFindFirstObject(UClass::StaticClass(), Name));
		// NewObject cannot make an abstract class, so such a class counts as not found.
		return Class && Class->IsChildOf(UCommandlet::StaticClass()) && !Class->HasAnyClassFlags(CLASS_Abstract) ? Class : nullptr;
	}
}

int32 RunCommandlet(std::string_view Name, const FString& Params)
{
	UClass* Class = FindCommandletClass(Name);
	if (!Class)
	{
		UE_LOG(LogCommandlet, Error, "No commandlet named %s is loaded", *FString(Name));
		return 1;
	}
	UCommandlet* Commandlet = NewObject<UCommandlet>(GetTransientPackage(), Class);
	Commandlet->CreateCustomEngine(Params);
	const int32 Result = Commandlet->Main(Params);
	Commandlet->ConditionalBeginDestroy();
	return Result;
}
