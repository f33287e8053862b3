/*
 * Answers registry queries with fixed empty values and lets the commands return without effect, so
 * no call changes what a later one reports. Neither the arguments nor _defaultTags are read here,
 * which means a null effect, a null component and an empty tag container are handled like any
 * other input. Queries that return arrays or tags build a new empty value for the caller, and
 * pointer results are null.
 */
#include "VELFXRegistryComponent.h"

UVELFXRegistryComponent::UVELFXRegistryComponent() {}

UVELFXRegistryComponent::~UVELFXRegistryComponent() = default;

void UVELFXRegistryComponent::AddFXTag(const FGameplayTag& tag) {}

void UVELFXRegistryComponent::AppendFXTags(const FGameplayTagContainer& tags) {}

bool UVELFXRegistryComponent::ContainsFXComponent(UVELFXInstance* system, UNiagaraComponent* component) const
{
	return false;
}

// outSystem is not written, so after the false result it still holds whatever the caller put in
// it. Test the return value before using it.
bool UVELFXRegistryComponent::ContainsFXComponentSlow(UNiagaraComponent* component, UVELFXInstance*& outSystem) const
{
	return false;
}

bool UVELFXRegistryComponent::ContainsFXSystem(UVELFXInstance* system) const
{
	return false;
}

void UVELFXRegistryComponent::DestroyAllFXComponents() {}

void UVELFXRegistryComponent::DestroyFXComponent(UVELFXInstance* system) {}

UVELFXInstance* UVELFXRegistryComponent::FindFXSystemForComponent(UNiagaraComponent* component) const
{
	return nullptr;
}

TArray<UNiagaraComponent*> UVELFXRegistryComponent::GetAllFXComponents() const
{
	return {};
}

TArray<UVELFXInstance*> UVELFXRegistryComponent::GetAllFXSystems() const
{
	return {};
}

// The zero agrees with the empty array from GetFXComponents, for a null effect too.
int32 UVELFXRegistryComponent::GetFXComponentNum(UVELFXInstance* system) const
{
	return 0;
}

TArray<UNiagaraComponent*> UVELFXRegistryComponent::GetFXComponents(UVELFXInstance* system) const
{
	return {};
}

int32 UVELFXRegistryComponent::GetFXSystemNum() const
{
	return 0;
}

// The container stays empty even when _defaultTags has entries.
FGameplayTagContainer UVELFXRegistryComponent::GetFXTags() const
{
	return FGameplayTagContainer();
}

// The answer is false after SetFXVisibility(true) as well.
bool UVELFXRegistryComponent::GetFXVisibility() const
{
	return false;
}

int32 UVELFXRegistryComponent::GetTotalFXComponentNum() const
{
	return 0;
}

bool UVELFXRegistryComponent::HasFXSystems() const
{
	return false;
}

bool UVELFXRegistryComponent::IsSystemVisibilityLocked(UVELFXInstance* system) const
{
	return false;
}

bool UVELFXRegistryComponent::IsSystemVisible(UVELFXInstance* system) const
{
	return false;
}

void UVELFXRegistryComponent::LockAndSetSystemVisibility(UVELFXInstance* system, bool visibility) {}

void UVELFXRegistryComponent::LockSystemVisibility(UVELFXInstance* system) {}

void UVELFXRegistryComponent::RemoveFXTag(const FGameplayTag& tag) {}

void UVELFXRegistryComponent::RemoveFXTags(const FGameplayTagContainer& tags) {}

void UVELFXRegistryComponent::SetFXTags(const FGameplayTagContainer& tags) {}

void UVELFXRegistryComponent::SetFXVisibility(const bool visible) {}

// Callers get null for any effect and world context, so they must check the result before they use
// it.
UNiagaraComponent* UVELFXRegistryComponent::SpawnFXComponent(UVELFXInstance* system, UObject* worldContext)
{
	return nullptr;
}

UNiagaraComponent* UVELFXRegistryComponent::SpawnFXComponentAttached(UVELFXInstance* system, const FVELFXAttachParams& params)
{
	return nullptr;
}

void UVELFXRegistryComponent::UnlockSystemVisibility(UVELFXInstance* system) {}
