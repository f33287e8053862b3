/*
 * Gives the form-switching classes their default timings and replicates the transition length in
 * use.
 */
#include "K37Form.h"
#include "K37FormSwitchingAbility.h"
#include "K37FormSwitchingAbilityMainWidgetComponent.h"
#include "K37FormSwitchingAbilityNextFormWidgetComponent.h"
#include "K37FormSwitchingAbilityPreviousFormWidgetComponent.h"
#include "K37FormSwitchingInteraction.h"
#include "K37Power.h"
#include "K37PowerWidgetPresentationComponent.h"
#include "UObject/CoreNet.h"

AK37Power::AK37Power() {}

UK37Form::UK37Form()
{
	_postFormSwitchStatusEffectDuration = 1.5f;
}

UK37FormSwitchingAbility::UK37FormSwitchingAbility()
{
	_transitionDuration = 1.0f;
	_baseTransitionDuration = 1.0f;
	_forceToVampireFormTransitionDuration = 0.1f;
}

void UK37FormSwitchingAbility::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	// The base and forced lengths are not registered here, so they stay at each machine's own
	// values. Changing them on the server at runtime would not reach clients by this route; the
	// resulting _transitionDuration does.
	DOREPLIFETIME(UK37FormSwitchingAbility, _transitionDuration);
}

float UK37FormSwitchingAbility::GetTransitionDuration()
{
	return 0.0f;
}

// Passing the initializer on lets the parent build its subobjects with any overrides a derived
// class asked for.
UK37PowerWidgetPresentationComponent::UK37PowerWidgetPresentationComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	_showAsTertiaryCooldownIconWhenNotApplicableAndOnCooldown = true;
}
