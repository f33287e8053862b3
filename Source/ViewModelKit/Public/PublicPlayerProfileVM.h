/*
 * Composes a player's public identity from nested view models for cards, ranks and level, plus a
 * display name. A player view model holds one inline, so bindings run from the player through this
 * profile to its parts. A change inside a part is notified by that part, not by the pointer field
 * here.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "PublicPlayerProfileVM.generated.h"

class UPlayerCardVM;
class UPlayerLevelVM;
class UPlayerRankVM;

// The profile other players see; it owns its cards, ranks and level.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UPublicPlayerProfileVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UPublicPlayerProfileVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UPlayerCardVM* _badgeVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UPlayerCardVM* _bannerVM;

	// Both rank fields use one class that has its own _isKiller flag; choosing the field does not
	// set that flag.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UPlayerRankVM* _survivorRankVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UPlayerRankVM* _killerRankVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UPlayerLevelVM* _playerLevelVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _playerName;
};
