/*
 * Constructs the character view models, with empty texts and the enabled flags on. Selection
 * setters and requests have empty bodies, and the lookups return nothing, so no selection is kept
 * here.
 */
#include "CharacterListVM.h"
#include "CharacterRootVM.h"
#include "CharacterTooltipVM.h"
#include "CharacterVM.h"

UCharacterVM::UCharacterVM()
{
	_displayName = FText::GetEmpty();
	_isEnabled = true;
	_backstory = FText::GetEmpty();
}

UCharacterTooltipVM::UCharacterTooltipVM()
{
	_displayName = FText::GetEmpty();
	_biography = FText::GetEmpty();
	_isEnabled = true;
	_characterDisabledMessage = FText::GetEmpty();
}

UCharacterListVM::UCharacterListVM() {}

void UCharacterListVM::SetSelectedCharacterVM(UCharacterVM* characterVM) {}

UCharacterRootVM::UCharacterRootVM() {}

TArray<UCharacterVM*> UCharacterRootVM::GetSelectedCharacterVMs() const
{
	// No selection is reported as an empty array, while the lookup by power below reports no match
	// as null.
	return {};
}

UCharacterVM* UCharacterRootVM::FindCharacterVMByPowerId(const FName itemId) const
{
	// Callers must handle null for any id.
	return nullptr;
}

void UCharacterRootVM::OnSelectCharacterRoleRequested(const EPlayerRole playerRole) const {}

void UCharacterRootVM::SetSelectedCharacterRole(const EPlayerRole playerRole) {}

void UCharacterRootVM::SetSelectedCharacterVM(UCharacterVM* characterVM) {}
