/*
 * Gives the vampire ability's widget components a common base with one shared display switch.
 */
#pragma once

#include "CoreMinimal.h"
#include "PowerWidgetPresentationComponent.h"
#include "K37PowerWidgetPresentationComponent.generated.h"

// Base of the K37 power's on-screen widget components.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37PowerWidgetPresentationComponent : public UPowerWidgetPresentationComponent
{
	GENERATED_BODY()

public:
	// A subclass that declares no constructor gets a generated one, which passes its
	// FObjectInitializer on to this.
	UK37PowerWidgetPresentationComponent(const FObjectInitializer& ObjectInitializer);

protected:
	// Protected, so Blueprint access needs no AllowPrivateAccess.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37PowerWidgetPresentationComponent")
	bool _showAsTertiaryCooldownIconWhenNotApplicableAndOnCooldown;
};
