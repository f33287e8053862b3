// An interface's two sides, a second interface that extends it, and a class
// that implements both beside plain native bases, one of them named like an
// interface.
#pragma once

#include "GameFramework/Actor.h"
#include "FixtureInteractable.generated.h"

// A plain C++ class without an annotation; reflection does not know it, even as a base of
// AFixtureDoor.
class FTickableFixture
{
public:
	virtual ~FTickableFixture() = default;
	virtual void Tick(float DeltaTime) = 0;
};

class IFixtureInspectable
{
public:
	virtual ~IFixtureInspectable() = default;
};

// This side carries only the specifiers and reflection data; the functions are declared in
// IFixtureInteractable, and the names must match after the prefix.
UINTERFACE(MinimalAPI, Blueprintable, meta=(DisplayName="Interactable"))
class UFixtureInteractable : public UInterface
{
	GENERATED_BODY()
};

class FIXTUREKIT_API IFixtureInteractable
{
	GENERATED_BODY()

public:
	// C++ implementers override CanInteract_Implementation; callers go through
	// Execute_CanInteract, which also reaches Blueprint implementations.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category=Interaction)
	bool CanInteract(AActor* Instigator) const;

	UFUNCTION(BlueprintImplementableEvent, Category=Interaction)
	void OnFocused(float Distance);

	UFUNCTION(BlueprintCallable, Category=Interaction)
	virtual FName GetInteractionName() const = 0;

	// Without UFUNCTION this stays an ordinary virtual function, called through the native
	// interface pointer only.
	virtual void NotReflected() {}
};

UINTERFACE(NotBlueprintable)
class UFixtureUsable : public UFixtureInteractable
{
	GENERATED_BODY()
};

class IFixtureUsable : public IFixtureInteractable
{
	GENERATED_BODY()

public:
	// The macro supplies a body that reports a fatal error when called; its second argument, empty
	// here, would hold a return statement for a non-void function.
	UFUNCTION(BlueprintCallable, Category=Interaction)
	virtual void Use() PURE_VIRTUAL(IFixtureUsable::Use, );
};

// Names only IFixtureUsable, but takes on IFixtureInteractable through it, which is why
// GetInteractionName is overridden here as well.
UCLASS()
class AFixtureDoor : public AActor, public IFixtureUsable, public FTickableFixture, public IFixtureInspectable
{
	GENERATED_BODY()

public:
	virtual void Tick(float DeltaTime) override;
	virtual FName GetInteractionName() const override { return NAME_None; }
	virtual void Use() override;

	// Holds the object together with its interface pointer, so the reference stays visible to
	// garbage collection.
	UPROPERTY(EditAnywhere, Category=Interaction)
	TScriptInterface<IFixtureInteractable> Partner;

	UPROPERTY()
	TArray<TScriptInterface<IFixtureUsable>> Users;
};
