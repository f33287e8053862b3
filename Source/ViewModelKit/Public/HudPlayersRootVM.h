/*
 * Registers the players twice, in lists for iteration and in maps for lookup by string. No
 * declared method keeps these in step: adding or removing a survivor touches the survivor list and
 * map as well as the two collections of all players.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "HudPlayersRootVM.generated.h"

class UHudKillerPlayerVM;
class UHudPlayerBaseVM;
class UHudSurvivorPlayerVM;

// All players of the in-match display and the one being observed. The lists own
// the player view models; the maps find them by player.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudPlayersRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudPlayersRootVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UHudSurvivorPlayerVM*> _survivors;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UHudKillerPlayerVM*> _killers;

	// Holds the base type, so kind-specific data needs a cast or the typed lists above.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UHudPlayerBaseVM*> _allPlayers;

	// Allow for null here.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UHudPlayerBaseVM* _observedPlayer;

	// FString keys in a TMap compare without regard to case, so "ab1" and "AB1" are the same entry
	// in all three maps.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TMap<FString, UHudSurvivorPlayerVM*> _survivorsMap;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TMap<FString, UHudKillerPlayerVM*> _killersMap;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TMap<FString, UHudPlayerBaseVM*> _allPlayersMap;
};
