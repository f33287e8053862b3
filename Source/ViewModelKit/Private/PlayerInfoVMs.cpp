/*
 * Constructs the player information models; their queries return fixed answers.
 */
#include "PlayerCardVM.h"
#include "PlayerInfoListRootVM.h"
#include "PlayerInfoVM.h"

UPlayerInfoVM::UPlayerInfoVM()
{
	_characterName = TEXT("");
}

UPlayerInfoListRootVM::UPlayerInfoListRootVM() {}

UPowerLoadoutPartVM* UPlayerInfoListRootVM::FindCharacterPowerVMByPowerId(const FName itemId) const
{
	// Null for any id, so callers must test the result before using the power.
	return nullptr;
}

bool UPlayerInfoListRootVM::IsKillerInfoHidden() const
{
	return false;
}

UPlayerCardVM::UPlayerCardVM() {}

bool UPlayerCardVM::IsAnimated() const
{
	return false;
}
