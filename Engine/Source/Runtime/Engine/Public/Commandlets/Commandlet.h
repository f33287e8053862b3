#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Commandlet.generated.h"

// A program that runs inside the editor's process in place of its window (content
// processing, tooling), launched by name from the command line. What Main returns
// is the process's exit code.
UCLASS(Abstract, Transient)
class ENGINE_API UCommandlet : public UObject
{
	GENERATED_BODY()

public:
	UCommandlet(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The commandlet's work, given the rest of the command line; 0 is success.
	virtual int32 Main(const FString& Params) { return 0; }
	// Lets a commandlet make an engine of its own before Main; by default it runs on the editor's.
	virtual void CreateCustomEngine(const FString& Params) {}

	// Where the commandlet may run, and whether its log goes to the console.
	uint32 IsClient : 1;
	uint32 IsServer : 1;
	uint32 IsEditor : 1;
	uint32 LogToConsole : 1;
};

// Runs the commandlet that a command line names ("-run=Name"): the loaded class
// NameCommandlet, or else Name, found by its short name. Makes an instance, lets it
// make its engine, runs Main with Params and returns its result. Returns 1 after an
// error naming Name when no concrete commandlet class answers to it.
ENGINE_API int32 RunCommandlet(std::string_view Name, const FString& Params);
